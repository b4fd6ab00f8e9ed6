#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"
#include "board/records/level_data.h"
#include "tests/support/test_engine.h"

namespace tilva {

/// A picture of one layer, top row first, in the signs of docs/levels.md.
using Rows = std::vector<std::string>;

struct BoardOptions {
  /// Further lines of a level source, separated by ";": keys ("w wood form=2"), weights, drops, buildings.
  std::string keys;
  /// As "red=3 wood=1".
  std::string goals;
  int moves = 20;
  Rows covers;
  Rows unders;
  /// Only needed for generators with settings, or away from the top row.
  Rows cells;
  /// The top row is generators. Without any, nothing is random unless an effect is.
  bool refill = false;
  /// The idle hint is on, and reshuffles a board that has no move.
  bool hint = false;
  /// The level can be won and lost. The panels that it opens must be registered.
  bool arbiter = false;
  std::uint64_t seed = 1;
};

/// A running board, made from a picture of its pieces and played through the real input. Beside the signs of
/// a level source, `.` stays empty, `?` is filled by the loader, `#` is a hole and `~` is passed through.
///
///     Board board({"GBRB",
///                  "RRYR"});
///     board.Swap({2, 1}, {2, 0});
///     EXPECT_EQ(board.At({2, 0}), BlockType::rocket);
class Board : public TestEngine {
 public:
  explicit Board(const Rows& pieces, const BoardOptions& options = {});
  Board(std::initializer_list<std::string> pieces, const BoardOptions& options = {})
      : Board(Rows(pieces), options) {}
  /// Of the options, only `hint`, `arbiter` and `seed` apply.
  explicit Board(const LevelData& level, const BoardOptions& options = {});
  /// Fails the test if a sound was played that is not packaged.
  ~Board();

  Developer& developer() const { return TheBoard(); }
  Cell& cell(Vec2i at) const { return TheBoard().cellMatrix->At(at); }

  /// These return as soon as the board has seen the gesture.
  void Drag(Vec2i from, Vec2i to);
  void Touch(Vec2i at);
  /// These go on to `Settle`.
  void Swap(Vec2i from, Vec2i to);
  void Tap(Vec2i at);
  /// Runs until nothing has moved for a while, and fails the test on any fault of `RestFaults`.
  void Settle();

  /// The kind in a layer of a square; nothing when it is empty.
  std::optional<BlockType> At(Vec2i at, LayerType layer = LayerType::Normal) const;
  /// The piece there, as a `T`; throws when there is none.
  template <class T = Block>
  T& Piece(Vec2i at, LayerType layer = LayerType::Normal) const {
    return dynamic_cast<T&>(*cell(at).Slot(layer));
  }
  /// The layer as it is now. A kind without a sign of its own shows as the first letter of its name, in lower
  /// case.
  Rows Picture(LayerType layer = LayerType::Normal) const;
  /// How many squares hold that kind, in any layer.
  int Count(BlockType type) const;
  /// What the first goal of that kind still needs.
  int Goal(BlockType type) const;
  int moves() const { return TheBoard().controls; }
  /// How often a board sound whose name starts like this has been played.
  int Heard(std::string_view sound) const;

 private:
  void Assemble(const LevelData& level, const BoardOptions& options);
  Vec2 OnScreen(Vec2i at) const;
  void Deliver();
};

/// The level that a `Board` of this picture is made from.
LevelData LevelOf(const Rows& pieces, const BoardOptions& options = {});

void PrintTo(BlockType type, std::ostream* out);

}  // namespace tilva
