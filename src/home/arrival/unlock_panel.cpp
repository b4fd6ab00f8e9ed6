/*
 * Presents a newly unlocked booster. Showing the panel writes the unlock states and the gift to
 * the player data and then sets the picture; closing it in the match scene leads on to the home
 * map or the play panel, and elsewhere just closes.
 */
#include "home/arrival/unlock_panel.h"

#include "engine/draw/sprite.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/scenes/transition.h"
#include "foundation/store/store_seams.h"
#include "foundation/text/text.h"

namespace tilva {
namespace {

constexpr int kGiftCount = 5;
constexpr int kLastLevelWithoutMap = 2;

}  // namespace

void UnlockPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("New booster!"), {880, 860});
  dialog.Rays(620).At(0, 80);
  image = dialog.Item({}, "+" + std::to_string(kGiftCount), 340).At(0, 80);
  dialog.Button("continue", Text("Continue"), {this, &UnlockPanel::Close}).At(0, -280);
}

void UnlockPanel::Show(const PanelArgs& args) {
  // A second call while the panel is open must stop here, or the gift would be paid again.
  if (isOpenIng()) return;
  MyUIBase::Show(args);
  const auto booster = static_cast<PropsSkillType>(args.Int(0));
  UserData::DB_PropsSkill_OpenState_UI(booster, true, 1);
  UserData::DB_PropsSkill_OpenState(booster, true, 1);
  UserData::DB_PropsSkill(booster, true, kGiftCount);
  image->SetPicture(MyImages::GetPropsSkillSprite(booster));
}

void UnlockPanel::Close() {
  if (!TakesInput()) return;
  MyUIBase::Close();
  if (Transition::currentSceneType != SceneType::tilvamatch3) return;
  // With `inmap` set, selected level 3 loads the home map, while level 2 opens the play panel;
  // without it the play panel opens at either level.
  if (MapEntry::inmap && UserData::DB_SelectLevel.Get() > kLastLevelWithoutMap) {
    Transition::LoadLevel(SceneType::HomeMap);
  } else {
    MyUiManager::OpenUI(panel::kPlay);
  }
}

}  // namespace tilva
