/*
 * Keeps the star counter and tells others when it changes. Adding and spending both write to the
 * store and then go through UpdateStarText, which redraws the number and passes the news on. The
 * panel that a tap opens explains how stars are earned and leads on to the play panel.
 */
#include "home/counters/star.h"

#include "home/decoration/area_button.h"

#include "engine/animation/animator.h"
#include "engine/draw/label.h"
#include "engine/draw/particles.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/board_sounds.h"
#include "foundation/text/text.h"
#include "home/counters/counter_view.h"

namespace tilva {

Star& Star::Build(Object& place) {
  auto& counter = place.Add<Star>();
  const auto view = CounterView::Build(place, "stars", "icons/star", {&counter, &Star::Click});
  counter.starCountText = view.number;
  counter.icon = view.icon;
  counter.animator = view.animator;
  counter.collectParticle = view.sparks;
  return counter;
}

void Star::OnCreate() {
  star = this;
  UpdateStarText();
}

void Star::Click() {
  Buttons::Click();
  MyUiManager::OpenUI<GetStarPanel>();
}

void Star::UpdateStarText() {
  starCountText->SetNumber(UserData::DB_NewStar.Get());
  // The counter can exist without an area button, hence the check. The number is set before anyone
  // is told, so listeners find the label and the store in agreement.
  if (AreaButton::areaButton) AreaButton::areaButton->UpdateState();
  starUpdate();
  starsShown();
}

void Star::AddStar(int count) {
  if (count <= 0) return;
  UserData::DB_NewStar.Add(count);
  UpdateStarText();
}

void Star::UseStar(int count) {
  // Without this, a count of -3 would be negated below and give the player 3 stars.
  if (count <= 0) return;
  UserData::DB_NewStar.Add(-count);
  UpdateStarText();
}

void Star::CollectParticle() {
  collectParticle->Play();
  animator->Play("bump");
  AudioManager::PlayAudio("pass_step_up_bar_change");
}

// The picture reads from left to right: three pieces, an arrow, then the star they turn into, with
// its rays added first so that they belong behind it.
void GetStarPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Earn stars"), {880, 940});
  dialog.CloseButton();
  const auto well = dialog.Well({740, 340}).At(0, 170);
  well.Icon("pieces/green_piece", 130).At(-270, -50);
  well.Icon("pieces/blue_piece", 130).At(-140, -50);
  well.Icon("pieces/red_piece", 130).At(-205, 60);
  well.Icon("ui/arrow", 110).At(10, 0);
  well.Rays(380).At(215, 0);
  well.Icon("icons/star", 220).At(215, 0).Pulsing();
  dialog.Paragraph(Text("Win levels to earn stars. Spend them on fish and decorations!"), {740, 190})
      .At(0, -110);
  dialog.Button("continue", Text("Play"), {this, &GetStarPanel::ContinueButton}).At(0, -320);
}

void GetStarPanel::ContinueButton() {
  // Closes itself before asking for the next panel, so that the play panel takes its place instead
  // of being stacked on it.
  Close();
  MyUiManager::OpenUI(panel::kPlay);
}

}  // namespace tilva
