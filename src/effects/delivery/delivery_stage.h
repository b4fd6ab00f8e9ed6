#pragma once

#include <vector>

#include "board/pieces/block_type.h"
#include "engine/core/component.h"

namespace tilva {

class Block;

/// One stage of the delivery at a level's start. It locks the board, waits until that is idle, and turns the
/// colour pieces that are of least use into special pieces.
class DeliveryStage : public Component {
 public:
  /// Tries to begin. With too few free colour pieces it does nothing, and can be tried again.
  void Run();

  /// Its work is decided: there is nothing to deliver, or the pieces are chosen.
  bool over = false;
  Callback<> finished;

 protected:
  /// A special piece, and the colour piece that it is to replace.
  struct Parcel {
    BlockType type;
    Ref<Block> pick;
    bool vertical = false;
  };

  explicit DeliveryStage(float first_poll = 0) : first_poll_(first_poll) {}

  /// Should the pick have gone or be busy by now, another free colour piece takes its place.
  static void Place(const Parcel& parcel);

 private:
  /// What the player is owed now.
  virtual std::vector<BlockType> Owed() = 0;
  virtual Sequence Deliver(std::vector<Parcel> parcels) = 0;
  /// An attempt to begin has counted the board's free colour pieces; and it has begun.
  virtual void Counted(std::size_t /*free_pieces*/) {}
  virtual void Began() {}

  Sequence Go();
  void Over();

  float first_poll_;
  bool run = false;
};

}  // namespace tilva
