/*
 * Shows one goal with its count, and clears related pieces from the board when the goal is met.
 * RefreshCount is the centre: it animates the icon or fish, stores the count and, at 0 or below,
 * swaps the count for the tick and calls ClearNow. ClearNow lowers level flags and starts a
 * RemoveClear sequence for each key that kSweeps lists. Init has to come first, since MyKey
 * decides between icon and fish.
 */
#include "legacy_board/screen/target_item.h"

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/kit.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/geometry/steady_pace.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

/// A met goal takes these keys off the board.
struct Sweep {
  // Unused slots stay empty, and ClearNow skips them when it starts the sweeps.
  std::array<std::string_view, 3> met;
  std::array<std::string_view, 3> swept;
};

// The two sides can differ: meeting "NNG" sweeps "NNG1" and "NNG2".
constexpr Sweep kSweeps[] = {
    {{"NJD"}, {"NJD"}},
    {{"NPIG"}, {"NPIG"}},
    {{"NBS1", "NBS2"}, {"NBS1", "NBS2"}},
    {{"NNG"}, {"NNG1", "NNG2"}},
    {{"NDL1", "NDL2"}, {"NDL1", "NDL2"}},
    {{"NHDJ1", "NHDJ2"}, {"NHDJ1", "NHDJ2"}},
    {{"NHP1", "NHP2"}, {"NHP1", "NHP2"}},
    {{"NZHUA1", "NZHUA2"}, {"NZHUA2", "NZHUA1"}},
    {{"NZZ1", "NZZ2", "NZZ3"}, {"NZZ1", "NZZ2", "NZZ3"}},
    {{"NXN"}, {"NXN"}},
};

constexpr float kBumpSeconds = 0.2f;
/// A count's change bumps the goal's icon: it shrinks, swells and settles.
constexpr float kBumpScales[] = {0.7f, 1.2f, 1};

}  // namespace

TargetItem::TargetItem() {
  const kit::Box box(object());
  object().SetSize({kSide, kSide + 50});
  image = box.Icon({}, kSide).Named("image");
  skelorenwu = box.Group("fish", {kSide, kSide});
  numObj = box.Group("count", {kSide + 20, 60}).At(0, -76);
  numberText = kit::Box(*numObj).Label("", 52, kSide + 20);
  // Sits almost where the count does, because it replaces the count when the goal is met.
  yesObj = box.Icon("ui/tick", 68).At(0, -72).Named("tick").Hidden();
  openani = object().Add<Animator>("legacy/goal_item");
}

void TargetItem::ShowNumber(int number) { numberText->SetNumber(number); }

void TargetItem::Init(int goalKind, int number, Picture sprite) {
  numberint = number;
  // Must be set before isskelo() is asked below, which reads it.
  MyKey = goalKind;
  ShowNumber(number);
  if (isskelo()) {
    image->object().SetActive(false);
    initSkelo();
  } else {
    image->SetPicture(std::move(sprite));
  }
}

void TargetItem::initSkelo() {
  const std::string_view fish = MyKey == 4 ? "legacy/diaoluoyu" : "legacy/heiqie";
  renwuani = skelorenwu->Add<Rig>(fish);
  renwuani->Set(0, "fish1", true);
}

// Only kind 4 reacts to a new count; kind 2 is a fish as well but returns here and keeps its
// looping animation.
void TargetItem::skelook() {
  if (MyKey != 4 || !renwuani) return;
  tween::Kill(*skelorenwu);
  renwuani->Set(0, "fish2", false);
  renwuani->Set(1, "fish1", true);
}

void TargetItem::Bump(size_t step) {
  Tween& bump = tween::Scale(image->object(), kBumpScales[step], kBumpSeconds);
  if (step + 1 < std::size(kBumpScales)) bump.OnComplete({this, [this, step] { Bump(step + 1); }});
}

void TargetItem::RefreshCount(int number) {
  if (isskelo()) {
    AudioManage::Play3DME("rw1");
    skelook();
    tlivamatchAPI::dd2();
  } else {
    Object& icon = image->object();
    // Counts can change faster than a bump lasts; the running tween is stopped so that two do not
    // pull at the same scale.
    tween::Kill(icon);
    Bump(0);
  }
  numberint = number;
  ShowNumber(number);
  if (number <= 0) {
    numObj->SetActive(false);
    yesObj->SetActive(true);
    yesok();
    ClearNow(key);
  }
}

void TargetItem::yesok() {
  AudioManage::Play3DME("renwuok");
  openani->SetBool("over", true);
}

// The flags are matched by piece kind, the sweeps by the key's text. A key found in no row of
// kSweeps starts no sweep.
void TargetItem::ClearNow(const std::string& clearKey) {
  LevelManager& level = *ownLevel().levelManager;
  const ObjKind cleared = PieceKind(clearKey);
  if (level.isNQW && cleared == kinds::kFrog) level.isNQW = false;
  if (level.isdeng && cleared == kinds::kFirstLamp) level.isdeng = false;
  if (level.isHDJ && cleared == kinds::kOpenBowTieBox) level.isHDJ = false;
  if (level.isDL && cleared == kinds::kOpenBowTie) level.isDL = false;
  // The hats have made all the pieces of their colour that the level wants.
  if (level.isNMAOZI && cleared == kinds::kHatColour) ownLevel().objGeneration->closeMaoziAll();
  for (const Sweep& sweep : kSweeps) {
    if (std::ranges::find(sweep.met, clearKey) == sweep.met.end()) continue;
    for (const std::string_view swept : sweep.swept) {
      if (!swept.empty()) StartSequence(RemoveClear(std::string(swept)));
    }
  }
}

// The key is taken by value because the sequence outlives the call: a reference to the caller's
// temporary string would dangle after the first wait.
Sequence TargetItem::RemoveClear(std::string swept) {
  sweeping = true;
  co_await Seconds(0.1f);
  // The second pass takes matching pieces that reached the grid after the first had gone by. With
  // both pauses a sweep lasts at least 10.1 seconds.
  for (int pass = 0; pass < 2; ++pass) {
    const Size size = ownLevel().levelManager->GribVisibleSize;
    SteadyPace pace(kSweepPause);
    for (int row = 0; row < size.height; ++row) {
      for (int col = 0; col < size.width; ++col) {
        // The cell is looked up afresh at each step, since the board can change during the waits
        // between kills.
        const Ref<Obj>* cell = ownLevel().objGeneration->objArray.Find(row, col);
        Obj* piece = cell != nullptr ? cell->get() : nullptr;
        if (piece == nullptr || piece->data.key() != swept) continue;
        ownLevel().removeManager->KillObj(*piece);
        co_await pace.Next();
      }
    }
    // Asked for after each pass, once its kills have left gaps for pieces to fall into.
    ownLevel().dropManager->StartDetectDrop(false);
    // Under way until its last pass: a board that rests between the passes is not done.
    co_await Seconds(kPassPause);
  }
  sweeping = false;
}

void TargetItem::SetHightLayer() { object().SetSorting(Layer::kGuide, kHighlightOrder); }

// Drops the sorting set by SetHightLayer, so the two calls belong in pairs.
void TargetItem::ClearHightLayer() { object().SetSorting(std::nullopt); }

}  // namespace tilva::legacy
