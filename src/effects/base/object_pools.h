#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class Block;
class ParticleControl;

/// What is made in advance, so that firing makes no new objects: the blast waves, and the editor's pieces.
class ObjectPools final : public Component {
 public:
  using Waves = std::vector<Ref<ParticleControl>>;
  using Pieces = std::vector<Ref<Block>>;

  static inline Ref<ObjectPools> self;

  /// Plays the first free wave of `pool`; with none free nothing is shown.
  static void PlayWave(const Waves& pool, Vec2 position);

  Waves bombWavve;
  Waves superBombWave;
  Waves superColorBallWave;

  // A piece is free while its object is inactive. Only the editor's board has any: a level makes its own.
  Pieces redBlock;
  Pieces greenBlock;
  Pieces blueBlock;
  Pieces yellowBlock;
  Pieces purpleBlock;
  Pieces airplaneBlock;
  Pieces rocketBlock;
  Pieces bombBlock;
  Pieces ballBlock;

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace tilva
