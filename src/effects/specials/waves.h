#pragma once

#include <vector>

#include "board/specials/skills.h"

namespace tilva {

class Block;
class CellMatrix;

/// An effect that, after a pause, sends a ring over the whole board and hits everything as the ring reaches
/// it.
class WaveSkill : public Skills {
 protected:
  using Skills::Skills;

  Sequence Run(Ref<CellMatrix> grid, float pause);

 private:
  /// The ring sets out.
  virtual void OnWaveStart() = 0;
  void Gather(const CellMatrix& grid);
  void HitWithin(float radius);

  /// What has still to be hit.
  std::vector<Ref<Block>> targets;
};

/// The dynamite box going off.
class DynamiteSkill final : public WaveSkill {
 public:
  DynamiteSkill() : WaveSkill(Force::kGentle) {}

  void Initialize(CellMatrix& grid);

 private:
  void OnWaveStart() override;
};

/// Two colour balls swapped. The board is locked and dimmed until the ring sets out.
class SuperColorballSkill final : public WaveSkill {
 public:
  SuperColorballSkill() : WaveSkill(Force::kExplosive) {}

  void Initialize(CellMatrix& grid);

 private:
  void OnWaveStart() override;
};

}  // namespace tilva
