#pragma once

#include "engine/core/component.h"
#include "legacy_board/core/refill_request.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {

/// Gravity and refill: each request runs two passes that let pieces fall and plan the new ones.
class DropManager final : public Component, public LevelPart<DropManager> {
 public:
  static constexpr int kPassesPerRequest = 2;

  void StartDetectDrop(bool isPdBz);
  /// The refill requests of the board as it stands.
  RefillRequests NewNewAddNewObjByCol() const;

  Ref<RunningSequence> dropCor;
  int dropCount = 0;

 private:
  void OnCreate() override { ownLevel().dropManager = this; }
  Sequence DetectDrop(bool isPdBz);
};

}  // namespace tilva::legacy
