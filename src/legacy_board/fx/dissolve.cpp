#include "legacy_board/fx/dissolve.h"

#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"

namespace tilva::legacy {

void Dissolve::OnStart() {
  material = object().Get<Sprite>();
  isDissolving = true;
}

void Dissolve::OnUpdate() {
  if (!isDissolving) return;
  fade += DeltaTime();
  if (fade >= 1) {
    fade = 1;
    isDissolving = false;
  }
  // The sprite's alpha stands for the fade value of a material.
  if (material) material->SetAlpha(fade);
}

void animaEvent::Endreadgo() {
  if (SendSkillObj) SendSkillObj->SetActive(true);
}

void animaEvent::OnEvent(std::string_view name) {
  if (name == "Endreadgo") Endreadgo();
}

}  // namespace tilva::legacy
