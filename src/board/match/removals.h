#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class Block;
class GravityBlock;

/// Shrinks the pieces of a plain three and then removes them.
class RemoveThree final : public Component {
 public:
  RemoveThree(float seconds, std::vector<Ref<Block>> pieces) : blocks(std::move(pieces)), duration(seconds) {}

 private:
  void OnUpdate() override;

  std::vector<Ref<Block>> blocks;
  float duration;
  float wait = 0.05f;
};

/// Slides the pieces of a larger match to its centre, removes them all, and calls its end function.
class RemoveAnimation final : public Component {
 public:
  RemoveAnimation(float seconds, std::vector<Ref<Block>> pieces, Vec2 centre, Callback<> end);

 private:
  void OnUpdate() override;

  std::vector<Ref<Block>> blocks;
  std::vector<Vec2> positions;
  Vec2 center;
  float endtime;
  float t = 0;
  float wait = 0.01f;
  Callback<> endFunction;
};

/// Waits for the pieces of a match that are still falling, freezes each as it lands, and then calls
/// `allStop`.
class EliminateBlock final : public Component {
 public:
  EliminateBlock(std::vector<Ref<GravityBlock>> falling, Callback<> all_stop);

 private:
  void OnUpdate() override;
  void MoveEnd(GravityBlock& piece);
  void EndIfAllStopped();

  std::vector<Ref<GravityBlock>> falling_;
  Callback<> allStop;
};

}  // namespace tilva
