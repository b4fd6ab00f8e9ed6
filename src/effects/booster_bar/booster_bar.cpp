/*
 * Takes a booster from the tap on its button to the moment it is spent. ClickSkill checks that it
 * may be used, locks the board and enters target mode; on a later touch PickTarget fires at a
 * square or gives up. The shuffle has no target: its own button confirms it, and it is paid for
 * when its effect ends. `useing` and `selected` carry the state between these steps, and
 * LeaveTargetMode undoes what ClickSkill set up.
 */
#include "effects/booster_bar/booster_bar.h"

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/seams.h"
#include "effects/booster_bar/booster_button.h"
#include "effects/boosters/plane.h"
#include "effects/boosters/shuffle_booster.h"
#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/ui/ui_queries.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/text/text.h"

namespace tilva {
namespace {

struct Booster {
  std::string_view name;
  PropsSkillType stock;
};

// Indexed by slot. Release and Spend use the same number for the effect and for the stock, so the
// order must match the slot constants.
constexpr Booster kBoosters[Skill_UI::kSlotCount] = {
    {"hammer", PropsSkillType::PropsSkill_0}, {"arrow", PropsSkillType::PropsSkill_1},
    {"cannon", PropsSkillType::PropsSkill_2}, {"shuffle", PropsSkillType::PropsSkill_3},
    {"plane", PropsSkillType::PropsSkill_4},
};

constexpr float kButtonPitch = 176;

}  // namespace

Skill_UI::Skill_UI(Object& above_mask) : noMaskUI(above_mask) { BuildView(); }

void Skill_UI::BuildView() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // The place after the last is the settings button's.
    Object& place = object().AddChild("booster").At(kit::Spread(slot, kSlotCount + 1, kButtonPitch), 0);
    skills[slot] = place.SetTag("NoHideUI")
                       .Add<InGame_UI_SkillButton>(kBoosters[slot].name,
                                                   MyImages::GetPropsSkillSprite(kBoosters[slot].stock),
                                                   Callback<>(this, [this, slot] { ClickSkill(slot); }));
  }
  shuffle = kit::Box(*noMaskUI)
                .Button("confirm_shuffle", "icons/shuffle", Text("Shuffle"), {this, &Skill_UI::ClickShuffle})
                .Hidden();
  shuffle->Add<PointerListener>().pressed.Connect(this, [this](const PointerEvent&) { OnShuffle(); });
}

int Skill_UI::getskillcount(int indexid) {
  // A number outside the slots counts as an empty stock.
  return indexid >= 0 && indexid < kSlotCount ? UserData::DB_PropsSkill(kBoosters[indexid].stock) : 0;
}

void Skill_UI::UpdateSkill(int id) {
  skills.at(id)->UpdateCount(getskillcount(id));
  // Refreshes one count but goes over the locks of all slots. A booster that opens at level 12 is
  // locked at 11 and left as it is from 12 on; nothing here unlocks one.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (UserData::GetPropsOpenLevel_SkillID(slot) > UserData::DB_SelectLevel.Get()) skills[slot]->Lock(true);
  }
}

void Skill_UI::UpdateSkillAll() {
  for (int slot = 0; slot < kSlotCount; ++slot) UpdateSkill(slot);
}

void Skill_UI::SetButtons(bool interactable) {
  for (const auto& skill : skills) skill->SetInteractable(interactable);
  if (settingButton) settingButton->SetInteractable(interactable);
}

bool Skill_UI::CanUse(int id) {
  if (skills.at(id)->islock) return false;
  if (getskillcount(id) > 0) {
    LogDebug("{}", getskillcount(id));
    return true;
  }
  // More than a test: with an empty stock it opens the shop at this booster.
  MyUiManager::OpenUI(panel::kBoosterShop, {static_cast<int>(Ulti::PropsToRewardType(kBoosters[id].stock))});
  return false;
}

void Skill_UI::ClickSkill(int id) {
  Developer& board = TheBoard();
  // With nothing being taught, `id` is compared with itself and passes; while slot 2 is taught,
  // only 2 does.
  if (taught.value_or(id) != id) return;
  // CanUse comes last because it may open the shop, which must not happen while the board is busy
  // or another booster is in use.
  if (!IsEnabled() || !board.cellMatrix || board.protect > 0 || useing || !CanUse(id)) return;
  selected = id;
  useing = true;
  board.showMaskLoad();
  board.AddProtect();
  OffButton();
  // Lifts the chosen button above the mask; LeaveTargetMode puts it back on the bar.
  skills[id]->object().SetParent(*noMaskUI);
  skills[id]->SetGlowing(true);
  HighLight();
  shuffle->SetActive(id == kShuffle);
  radioClick(id);
}

void Skill_UI::SetTargeting(bool on) {
  Developer& board = TheBoard();
  for (Cell* square : board.cellMatrix->cells()) {
    if (square->IsPlayable()) square->SetGuideHighLightMap(on);
  }
  board.lawClick.Add([on](Vec2i) { return !on; });
  board.lawDirection.Add([on](Vec2i, Vec2i) { return !on; });
}

// After the updates, so that the board, still locked, does not take the same touch as a move.
void Skill_UI::OnLateUpdate() {
  if (useing && input().WentDown()) PickTarget();
  if (input().WentUp()) onShuffle = false;
}

void Skill_UI::PickTarget() {
  if (selected == kShuffle) {
    // The touch belongs to the confirm button. Leaving target mode now would clear `useing`, and
    // ClickShuffle would then do nothing.
    if (onShuffle) return;
  } else if (!IsPointerOverUi()) {
    Cell* square = TheBoard().cellMatrix->Touched(ScreenToWorld(input().pointer()));
    // A hole or a place beside the board fires nothing and costs nothing.
    if (square != nullptr && square->IsPlayable()) Release(*square);
  }
  if (radioReleaseSkill) return;
  LeaveTargetMode();
  OpenButton();
}

void Skill_UI::Release(Cell& square) {
  EffectFactory& effects = *TheBoard().effects;
  switch (selected) {
    case kHammer:
      effects.Hammer(square);
      break;
    case kArrow:
      effects.Arrow(square.coordinate.y);
      break;
    case kCannon:
      effects.Cannon(square.coordinate.x);
      break;
    // Only the plane gets here, since PickTarget keeps the shuffle out. It needs no square, so a
    // touch on any playable one sets it off.
    default:
      LogDebug("ReleasePlane");
      PlaneTool::Release();
  }
  Spend(selected);
}

void Skill_UI::ClickShuffle() {
  LogDebug("Release Shuffle");
  if (!useing || !TheBoard().hint->IsQuiet()) return;
  ReleaseShuffle();
  OpenButton();
}

void Skill_UI::ReleaseShuffle() {
  LeaveTargetMode();
  onShuffle = false;
  // Paid for only when the effect ends; if none was started, nothing is spent.
  if (ShuffleSkill* effect = ShuffleSkill::Release()) effect->end = {this, [this] { Spend(kShuffle); }};
}

void Skill_UI::Spend(int id) {
  // Free uses go first, and the player's stock is touched only when they have run out.
  if (skills[id]->free > 0) {
    skills[id]->UseFree();
  } else {
    UserData::DB_PropsSkill(kBoosters[id].stock, true, -1);
  }
  UpdateSkill(id);
  // Sent after the count is updated, so listeners find the new number.
  radioReleaseSkill(id);
}

void Skill_UI::EndSkill(int id) {
  // Slots before the shuffle always leave target mode; the shuffle and those after it do so only
  // while `onShuffle` is clear.
  if (id < kShuffle || !onShuffle) LeaveTargetMode();
}

void Skill_UI::LeaveTargetMode() {
  // May be reached twice for one booster, from EndSkill and from PickTarget. This test lets only
  // the first through, so the single AddProtect is matched by a single RemoveProtect.
  if (!useing) return;
  useing = false;
  Durk();
  shuffle->SetActive(false);
  skills[selected]->object().SetParent(object());
  skills[selected]->SetGlowing(false);
  TheBoard().guideMask->SetActive(false);
  TheBoard().RemoveProtect();
}

void SelectedSkill::Click() {
  TheBoard().selectedSkill = true;
  TheBoard().selectedSkillId = id;
}

}  // namespace tilva
