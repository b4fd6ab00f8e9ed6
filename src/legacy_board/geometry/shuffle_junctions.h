#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace tilva::legacy {

/// One sure move planted by a shuffle: three pieces of one type on `targetPos` (the centre first), and a
/// piece of another type on `changePos`; swapping the centre piece with it lines the three up.
struct ShuffleData {
  std::vector<Vec2> targetPos;
  Vec2 changePos{0, 0};
};

}  // namespace tilva::legacy

namespace tilva::legacy::Ulti {

/// The first of the sixteen junction templates round the centre whose three cells are all in `pos_List`;
/// none when no template fits. The centre itself is not tested.
std::optional<ShuffleData> GetConnectionPos(float pos_x, float pos_y, const std::vector<Vec2>& pos_List);
/// Every position of `tPos` is in `pos_List`; true for an empty `tPos`.
bool PD_IsShuffleEndDropPos_X(const std::vector<Vec2>& tPos, const std::vector<Vec2>& pos_List);

}  // namespace tilva::legacy::Ulti
