/*
 * Builds the dynamite box, pulls its sticks one hit at a time, and sets it off once it is empty.
 * `Remove` picks a slot and `ClearSlot` empties it, lowering `max`; `Count` then asks `Finished`,
 * which lights the box and starts the blink, and hands the rest to `Fuse`. After its wait, `Fuse`
 * fires the blast, kills the block's pieces and requests the drop. `dKey` and `posSPR` share one
 * slot number. `IntiFishBoboBp` must run before any hit, since a slot with an empty key counts as
 * pulled.
 */
#include "legacy_board/objects/bubble_box.h"

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/specials.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/steady_pace.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/board_objects.h"
#include "legacy_board/objects/object_looks.h"

namespace tilva::legacy {
namespace {

constexpr int kSticks = 8;
// Slot i has its letter here and its picture below, so both tables must keep one order: slots 2
// and 3 are B and yellow.
constexpr std::string_view kLetters[kSticks] = {"A", "A", "B", "B", "C", "C", "D", "D"};
constexpr std::string_view kStickPictures[kSticks] = {
    "elements/red_stick",  "elements/red_stick",  "elements/yellow_stick", "elements/yellow_stick",
    "elements/blue_stick", "elements/blue_stick", "elements/green_stick",  "elements/green_stick"};
constexpr double kGuardMs = 120;
constexpr float kFuseSeconds = 2;
constexpr float kStickFlySeconds = 0.3f;
/// The box's holes as drawn, in cells, and how the box and its sticks are sized to the block.
constexpr float kHoleX[] = {-0.63f, -0.21f, 0.21f, 0.63f};
constexpr float kHoleY[] = {0.14f, -0.42f};
constexpr float kBoxScale = 1.f;
constexpr float kStickScale = 0.72f;
constexpr float kStickRise = 0.3f;
// Row and column steps from the anchor: an anchor at row 5, column 2 covers rows 4 and 5, columns
// 2 and 3.
constexpr Vec2i kBlockCells[] = {{0, 0}, {0, 1}, {-1, 0}, {-1, 1}};

/// The blink: shown or hidden, with a sound or not, and the wait after it; 1.5 s in all.
struct BlinkStep {
  bool shown;
  bool sound;
  float wait;
};
constexpr BlinkStep kBlink[] = {{true, false, .2f},  {false, true, .2f},  {true, false, .2f},
                                {false, false, .1f}, {true, true, .2f},   {false, false, .2f},
                                {true, false, .2f},  {false, false, .2f}, {true, false, 0}};

// The board runs this, not the box, because the kills at its end take the box away. The anchor may
// also go during the wait, so it is looked at again afterwards.
Sequence Fuse(LegacyLevel& level, Ref<Obj> anchor) {
  co_await Seconds(kFuseSeconds);
  if (!Present(anchor.get())) co_return;
  if (Ref<Obj_BP> box = anchor->Carried<Obj_BP>()) box->RemoveOK();
  AudioManage::Play3DME("obj_berrybox");
  const ObjGeneration* board = level.objGeneration;
  // Read before the loop, whose first kill is the anchor itself.
  const int row = anchor->data.row();
  const int col = anchor->data.col();
  for (const Vec2i& cell : kBlockCells) {
    Obj* piece = board->At(row + cell.x, col + cell.y);
    if (piece != nullptr && piece->data.kind() == kinds::kDynamiteBox) level.removeManager->KillObj(*piece);
  }
  level.dropManager->StartDetectDrop(false);
}

}  // namespace

void BuildBubbleBox(Object& made) {
  auto& box = made.Add<Obj_BP>();
  box.bp.emplace_back(&AddLook(made, "box", "elements/dynamite_box", kBoxScale));
  // A pair of one colour a column of holes, the upper stick behind the lower one.
  for (int row : {0, 1}) {
    for (int column = 0; column < kSticks / 2; ++column) {
      // Column 1, row 1 gives slot 3, the lower yellow stick, at x -0.21 and y -0.42 + 0.3 =
      // -0.12.
      const int i = column * 2 + row;
      Sprite& stick = AddLook(made, "stick", kStickPictures[i], kStickScale);
      stick.object().SetLocalPosition({kHoleX[column] * kBoxScale, kHoleY[row] * kBoxScale + kStickRise});
      box.posSPR[i] = &stick;
      box.bp.emplace_back(&stick);
    }
  }
  box.bp.emplace_back(&AddLook(made, "front", "elements/dynamite_front", kBoxScale));
  for (const float x : {-0.5f, 0.f, 0.5f}) {
    Object& fire = AddLook(made, "fire", "effects/glow", 0.5f).object();
    fire.SetLocalPosition({x, 0.75f}).SetActive(false);
    box.huoall.emplace_back(&fire);
  }
  Object& blink = AddLook(made, "blink", "legacy/box_blink", 1).object();
  blink.SetActive(false);
  box.bb2 = &blink;
  box.fxbpremove = Burst("elements/dynamite_box", kBoxScale);
}

void Obj_BP::IntiFishBoboBp(int r, int c) {
  row = r;
  col = c;
  for (int i = 0; i < kSticks; ++i) dKey[i] = std::string(kLetters[i]);
}

bool Obj_BP::checktime() {
  const double now = Ulti::gethaomiao();
  // A refused hit leaves `lasttime` alone, so the guard is not prolonged: of hits at 0, 100 and
  // 200 ms after an accepted one, the last passes.
  if (now - lasttime <= kGuardMs) return false;
  lasttime = now;
  return true;
}

// The slot must still be filled, as both callers check; a second call for it would lower `max`
// again and send another goal flight.
void Obj_BP::ClearSlot(int i) {
  dKey[i].clear();
  GoalFlight(ownLevel(), "NBP", object().WorldPosition());
  --max;
  AudioManage::Play3DME(Ulti::RandomInt(0, 2) == 0 ? "potion_bottle_break1" : "potion_bottle_break2");
  if (Ref<Sprite> stick = posSPR[i]) {
    Object& node = stick->object();
    tween::MoveLocal(node, node.LocalPosition() + Vec2{0, 0.8f}, kStickFlySeconds);
    tween::Fade(node, 0, kStickFlySeconds);
    node.Destroy(kStickFlySeconds);
  }
}

void Obj_BP::Remove(const std::string& mainkey, bool skillRemove, const std::string& skillid,
                    SkillType type) {
  if (type == SkillType::WJJ_SKILL) {
    // Only noted here: `Finished` pulls all the sticks that are left in one go.
    removeok = true;
    return;
  }
  if (SeenBlast(removeIDstr, skillRemove, skillid)) return;
  if (max <= 0) return;
  // A special passes within the guard too, but `checktime` is called first, so a special that
  // comes after the guard has run out starts it anew for matches.
  if (!checktime() && !skillRemove) return;
  for (int i = 0; i < kSticks; ++i) {
    if (dKey[i].empty()) continue;
    // A special takes the first stick left, a match the first of its letter: two B matches empty
    // slots 2 and 3, and a third finds nothing.
    if (skillRemove || dKey[i] == mainkey) {
      ClearSlot(i);
      return;
    }
  }
}

// Asking has effects: a true answer lights the fires and starts the blink. `removestate` keeps an
// emptied box from answering true twice, but the `removeok` path does not look at it and relies on
// the `bremove` test in `Count`.
bool Obj_BP::Finished() {
  if (removeok) {
    for (int i = 0; i < kSticks; ++i) {
      if (!dKey[i].empty()) ClearSlot(i);
    }
  } else if (removestate || max > 0) {
    return false;
  }
  for (const Ref<Object>& fire : huoall) {
    if (fire) fire->SetActive(true);
  }
  RemoveAni();
  removestate = true;
  return true;
}

void Obj_BP::RemoveAni() {
  max = 0;
  StartSequence(Blink());
}

Sequence Obj_BP::Blink() {
  SteadyPace pace;
  for (const BlinkStep& step : kBlink) {
    if (bb2) bb2->SetActive(step.shown);
    if (step.sound) AudioManage::Play3DME("bp1");
    // The last step has no wait and leaves the blink shown; at 1.5 s it ends half a second before
    // the fuse.
    if (step.wait > 0) co_await pace.Next(step.wait);
  }
}

void Obj_BP::RemoveOK() {
  AudioManage::Play3DME("bp2");
  AudioManage::Play3DME("tnt3");
  const Vec2 at = object().WorldPosition();
  ShowEffect(ownLevel(), fxbpremove, at);
  ownLevel().fxGeneration->Fx_CC_Skill2(at);
  ownLevel().specials->skillall(row, col);
}

void Obj_BP::SetOrder(int i) {
  for (const Ref<Sprite>& sprite : bp) {
    if (sprite) sprite->object().SetSorting(Layer::kNormal, i);
  }
}

void Obj_BP::Count(LegacyLevel& level, Obj& holder) {
  // `bremove` is tested first, so a box already burning is not asked again and gets no second
  // fuse.
  if (holder.bremove || !Finished()) return;
  holder.bremove = true;
  level.objGeneration->StartSequence(Fuse(level, &holder));
}

}  // namespace tilva::legacy
