/*
 * Stacks the layers of a booster button on one slot when it is built, and afterwards shows its
 * state by switching them on and off. Free uses go before stock: after a count update exactly one
 * of the free ribbon, the buy mark and the stock number shows. With 2 free uses and 5 in stock,
 * that is the ribbon.
 */
#include "effects/booster_bar/booster_button.h"

#include "foundation/kit/kit.h"
#include "foundation/text/text.h"

namespace tilva {

InGame_UI_SkillButton::InGame_UI_SkillButton(std::string_view name, const Picture& picture,
                                             Callback<> action) {
  const kit::Box slot(object());
  const auto glow = slot.Rays(340).Hidden();
  effectEdge = glow;
  const auto face = slot.PictureButton(name, "ui/button_blue", std::move(action), {158, 158});
  button = face;
  icon = face.Icon(picture, 122).At(0, 6);
  locks = face.Icon("ui/lock", 96).At(0, 6).Hidden();
  const auto stock = face.RedDot("", 66).At(56, -56);
  count = stock;
  countText = stock;
  add = face.Icon("ui/plus", 70).At(56, -56).Hidden();
  const auto ribbon = face.Picture("ui/button_green", {140, 58}).At(0, -66).Hidden();
  ribbon.Label(Text("Free"), 34, 116).At(0, 3);
  frees = ribbon;
}

void InGame_UI_SkillButton::UpdateCount(int stock) {
  frees->SetActive(free > 0);
  add->SetActive(free <= 0 && stock <= 0);
  count->SetActive(free <= 0 && stock > 0);
  countText->SetNumber(stock);
}

// Unlocking brings back the icon and the blue tone but neither mark, so a count update has to
// follow for the stock to show again.
void InGame_UI_SkillButton::Lock(bool locked) {
  islock = locked;
  locks->SetActive(locked);
  icon->SetActive(!locked);
  kit::SetTone(button->object(), locked ? kit::Tone::kGrey : kit::Tone::kBlue);
  if (!locked) return;
  add->SetActive(false);
  count->SetActive(false);
}

void InGame_UI_SkillButton::SetInteractable(bool interactable) { button->SetInteractable(interactable); }

void InGame_UI_SkillButton::SetGlowing(bool glowing) { effectEdge->SetActive(glowing); }

}  // namespace tilva
