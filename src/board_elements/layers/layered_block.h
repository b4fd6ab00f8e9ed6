#pragma once

#include <algorithm>
#include <vector>

#include "board_elements/common/joined_shape.h"
#include "board_elements/common/obstacle.h"

namespace tilva {

class Label;

/// An obstacle that belongs to a numbered layer. The pieces of one layer are drawn as one shape.
class LayeredBlock : public Obstacle {
 public:
  /// `ground` is the stem of the pictures of that shape.
  LayeredBlock(const PieceKind& kind, std::string_view ground);

  void ApplyRecord(const BlockDtat& record) override;
  BlockDtat Record() const override;
  void Destroy() override;

  int layer = 0;

 private:
  /// The piece of its kind and layer that far away; or null.
  LayeredBlock* Fellow(Vec2i offset) const;
  void RedrawNeighbourhood();

  JoinedShape shape_;
};

/// The layers of one kind of piece, in the order in which they first appeared.
template <class Piece>
class Layers : public Component {
 public:
  /// Those of a layer that are still on the board, in the order in which they were placed.
  std::vector<Piece*> PiecesOf(int layer) const {
    std::vector<Piece*> found;
    for (const Ref<Piece>& piece : pieces_) {
      if (piece && !piece->destroy && piece->layer == layer) found.push_back(piece);
    }
    return found;
  }

 protected:
  void Add(Piece& piece) {
    std::erase(pieces_, nullptr);
    pieces_.emplace_back(piece);
    if (std::ranges::find(layers_, piece.layer) == layers_.end()) layers_.push_back(piece.layer);
  }

  std::vector<int> layers_;

 private:
  std::vector<Ref<Piece>> pieces_;
};

}  // namespace tilva
