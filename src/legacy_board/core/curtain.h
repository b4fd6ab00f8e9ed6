#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Rig;
}

namespace tilva::legacy {

class TopObj;

/// A curtain hanging from its head cover down its column. One rig draws it whole, posed by how many parts are
/// left; each hit takes away the lowest part, freeing its cell, and at last the head.
class Fx_ChuangLian final : public Component, public LevelPart<Fx_ChuangLian> {
 public:
  /// How long the head's last take-away plays before it goes.
  static constexpr float kHeadSeconds = 1;

  void Init(int length, std::vector<Ref<TopObj>> downTop, TopObj& top);
  void Sub();
  /// Whether the curtain is taking `segment` from the cover layer just now.
  bool IsTaking(const TopObj& segment) const { return taking_ == &segment; }

  /// The take-away clip of a curtain `length` parts long, and its resting pose.
  static std::string TakeName(int length);
  static std::string RestName(int length);

  Ref<Rig> skeletonAnimation;
  std::vector<Ref<TopObj>> downTop;
  Ref<TopObj> top;
  int length = 0;

 private:
  const TopObj* taking_ = nullptr;
};

}  // namespace tilva::legacy
