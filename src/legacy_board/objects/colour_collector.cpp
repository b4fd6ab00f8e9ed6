// The colour collector: pieces of its colour fly in until it has them all; then it fires along its
// direction and leaves the board.

#include "legacy_board/objects/colour_collector.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/board_geometry.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/specials.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/geometry/steady_pace.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/board_objects.h"
#include "legacy_board/objects/object_looks.h"

namespace tilva::legacy {
namespace {

// A letter's place here is also its index in kDrills and in sp, so the three have to keep the same
// order.
constexpr std::string_view kLetters = "ABCDE";
constexpr std::string_view kDrills[] = {"elements/red_drill", "elements/yellow_drill", "elements/blue_drill",
                                        "elements/green_drill", "elements/purple_drill"};
// In "NWJJC3" the colour letter C stands at index 4 and the direction digit 3 at index 5.
constexpr size_t kDirectionAt = 5;
constexpr float kLinePause = 0.13f;
constexpr float kHitPace = 0.1f;
constexpr float kSelfRemoval = 1.5f;
constexpr float kHitEffectSeconds = 2;
/// Two cells tall, a little inside them.
constexpr float kDrillScale = 0.82f;
constexpr float kDigitScale = 0.8f;
constexpr float kDigitGap = 0.3f;
constexpr float kPlateScale = 0.95f;

struct Placement {
  Vec2 marker;
  Vec2 number;
  float turn;
};

/// Where the drill and its count sit for each direction, in world units under the collector.
constexpr Placement kPlacements[] = {
    {{0, -0.38f}, {0, -0.46f}, 0},
    {{0, -0.38f}, {0, -0.283f}, 180},
    {{0.38f, 0}, {0.461f, 0}, 90},
    {{0.38f, 0}, {0.268f, 0}, -90},
};

// Turns the world units of kPlacements into the cell units that SetLocation uses for local
// positions.
Vec2 InCells(Vec2 world) { return world / DataManager::gridGap; }

// A number with no picture in Number09 gives an empty Picture instead of reading past the array.
Picture Digit(LegacyLevel& level, int n) {
  const MyResources* art = level.myResources;
  if (n < 0 || n >= static_cast<int>(art->Number09.size())) return {};
  return Picture(art->Number09[n]);
}

void ShowDigit(LegacyLevel& level, const Ref<Sprite>& sprite, int n) {
  if (!sprite) return;
  sprite->SetPicture(Digit(level, n));
  sprite->object().SetActive(true);
}

}  // namespace

CollectorFlight CollectorFlightOf(Obj_WJJ& collector) {
  const Vec2 end =
      collector.TNumber ? collector.TNumber->WorldPosition() : collector.object().WorldPosition();
  return {end, {&collector, &Obj_WJJ::Remove}};
}

// The search starts at index 4, past "NWJJ", so a shorter key finds nothing. A key with several
// letters yields the earliest in the alphabet, not the first in the text.
std::string CollectorColour(const std::string& key) {
  for (const char letter : kLetters) {
    if (key.find(letter, 4) != std::string::npos) return std::string(1, letter);
  }
  return {};
}

bool CollectorValuesValid(const LevelManager& level) {
  for (int row = 0; row < level.obj.rows(); ++row) {
    for (int col = 0; col < level.obj.columns(); ++col) {
      const auto fields = Split(level.obj.at(row, col), "#");
      // A cell reads as key, part, count and order between # signs. Cells with fewer fields, other
      // pieces and cells that are not an anchor are skipped, so a collector is judged once, by its
      // anchor.
      if (fields.size() < 4 || !PieceKind(fields[0]).Is(Family::Collector) ||
          PartOf(fields[1]) != CellPart::Anchor) {
        continue;
      }
      const std::string key(fields[0]);
      // A key too short to hold a digit counts as '0', which the range test below turns down.
      const char direction = key.size() > kDirectionAt ? key[kDirectionAt] : '0';
      const auto count = TryParseInt(fields[2]);
      const auto order = CollectorOrderOf(fields[3]);
      if (CollectorColour(key).empty() || direction < '1' || direction > '4' || !count || *count < 0 ||
          *count > Obj_WJJ::kMostCount || !order || *order < 1 || *order > Obj_WJJ::kOrders) {
        return false;
      }
    }
  }
  return true;
}

void BuildCollector(Object& made) {
  auto& collector = made.Add<Obj_WJJ>();
  collector.r = &AddLook(made, "frame", "legacy/collector_frame", kDrillScale);
  Object& marker = made.AddChild("marker");
  // One drill is built for each colour and hidden; SetKey later shows the one that matches the
  // key.
  for (size_t i = 0; i < std::size(kDrills); ++i) {
    Sprite& drill = AddLook(marker, "drill", kDrills[i], kDrillScale);
    drill.object().SetActive(false);
    collector.sp[i] = &drill;
  }
  collector.TSp = marker;
  Object& number = made.AddChild("number");
  collector.TNumber = number;
  // The count stands on a plate of its own, over the drill.
  collector.rr = &AddLook(number, "plate", "legacy/count_plate", kPlateScale);
  const auto digit = [&number](float at) -> Sprite* {
    Sprite& sprite = AddLook(number, "digit", "legacy/digit_0", kDigitScale);
    sprite.object().SetLocalPosition({at, 0});
    sprite.object().SetActive(false);
    return &sprite;
  };
  // a1, the b pair and the c triple are the layouts for one, two and three digits, each centred on
  // the plate: the pair stands at -0.15 and 0.15, the triple at -0.3, 0 and 0.3.
  collector.a1 = digit(0);
  collector.b1 = digit(-kDigitGap / 2);
  collector.b2 = digit(kDigitGap / 2);
  collector.c1 = digit(-kDigitGap);
  collector.c2 = digit(0);
  collector.c3 = digit(kDigitGap);
  collector.wjjhit = Burst("legacy/count_plate", 0.5f);
  collector.wjjani = &made.Add<Animator>("legacy/collector");
  // Stays off until the last landing, when Remove switches it on and hands it the direction.
  collector.wjjani->SetEnabled(false);
}

void Obj_WJJ::initKey(const std::string& key) {
  SetKey(key);
  SetLocation(key);
}

void Obj_WJJ::SetKey(const std::string& key) {
  const std::string letter = CollectorColour(key);
  // A key without a colour letter leaves the current colour and drills as they are.
  if (letter.empty()) return;
  mykey = letter;
  const size_t index = kLetters.find(letter.front());
  for (size_t i = 0; i < sp.size(); ++i) {
    if (sp[i]) sp[i]->object().SetActive(i == index);
  }
  // The shown drill is the one that fires.
  if (sp[index]) sp[index]->object().SetName("drill");
  // BuildCollector names all five children "drill"; renaming the rest leaves that name to the
  // shown one alone.
  for (size_t i = 0; i < sp.size(); ++i) {
    if (i != index && sp[i]) sp[i]->object().SetName("unused drill");
  }
}

void Obj_WJJ::SetLocation(const std::string& key) {
  if (key.size() <= kDirectionAt) return;
  const int digit = key[kDirectionAt] - '0';
  if (digit < 1 || digit > 4) return;
  mydir = digit;
  const Placement& place = kPlacements[digit - 1];
  if (TSp) TSp->SetLocalPosition(InCells(place.marker)).SetRotation(place.turn);
  if (TNumber) TNumber->SetLocalPosition(InCells(place.number));
  // The frame only tells upright from sideways, so directions 3 and 4 share one turn, while the
  // drill has a turn for each direction.
  if (r) r->object().SetLocalPosition(InCells(place.marker)).SetRotation(digit > 2 ? 90.f : 0.f);
}

void Obj_WJJ::initnumber(int n) {
  max = n;
  setNumber(n);
}

// All six digits are hidden first because a falling count changes layout: from 10 to 9 the display
// moves from b1 and b2 to a1.
void Obj_WJJ::setNumber(int n) {
  for (const Ref<Sprite>* digit : {&a1, &b1, &b2, &c1, &c2, &c3}) {
    if (*digit) (*digit)->object().SetActive(false);
  }
  n = std::clamp(n, 0, kMostCount);
  if (n < 10) {
    ShowDigit(ownLevel(), a1, n);
  } else if (n < 100) {
    ShowDigit(ownLevel(), b1, n / 10);
    ShowDigit(ownLevel(), b2, n % 10);
  } else {
    // 405 shows 4, 0 and 5: inner zeros are drawn, and leading ones cannot occur since smaller
    // numbers took the branches above.
    ShowDigit(ownLevel(), c1, n / 100);
    ShowDigit(ownLevel(), c2, (n / 10) % 10);
    ShowDigit(ownLevel(), c3, n % 10);
  }
}

// max counts the pieces still to be reserved and inFlight those on their way. The shown number
// waits for a landing, and once max is 0 a further call changes nothing.
void Obj_WJJ::ReadRemove() {
  if (max <= 0) return;
  --max;
  ++inFlight;
}

void Obj_WJJ::Remove() {
  if (inFlight > 0) --inFlight;
  if (TNumber) ShowEffect(ownLevel(), wjjhit, TNumber->WorldPosition(), false, kHitEffectSeconds);
  // With max 2 and two pieces reserved, max is 0 and inFlight 2. The first landing leaves inFlight
  // at 1 and shows 0; the second brings it to 0 and goes on to fire.
  if (max != 0 || inFlight > 0) {
    setNumber(max);
    AudioManage::Play3DME(Ulti::RandomInt(0, 2) == 0 ? "potion_bottle_break1" : "potion_bottle_break2");
    return;
  }
  // Only the last piece to land sets it off, however many were reserved after the count reached 0.
  if (fired) return;
  fired = true;
  if (wjjani) {
    wjjani->SetEnabled(true);
    wjjani->SetInteger("dir", mydir);
  }
  if (TNumber) TNumber->SetActive(false);
  if (rr) rr->object().SetActive(false);
  // Stays set while the line runs; Line clears it just before it asks for the drop check.
  ownLevel().gameManager->wjjing = true;
  StartSequence(Line());
  StartSequence(SelfRemoval());
}

// x is the row, and rows count upwards: an anchor at (5, 3) has its second cell at (4, 3) for
// directions 1 and 2, and at (5, 4) for 3 and 4.
Vec2i Obj_WJJ::SecondCell() const { return mydir <= 2 ? Vec2i{x - 1, y} : Vec2i{x, y + 1}; }

Sequence Obj_WJJ::Line() {
  // Facing down or right, the line begins at the collector's own second cell.
  const std::vector<Vec2> cells = Ulti::getwjj(ownLevel(), x, y, mydir);
  co_await Seconds(kLinePause);
  // One id serves the whole line, so an object that is hit in several cells can tell that the hits
  // belong together.
  const std::string skillid = Specials::NewSkillId("HV");
  SteadyPace pace(kHitPace);
  for (const Vec2& cell : cells) {
    const int row = static_cast<int>(cell.x);
    const int col = static_cast<int>(cell.y);
    // Looked up cell by cell, as the board can change during the pauses. Where no piece is
    // present, the hit goes to downGeneration for that cell instead.
    Obj* piece = ownLevel().objGeneration->At(row, col);
    if (Present(piece)) {
      ownLevel().specials->RemoveObj(piece, nullptr, SkillType::WJJ_SKILL, skillid);
    } else {
      ownLevel().downGeneration->DesDownObj(row, col);
    }
    AudioManage::Play3DME("st2");
    co_await pace.Next();
    AudioManage::Play3DME("st2");
  }
  ownLevel().gameManager->wjjing = false;
  ownLevel().dropManager->StartDetectDrop(false);
}

Sequence Obj_WJJ::SelfRemoval() {
  co_await Seconds(kSelfRemoval);
  ObjGeneration* board = ownLevel().objGeneration;
  RemoveManager* removal = ownLevel().removeManager;
  // Only the collector's own pieces: whatever stands there otherwise stays.
  Obj* anchor = board->At(x, y);
  const bool own_anchor = anchor != nullptr && anchor->carried.get() == this;
  const std::string key = own_anchor ? anchor->data.key() : std::string();
  const Vec2i second = SecondCell();
  Obj* beside = board->At(second.x, second.y);
  // The neighbour must have the anchor's key and carry no collector of its own; otherwise a second
  // collector with the same key, anchored right there, would be taken along with this one.
  if (beside != nullptr && own_anchor && beside->data.key() == key && !beside->Carried<Obj_WJJ>())
    removal->KillObj(*beside);
  // The anchor goes last: it holds this object.
  if (own_anchor) removal->KillObj(*anchor);
  // Asks again after Line's own check, because the collector's cells have only now been emptied.
  ownLevel().dropManager->StartDetectDrop(false);
}

}  // namespace tilva::legacy
