// The hat, the spreader and the grass grower: three charges, then three items thrown across the board.

#include "legacy_board/objects/launchers.h"

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/board_picks.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/geometry/steady_pace.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/object_looks.h"

namespace tilva::legacy {
namespace {

constexpr float kThrowPace = 0.1f;
constexpr float kNoTargetPause = 0.3f;
constexpr float kEndSeconds = 1;
constexpr int kFiringLook = 3;
constexpr int kStages = 3;
/// A spreader whose budget has fallen below this stops for good.
constexpr int kLowestSpreadBudget = -4;
constexpr float kLookScale = 0.95f;

// The index is the charge on show: 0 to 2 while the hat waits and kFiringLook when it fires. The
// closed look is the one closemz picks.
constexpr std::string_view kHatLooks[] = {"legacy/hat_empty", "elements/hat_3", "elements/hat_2",
                                          "elements/hat_1", "elements/hat_closed"};
constexpr std::string_view kSpreaderStages[] = {"legacy/spreader_1", "legacy/spreader_2",
                                                "legacy/spreader_3"};
constexpr std::string_view kGrowerStages[] = {"elements/grower_3", "elements/grower_2", "elements/grower_1"};

/// A plain colour piece at rest.
bool PlainAtRest(LegacyLevel&, const Obj& piece) {
  return piece.data.objState == ObjState::None && piece.data.type <= 3;
}

void CheckMatch(LegacyLevel& level, Obj& piece) { level.removeManager->CheckObj(piece); }

// The stages also go into splist in the same order, where ShowStage finds stage n at n - 1.
template <size_t N>
void AddStages(Object& made, StagedLauncher& launcher, const std::string_view (&stages)[N]) {
  launcher.ngimg = &AddLook(made, "stage", stages[0], kLookScale);
  for (const std::string_view stage : stages) launcher.splist.emplace_back(stage);
}

/// A grower sows its under-layer on a plain piece at rest that has none.
bool GrowerTakes(LegacyLevel& level, const Obj& piece) {
  if (!PlainAtRest(level, piece)) return false;
  const Ref<DownObj>* down = level.downGeneration->downArray.Find(piece.data.row(), piece.data.col());
  // No entry and an empty reference both mean that the cell has no under-layer.
  return !(down && *down);
}

void GrowUnder(LegacyLevel& level, Obj& piece) {
  level.downGeneration->initDown(piece.data.row(), piece.data.col(), "NDC2", 0);
}

}  // namespace

// Shifts the midpoint sideways by half the distance divided by r, so a larger r gives a flatter
// curve, and r must not be 0. From (0, 0) to (4, 0) with r = 2 the result is (2, 1), or (2, -1)
// with orientation false.
Vec2 Launcher::GetCenterPost(Vec2 from, Vec2 to, int r, bool orientation) {
  const Vec2 middle = (from + to) / 2.f;
  const Vec2 d = middle - from;
  const auto rf = static_cast<float>(r);
  return orientation ? Vec2(middle.x - d.y / rf, middle.y + d.x / rf)
                     : Vec2(middle.x + d.y / rf, middle.y - d.x / rf);
}

Sequence Launcher::MaoziSKill(Ulti::Positions targets) {
  ++volleys;
  // With nothing to aim at, the volley stays open and looks again every 0.3 s. The pause also
  // follows a successful look, so late targets are thrown at after one more wait.
  while (targets.empty()) {
    targets = Ulti::GetMaoziObj(ownLevel(), kThrows);
    co_await Seconds(kNoTargetPause);
  }
  ObjGeneration* board = ownLevel().objGeneration;
  SteadyPace pace(kThrowPace);
  for (const Vec2& cell : targets) {
    Object* fly = board->MakeThrow(object().WorldPosition(), landing_);
    // A throw that cannot be made ends the volley early, yet the count of volleys and AfterVolley
    // below are still seen to.
    if (fly == nullptr) break;
    board->moveto(*fly, cell, landing_);
    co_await pace.Next();
  }
  AudioManage::Play3DME("magic_double");
  --volleys;
  AfterVolley();
}

// The hat.

obj_maozi::obj_maozi()
    : Launcher({PlainAtRest,
                [](LegacyLevel& level, Obj& piece) {
                  // The match check follows the change, so that it judges the piece in its new
                  // form.
                  piece.changeZ();
                  CheckMatch(level, piece);
                },
                "pieces/purple_piece"}) {}

void BuildHat(Object& made) {
  auto& hat = made.Add<obj_maozi>();
  for (const std::string_view look : kHatLooks) {
    Sprite& sprite = AddLook(made, "look", look, kLookScale);
    sprite.object().SetActive(false);
    hat.stateobj.emplace_back(sprite.object());
    hat.looks.emplace_back(&sprite);
  }
}

void obj_maozi::Init(Vec2 at) {
  pos = at;
  showIndex(0);
}

// With number at 2, an addcount of 2 gives 4: look 3 is shown, the volley starts, and number
// returns to 0 without keeping the surplus.
void obj_maozi::Add(int, int addcount) {
  number += addcount;
  // A charge that passes the last step shows it and fires all the same.
  showIndex(std::min(number, kFiringLook));
  if (number > 2) number = 0;
}

void obj_maozi::hideall() {
  for (const Ref<Object>& look : stateobj) {
    if (look) look->SetActive(false);
  }
}

// Not only a display call: kFiringLook also starts a volley. On a closed hat it does nothing, so
// the closed look stays and no new volley begins.
void obj_maozi::showIndex(int index) {
  if (close || checkclose) return;
  hideall();
  if (index >= 0 && index < static_cast<int>(stateobj.size()) && stateobj[index])
    stateobj[index]->SetActive(true);
  if (index != kFiringLook) return;
  Ulti::Positions targets = Ulti::GetMaoziObj(ownLevel(), kThrows);
  // The full volley is taken off the budget at the start, however many items end up being thrown.
  ownLevel().levelManager->iAddcolorZ -= kThrows;
  StartSequence(MaoziSKill(std::move(targets)));
}

void obj_maozi::AfterVolley() {
  // Shows the charges gathered while the volley ran, or the empty hat when there were none.
  showIndex(number);
  StartSequence(End());
}

Sequence obj_maozi::End() { co_await Seconds(kEndSeconds); }

// The flags make showIndex return at once from here on. A volley already running still throws its
// items, and its AfterVolley leaves the closed look alone.
void obj_maozi::closemz() {
  close = checkclose = true;
  hideall();
  if (stateobj.size() > kClosedLook && stateobj[kClosedLook]) stateobj[kClosedLook]->SetActive(true);
}

int obj_maozi::getrwcount() const {
  for (const LevelObject& goal : ownLevel().levelManager->NewTarget) {
    if (PieceKind(goal.key) == kinds::kHatColour) return goal.value;
  }
  return 0;
}

// The spreader and the grower.

bool StagedLauncher::Step() {
  ++index;
  if (index <= kStages) return false;
  index = 1;
  return true;
}

// Stages count from 1; an index outside splist keeps the picture as it is.
void StagedLauncher::ShowStage() {
  if (ngimg && index >= 1 && index <= static_cast<int>(splist.size()))
    ngimg->SetPicture(Picture(splist[index - 1]));
}

Obj_NG::Obj_NG()
    : StagedLauncher({PlainAtRest,
                      [](LegacyLevel& level, Obj& piece) {
                        piece.changeNG();
                        CheckMatch(level, piece);
                      },
                      "legacy/spread"}) {}

void BuildSpreader(Object& made) {
  auto& spreader = made.Add<Obj_NG>();
  AddStages(made, spreader, kSpreaderStages);
  spreader.looks.emplace_back(spreader.ngimg);
}

void Obj_NG::open(Obj&, GoalItem*) {
  if (!openstate) return;
  LevelManager* level = ownLevel().levelManager;
  if (Step()) {
    // The budget is tested before it is lowered: at -4 a volley still goes out, at -5 the spreader
    // closes. isNG belongs to the level, so clearing it affects the other spreaders too.
    if (level->iAddNG < kLowestSpreadBudget || !level->isNG) {
      // The budget is spent: it stops for good.
      level->isNG = false;
      openstate = false;
      index = 1;
      ShowStage();
      return;
    }
    level->iAddNG -= kThrows;
    StartSequence(MaoziSKill(Ulti::GetMaoziObj(ownLevel(), kThrows)));
  }
  // With isNG off, an open spreader falls back to stage 1 at this charge, so its charges no longer
  // add up to a volley.
  if (!level->isNG) index = 1;
  ShowStage();
}

Obj_YC::Obj_YC() : StagedLauncher({GrowerTakes, GrowUnder}) {}

void BuildGrower(Object& made) {
  auto& grower = made.Add<Obj_YC>();
  AddStages(made, grower, kGrowerStages);
  grower.looks.emplace_back(grower.ngimg);
}

// Works like the spreader without a budget or a closed state, so every third charge throws for as
// long as the grower is on the board.
void Obj_YC::open(Obj&) {
  if (Step()) StartSequence(MaoziSKill(Ulti::GetMaoziObj(ownLevel(), kThrows)));
  ShowStage();
}

}  // namespace tilva::legacy
