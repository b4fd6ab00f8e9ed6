// The screen's side of the boosters and of the free colour bomb.
#include "engine/animation/rig.h"
#include "engine/draw/camera.h"
#include "engine/time/tween.h"
#include "foundation/bridge/bridge.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/props_skill.h"
#include "legacy_board/screen/target_item.h"
#include "meta/store/pay_manager.h"

namespace tilva::legacy {

void GameUI::RefreshPropsSkill() {
  for (const Ref<PropsSkill>& button : propsSkills) {
    if (button) button->RefreshCount();
  }
}

void GameUI::RefreshPropsSkillAnim() {
  for (const Ref<PropsSkill>& button : propsSkills) {
    if (button) button->PlayAnim("PropsSkillAnim");
  }
}

// Answers true if it opened the panel. A press while `PD(type)` holds and the panel is active
// takes the panel down and answers false. `propsSkillReadyIng` follows the panel, so change the
// two together.
bool GameUI::ShowProPsSkillUseBG(PropsSkillType type, PropsSkill& button) {
  if (lastPropsSkill && lastPropsSkill.get() != &button) lastPropsSkill->ClosePropsClick();
  if (propsSkillBG->PD(type) && propsSkillBG->object().IsActive()) {
    propsSkillBG->Hide();
    ownLevel().gameManager->propsSkillReadyIng = false;
    // Read before `lastPropsSkill` is cleared below. Opening any other type has already reset the
    // selected piece's size, so PropsSkill_2 is the one that does it on closing.
    if (lastPropsSkill && lastPropsSkill->propsSkillType == PropsSkillType::PropsSkill_2)
      CloseGameManagerSelectObj();
    lastPropsSkill = nullptr;
    return false;
  }
  ownLevel().gameManager->propsSkillReadyIng = true;
  propsSkillBG->Show(type);
  lastPropsSkill = button;
  if (type != PropsSkillType::PropsSkill_2) CloseGameManagerSelectObj();
  return true;
}

// Takes `button` as the last one pressed but leaves the panel and `propsSkillReadyIng` as they
// are.
void GameUI::ShowProPsSkillUseBG2(PropsSkillType /*type*/, PropsSkill& button) {
  if (lastPropsSkill && lastPropsSkill.get() != &button) lastPropsSkill->ClosePropsClick();
  lastPropsSkill = button;
}

void GameUI::CloseLastPropsSkill() {
  if (lastPropsSkill) lastPropsSkill->ClosePropsClick();
  ownLevel().gameManager->propsSkillReadyIng = false;
  propsSkillBG->Hide();
  CloseGameManagerSelectObj();
}

void GameUI::CloseGameManagerSelectObj() {
  if (ownLevel().gameManager->selectObj) ownLevel().gameManager->selectObj->ClearSize();
}

PropsSkillType GameUI::GetCurrentPropsSkillType() const { return propsSkillBG->GetCurrentPropsSkillType(); }

void GameUI::SetTargetHightLayer() { targetItemPrefab->SetHightLayer(); }

Vec2 GameUI::SetPropsHightLayer(int i) {
  // A bad index or an empty slot raises nothing and answers a default Vec2.
  if (i < 0 || i >= static_cast<int>(propsSkills.size()) || !propsSkills[i]) return {};
  propsSkills[i]->SetHightLayer();
  return propsSkills[i]->object().WorldPosition();
}

void GameUI::ClearHightLayer() {
  targetItemPrefab->ClearHightLayer();
  for (const Ref<PropsSkill>& button : propsSkills) {
    if (button) button->ClearHightLayer();
  }
}

void GameUI::PD_AdFreeCSkillIsShow(Vec2 screen) {
  // An exact match, not an upper limit: the offer can come at 10 moves left, but not at 9.
  if (DataManager::moveStep() == kFreeColourBombMoves && tlivamatchAPI::checkad("CSkill"))
    ShowAdFreeC_SkillObj(screen);
}

void GameUI::ShowAdFreeC_SkillObj(Vec2 screen) {
  if (AdFreeC_SkillObj->IsActive()) return;
  // A single-goal level must still want more than one: a count of 2 passes, 1 does not. Multi-goal
  // levels skip this test, as their counts are in `newtargetObjList`.
  if (!LevelManager::checkNew() && currentTarget.value <= 1) return;
  AdFreeC_SkillObj->SetActive(true);
  StartSequence(FlyInFreeColourBomb());
  Object& button = *AdFreeC_SkillObj->children().front();
  // Starts at the given screen point with no size; FlyInFreeColourBomb grows it and brings it
  // home. Both use the first child, so there must be one.
  button.SetWorldPosition(ScreenToWorld(screen)).SetScale(0);
  if (adFreeC_SkillAnimObj) {
    adFreeC_SkillAnimObj->Set(0, "open", false);
    adFreeC_SkillAnimObj->Queue(0, "loop", true);
  }
}

// Grows the button to 1.5, eases it to 1.2, then to 1 as it moves to its anchor: 0.3 + 0.25 + 0.3,
// or 0.85 seconds in all. The button can be gone after a wait, so the Ref is tested each time.
Sequence GameUI::FlyInFreeColourBomb() {
  const Ref<Object> button = *AdFreeC_SkillObj->children().front();
  tween::Scale(*button, 1.5f, 0.3f);
  co_await Seconds(0.3f);
  if (!button) co_return;
  tween::Scale(*button, 1.2f, 0.25f);
  co_await Seconds(0.25f);
  if (!button) co_return;
  tween::Scale(*button, 1, 0.3f);
  tween::MoveAnchored(*button, {0, 0}, 0.3f);
}

// Asks for the video and gives nothing yet; AdFreeC_SkillReward makes the special and hides the
// offer.
void GameUI::ClickAdFreeC_Skill() {
  AudioManage::Bt();
  PayManager::ShowVideoAd("AdFreeC_Skill");
}

void GameUI::AdFreeC_SkillReward() {
  ownLevel().objGeneration->RangeChangeSkill(SkillType::C_SKILL);
  // Also lets the offer come again, as ShowAdFreeC_SkillObj returns at once while it is active.
  AdFreeC_SkillObj->SetActive(false);
}

}  // namespace tilva::legacy
