/*
 * Plays removal bursts: ShowIndex first hides every variant, then activates and plays the chosen
 * one, so an index outside the list or an empty entry leaves them all hidden.
 */
#include "legacy_board/core/removal_burst.h"

#include "engine/draw/particles.h"

namespace tilva::legacy {

void ShowBurst(Object& burst) {
  burst.SetActive(true);
  for (Particles* particles : burst.GetAllInTree<Particles>()) particles->Play();
}

void fxLayer::hideall() {
  for (const Ref<Object>& variant : blast_partx) {
    if (variant) variant->SetActive(false);
  }
}

void fxLayer::ShowIndex(int index) {
  hideall();
  if (index >= 0 && index < static_cast<int>(blast_partx.size()) && blast_partx[index]) {
    ShowBurst(*blast_partx[index]);
  }
}

}  // namespace tilva::legacy
