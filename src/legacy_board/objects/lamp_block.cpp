/*
 * Runs a block of nine lamps that share one colour and go out one at a time. initData reads the
 * colour from the key, changecolor moves it on through a fade, and Remove puts a lamp out for a
 * matching key or a special's hit. The count max ties these together: it is the number of lamps
 * left and, once lowered, the index of the lamp to put out in denglist and Removeme. When it
 * reaches 0, Finished plays the closing effect and Count empties the cells and asks for a drop
 * check.
 */
#include "legacy_board/objects/lamp_block.h"

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/geometry/steady_pace.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/board_objects.h"
#include "legacy_board/objects/object_looks.h"

namespace tilva::legacy {
namespace {

constexpr int kLamps = 9;
// The turn goes 1, 2, 3, 4 and back to 1. Colour 5 comes only from a key, and its next turn leads
// to 1 as well.
constexpr int kCycle = 4;
constexpr float kYsRemoveSeconds = 3;
/// The bulbs by colour 1 to 5: red, yellow, blue, green and purple, as the pieces "A" to "E".
constexpr std::string_view kBulbs[] = {"elements/red_bulb", "elements/yellow_bulb", "elements/blue_bulb",
                                       "elements/green_bulb", "legacy/purple_bulb"};
constexpr std::string_view kKeys[] = {"A", "B", "C", "D", "E"};
constexpr float kFadeStep = 0.08f;
constexpr float kLowest = 0.7f;
/// The board's drawing is a little over three cells.
constexpr float kBoardScale = 0.95f;

void SetAlpha(const std::vector<Ref<Sprite>>& lamps, float alpha) {
  for (const Ref<Sprite>& lamp : lamps) {
    if (lamp) lamp->object().SetAlpha(std::min(alpha, 1.f));
  }
}

}  // namespace

void BuildLampBlock(Object& made) {
  auto& block = made.Add<obj_deng>();
  AddLook(made, "board", "elements/lamp_board", kBoardScale);
  for (int i = 0; i < kLamps; ++i) {
    // Lamps fill row by row from the top left: i = 5 is column 2 of row 1, which gives (0.95, 0).
    const Vec2 at{static_cast<float>(i % 3 - 1) * 0.95f, static_cast<float>(1 - i / 3) * 0.95f};
    AddLook(made, "socket", "legacy/bulb_out", 0.8f).object().SetLocalPosition(at);
    Sprite& lamp = AddLook(made, "lamp", kBulbs[0], 0.8f);
    lamp.object().SetLocalPosition(at);
    block.denglist.emplace_back(&lamp);
    block.Removeme.push_back(Burst("effects/shard", 1));
  }
  block.YSREMOVE = Burst("elements/lamp_board", 1);
}

void obj_deng::initData(const std::string& key) {
  max = kLamps;
  // "NCD3" gives "3"; a key with no fourth character falls back to colour 1.
  ChangeColorInit(key.size() > 3 ? key.substr(3, 1) : "1");
  SetKeyOfColour();
}

void obj_deng::ChangeColorInit(const std::string& c) {
  mycolor = std::atoi(c.c_str());
  if (mycolor < 1 || mycolor > 5) return;
  for (const Ref<Sprite>& lamp : denglist) {
    if (lamp) lamp->SetPicture(Picture(kBulbs[mycolor - 1]));
  }
}

void obj_deng::SetKeyOfColour() {
  if (mycolor >= 1 && mycolor <= 5) mykey = std::string(kKeys[mycolor - 1]);
}

void obj_deng::changecolor() {
  // mycolor moves at once, but mykey waits for Fade, so matches in between still go by the old
  // colour.
  mycolor = mycolor + 1 > kCycle ? 1 : mycolor + 1;
  StartSequence(Fade());
}

Sequence obj_deng::Fade() {
  // Taken at the start, so this run shows its own colour even if mycolor moves on during the fade.
  const int colour = mycolor;
  co_await Seconds(0.5f);
  co_await Seconds(0.05f);
  float f = 1;
  SteadyPace pace(kFadeStep);
  co_await pace.Next();
  // The margin absorbs rounding in the 0.1 steps, so the fade takes three of them: 0.9, 0.8 and
  // 0.7.
  while (f > kLowest + 0.01f) {
    f -= 0.1f;
    SetAlpha(denglist, f);
    co_await pace.Next();
  }
  ChangeColorInit(std::to_string(colour));
  // The key the matches are judged by turns with the pictures, so that the colour shown is the one that
  // counts.
  SetKeyOfColour();
  // Rounding or a value of exactly 1 can bring one more step, to about 1.1, which SetAlpha caps at
  // 1.
  while (f <= 1) {
    f += 0.1f;
    SetAlpha(denglist, f);
    co_await pace.Next();
  }
}

Sequence obj_deng::Blink() {
  Object& block = object();
  block.SetScale(1.04f);
  co_await Seconds(0.2f);
  block.SetScale(1);
}

void obj_deng::Remove(const std::string& mainkey, bool skillRemove, const std::string& skillid,
                      SkillType type) {
  BoardScreen* screen = ownLevel().boardScreen;
  if (type == SkillType::WJJ_SKILL) {
    // A collector's hit credits every lamp left and sets max to 0, so the code below puts out no
    // single lamp and the block is ready for Count.
    for (int i = 0; i < max; ++i) {
      screen->RefreshTargetNumber_FlyEnd(object().WorldPosition(), "NCD1");
    }
    max = 0;
  }
  if (skillRemove) {
    // A special's hit ignores colour, but a blast that SeenBlast reports as seen puts out no
    // second lamp.
    if (SeenBlast(removeIDstr, skillRemove, skillid)) return;
  } else if (mainkey != mykey) {
    return;
  }
  if (max <= 0) return;
  // Lowered first, so that max is now the index of the last lamp left: the first hit takes 9 to 8
  // and puts out denglist[8].
  --max;
  StartSequence(Blink());
  screen->RefreshTargetNumber_FlyEnd(object().WorldPosition(), "NCD1");
  AudioManage::Play3DME(Ulti::RandomInt(0, 2) == 0 ? "potion_bottle_break1" : "potion_bottle_break2");
  if (max < static_cast<int>(denglist.size()) && denglist[max]) {
    ShowEffect(ownLevel(), Removeme[max], denglist[max]->object().WorldPosition());
    denglist[max]->object().Destroy();
  }
}

// More than a query: a call with max at 0 shows the effect and plays the sound, so calling it
// again repeats both.
bool obj_deng::Finished() {
  if (max > 0) return false;
  ShowEffect(ownLevel(), YSREMOVE, object().WorldPosition(), false, kYsRemoveSeconds);
  AudioManage::Play3DME("obj_berrybox");
  return true;
}

void obj_deng::Count(LegacyLevel& level, Obj& holder) {
  if (!Finished()) return;
  const ObjGeneration* board = level.objGeneration;
  // Row and column are copied first because the loop's first KillObj is on the holder's own cell.
  // A holder at (5, 2) covers rows 5 down to 3 and columns 2 to 4.
  const int row = holder.data.row();
  const int col = holder.data.col();
  for (int down = 0; down < 3; ++down) {
    for (int right = 0; right < 3; ++right) {
      Obj* piece = board->At(row - down, col + right);
      if (piece != nullptr && piece->data.kind().Is(Family::Lamp)) level.removeManager->KillObj(*piece);
    }
  }
  level.dropManager->StartDetectDrop(false);
}

}  // namespace tilva::legacy
