/*
 * Dims the home screen and raises one button above the mask until the player has responded. `Go`
 * chooses between a guide to the fish button, one to the area button, and the booster cards.
 * `Highlight` and `EndHighlight` work as a pair: the second gives back the pages' control, the
 * mask and the button's sorting that the first took. `feed` tells the fish guide, which ends on a
 * count of presses, from the area guide, which ends with `ClickAreaButton`.
 */
#include "home/arrival/home_guide.h"

#include "engine/animation/animator.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "foundation/kit/kit.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/text/text.h"
#include "home/flights/reward_cards.h"
#include "home/pager/pages.h"

namespace tilva {
namespace {

constexpr int kPressesToLetGo = 3;
/// The item on the cards of each slot of the booster bar. The plane's is only a picture: it is granted as 21.
constexpr int kBoosterCardItems[] = {6, 7, 8, 9, 16};
constexpr int kBoosterCards = 3;

}  // namespace

Main_Guide& Main_Guide::Build(Object& object) {
  auto& guide = object.Stretch().SetSorting(Layer::kGuide).Add<Main_Guide>();
  // The hint and the arrow are built inside the mask, so they appear and vanish with it.
  const auto mask = kit::Box(object).Blocker().Hidden();
  guide.maskPanel = mask;
  mask->Add<Sprite>(Color::Hex(0x04163a, .62f));

  const auto hint = mask.Picture("ui/speech", {860, 240}).At(anchor::kBottom, 0, 760);
  hint.Icon("home/fish/icon_0", 200).At(-300, 4);
  hint.Paragraph(Text("Your aquarium is empty. Let's get your first fish!"), {560, 190}, 50).At(100, 4);
  guide.fish_hint_ = hint;

  const auto arrow = mask.Group("arrow", {150, 150}).At(anchor::kBottom, 0, 500);
  arrow.Icon("ui/arrow", 150).Turned(-90);
  arrow->Add<Animator>("home/guide_arrow");
  guide.arrow = arrow;
  return guide;
}

void Main_Guide::Go() {
  // False only when `mapstate` is set without `mapfishstate`.
  const bool has_guide = Configuration::mapfishstate || !Configuration::mapstate;
  if (!has_guide || UserData::DB_PassLevel.Get() != kHomeGuideLevel) return PresentBooster();
  if (kHomeGuideDone.Get() > 0) return;
  Configuration::mapfishstate ? GuideToFish() : GuideToAreas();
}

void Main_Guide::GuideToFish() {
  // The home with the level map has no fish button, even with the fish flag set.
  if (!fish_button) return PresentBooster();
  // Must be set before `Highlight`, which shows the fish hint only when it is true.
  feed = true;
  yindao2 = kPressesToLetGo;
  Highlight(*fish_button);
}

void Main_Guide::GuideToAreas() {
  if (!area_button) return;
  // Marked as done before it is shown, so leaving halfway does not bring the guide back.
  kHomeGuideDone.Set(1);
  Highlight(*area_button);
}

void Main_Guide::PresentBooster() {
  // The first slot that opens at exactly the current level sends its cards. With no such slot
  // `SendEnd` is called instead, so each call makes one of the two.
  for (int slot = 0; slot < std::ssize(kBoosterCardItems); ++slot) {
    if (UserData::GetPropsOpenLevel_SkillID(slot) != UserData::DB_PassLevel.Get()) continue;
    return UI_Main_Sends::self->Send(kBoosterCardItems[slot], 1, kBoosterCards);
  }
  UI_Main_Sends::self->SendEnd();
}

void Main_Guide::OnUpdate() {
  // The counter drops only while `feed` is set and a press begins: from 3 to 2, 1 and 0, so the
  // third press ends the guide.
  if (feed && input().WentDown() && --yindao2 <= 0) Feed();
}

void Main_Guide::Feed() {
  // Clearing `feed` in the same step keeps a repeated call from ending the highlight twice.
  if (std::exchange(feed, false)) EndHighlight();
}

void Main_Guide::ClickAreaButton() {
  // Ends the area guide only; during the fish guide `feed` is set and the click is ignored.
  if (highlighted_ && !feed) EndHighlight();
}

void Main_Guide::Highlight(Object& button) {
  Pages::pages->AddcontrolOnly();
  maskPanel->SetActive(true);
  fish_hint_->SetActive(feed);
  // The arrow follows the button sideways and keeps its own height.
  arrow->SetWorldPosition({button.WorldPosition().x, arrow->WorldPosition().y});
  // Order 1 on the guide's layer lifts the button over the mask. The object is remembered so that
  // `EndHighlight` can undo this.
  highlighted_ = button.SetScale(1).SetSorting(Layer::kGuide, 1);
  if (auto* animator = button.Get<Animator>()) animator->Play("Normal");
}

// Needs a highlighted button, since it uses `highlighted_` unchecked and leaves it null; both
// callers test a flag or the pointer first.
void Main_Guide::EndHighlight() {
  // With the mask, which a flight that ended during the guide has left on.
  Pages::pages->RemoveControl();
  maskPanel->SetActive(false);
  std::exchange(highlighted_, nullptr)->SetSorting(std::nullopt);
}

}  // namespace tilva
