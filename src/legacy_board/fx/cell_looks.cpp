/*
 * Builds the two parts that removal effects share, a swelling picture and a particle burst, both
 * sized by DataManager::gridSize; each is returned so that the caller can add a fade or a colour.
 */
#include "legacy_board/fx/cell_looks.h"

#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "legacy_board/core/data_manager.h"

namespace tilva::legacy {

Object& SwellingLook(Object& made, std::string_view picture, float swell, float seconds) {
  Object& look = AddSprite(made, "look", Picture(std::string(picture))).object();
  look.SetScale(DataManager::gridSize);
  // The target is a multiple of the cell's scale, so a swell of 1.4 ends 40 percent larger than
  // the cell's picture.
  tween::Scale(look, DataManager::gridSize * swell, seconds).WithEase(Ease::kOutSine);
  return look;
}

Particles& CellBurst(Object& made, std::string_view name, const ParticleStyle& style) {
  Particles& burst = made.AddChild(name).SetScale(DataManager::gridSize).Add<Particles>(style);
  burst.Play();
  return burst;
}

}  // namespace tilva::legacy
