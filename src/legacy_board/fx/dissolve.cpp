#include "legacy_board/fx/dissolve.h"

#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"

namespace tilva::legacy {
namespace {

/// The event of the art as the special that it brings is ready to go.
constexpr std::string_view kReadyEvent = "Endreadgo";

}  // namespace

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
  if (name == kReadyEvent) Endreadgo();
}

}  // namespace tilva::legacy
