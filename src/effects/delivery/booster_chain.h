#pragma once

#include <array>

#include "effects/delivery/delivery_stage.h"
#include "foundation/rewards/reward_types.h"

namespace tilva {

/// The first stage: a colour ball for a level that was entered through a video.
class SendSkillAD final : public DeliveryStage {
  std::vector<BlockType> Owed() override;
  Sequence Deliver(std::vector<Parcel> parcels) override;
};

/// The second stage: the timed boosters that are running, and those picked before the level. It takes the
/// picks as the level's scene is made, and gives back to stock those that the level never brought: a level
/// with a tutorial brings them only once its tutorial is over.
class SendSkillSelected final : public DeliveryStage {
  void OnCreate() override;
  void OnDestroy() override;
  std::vector<BlockType> Owed() override;
  Sequence Deliver(std::vector<Parcel> parcels) override;

  std::vector<PlayPropsSkillType> picked_;
};

/// Runs the three stages that put the special pieces which the player is owed on the board. The hint is off
/// meanwhile.
class SendSkill final : public Component {
 public:
  static inline Ref<SendSkill> self;

  /// The crown box crosses `screen`, a canvas.
  explicit SendSkill(Object& screen);

  /// Starts the chain: as play begins, or when the level's tutorial is over.
  void Enabled();

  bool completed = false;

 private:
  void OnCreate() override { self = this; }
  /// Tries the stage whose turn it is; again after every move.
  void Run();
  void CompleteStage();

  std::array<Ref<DeliveryStage>, 3> stages_;
  std::size_t stages_done_ = 0;
};

}  // namespace tilva
