/*
 * Switches a visual's object on to play it, and off again once its time has been counted.
 */
#include "board/specials/particle_control.h"

#include "engine/animation/rig.h"
#include "engine/draw/particles.h"
#include "engine/time/game_time.h"

namespace tilva {

void ParticleControl::Play() {
  object().SetActive(true);
  for (Rig* rig : object().GetAllInTree<Rig>()) rig->Set(0, "play", false);
  for (Particles* particles : object().GetAllInTree<Particles>()) particles->Play();
}

void ParticleControl::Stop() {
  object().SetActive(false);
  // The object is used again, and its next run must count from zero.
  timer = 0;
}

void ParticleControl::OnUpdate() {
  timer += DeltaTime();
  if (HasCome(setEndTime, timer)) Stop();
}

}  // namespace tilva
