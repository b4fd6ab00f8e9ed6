#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class CellMatrix;
class GravityBlock;

/// The reshuffle of a board without a move: it deals the free colour pieces over their squares at random,
/// lets them glide there and hands them back. The deal is not checked; the hint asks again if it has not
/// helped.
class Shuffle final : public Component {
 public:
  /// Whether there is no free special piece to play instead, and two colours at least could make a line.
  static bool CanHelp(const CellMatrix& grid);

  /// Locks the board until it is done, and then removes itself.
  void init(CellMatrix& grid);

 private:
  struct Glide {
    Ref<GravityBlock> piece;
    Vec2 from;
    Vec2 to;
  };

  void Deal(const CellMatrix& grid);
  Sequence Run();
  void HandBack();

  std::vector<Glide> glides_;
};

}  // namespace tilva
