#pragma once

#include "effects/delivery/delivery_stage.h"
#include "engine/core/math.h"

namespace tilva {

class Animator;

/// The third stage of the delivery: a box slides in with one special piece for each crown of the win streak,
/// up to three, and throws them onto the board. Its object is the box, on a canvas.
class SendSkillUI final : public DeliveryStage {
 public:
  SendSkillUI();

 private:
  std::vector<BlockType> Owed() override;
  Sequence Deliver(std::vector<Parcel> parcels) override;
  void Counted(std::size_t free_pieces) override;
  void Began() override;

  void Dress(int crowns);
  void Send(const Parcel& parcel, Object& slot, float delay);
  Sequence Enter();
  Sequence Leave();

  Ref<Object> box_;
  Ref<Animator> ani;
  /// The icons that have not landed yet.
  int flying_ = 0;
  /// Set as the box begins, and shown in the makers' log.
  int count = 0;
};

}  // namespace tilva
