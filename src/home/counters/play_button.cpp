/*
 * Wires a button that shows the player's level, opens the play panel and bumps with sparks when
 * something reaches it. The number is read afresh from the stored level at start and on each of
 * two signals, so the button keeps no copy of it.
 */
#include "home/counters/play_button.h"

#include "engine/animation/animator.h"
#include "engine/draw/label.h"
#include "engine/draw/particles.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/user_data.h"
#include "foundation/text/text.h"
#include "home/counters/counter_view.h"
#include "home/data/home_data.h"

namespace tilva {

PlayButton& PlayButton::Build(Object& place) {
  auto& button = place.Add<PlayButton>();
  const auto body = kit::Box(place).Group("body");
  button.levelText =
      body.Button("play", "", {&button, &PlayButton::Click}, kit::Tone::kGreen, place.Size()).label();
  button.animator = place.Add<Animator>("home/play_button");
  button.collectParticle = AddArrivalSparks(place);
  return button;
}

void PlayButton::OnStart() {
  UpdateLevelText();
  // SimulateData sets its instance in OnCreate, so connecting has to wait for OnStart.
  SimulateData::simulateData->updateLevel.Connect(this, &PlayButton::UpdateLevelText);
  tlivamatchAPI::level_skipped.Connect(this, &PlayButton::UpdateLevelText);
}

void PlayButton::Click() {
  Buttons::Click();
  MyUiManager::OpenUI(panel::kPlay);
}

void PlayButton::UpdateLevelText() {
  // Nothing is put between the word and the number, so any space has to come from the translated
  // text.
  levelText->SetText(Text("Level") + std::to_string(UserData::DB_PassLevel.Get()));
}

void PlayButton::PlayCollectedAni() {
  animator->Play("bump");
  collectParticle->Play();
}

}  // namespace tilva
