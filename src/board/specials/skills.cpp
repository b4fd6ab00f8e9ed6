/*
 * Keeps the board's counts of running effects in step with the life of each effect.
 */
#include "board/specials/skills.h"

#include "board/developer.h"
#include "engine/core/object.h"

namespace tilva {

void Skills::OnCreate() {
  TheBoard().AddPerformSkill();
  if (force_ == Force::kExplosive) TheBoard().AddBombAndHRocket();
  OnAwake();
}

void Skills::Destroy() {
  // A second call would otherwise lower the counts twice.
  if (std::exchange(ended_, true)) return;
  object().Destroy();
  TheBoard().RemovePerformSkill();
  if (force_ == Force::kExplosive) TheBoard().RemoveBombAndHRocket();
}

}  // namespace tilva
