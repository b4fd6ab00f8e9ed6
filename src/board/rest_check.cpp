/*
 * Tells whether anything on the board is still moving, and what is wrong with it once it should
 * have come to rest. `IsStill` stops at the first sign of movement, while `RestFaults` runs an
 * `Inspection` that gathers every fault it meets: first the counts, then the squares, then the
 * pieces that no square holds. The two share no state and take the board as const.
 */
#include "board/rest_check.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/developer.h"
#include "board/ending/complete_or_failure.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/gravity_block.h"
#include "board/seams.h"

namespace tilva {
namespace {

// `Falls` is asked before the cast, which relies on it. A triggered special piece counts as moving
// whatever its gravity; any other piece must have `onGravity` set, so a frozen one counts as still
// even with a path left.
bool IsInMotion(const Cell& square) {
  const Block* piece = square.block;
  if (!piece || !piece->Falls()) return false;
  if (piece->IsSpecial() && piece->triggered) return true;
  const auto& falling = static_cast<const GravityBlock&>(*piece);
  return falling.onGravity && (falling.HasPath() || falling.skillProtect || falling.CanFall());
}

// Each condition adds one: a board out of play whose level is complete is expected to hold 1 + 1 =
// 2 locks. Without an arbiter only `play` matters.
int LocksOfTheLevel(const Developer& board) {
  const CompleteOrFailure* arbiter = CompleteOrFailure::self;
  return !board.play + (arbiter ? arbiter->IsComplete() + arbiter->IsOutOfMoves() : 0);
}

/// Looks once over a board that should be at rest, and lists every count, lock, square and piece that says
/// otherwise.
class Inspection {
 public:
  explicit Inspection(const Developer& board) : board_(board) {}

  std::vector<std::string> Run() {
    ExpectCount("the lock", board_.protect, LocksOfTheLevel(board_));
    ExpectCount("the count of effects", board_.performSkillNumber, 0);
    ExpectCount("the count of explosive effects", board_.rocketHAndBombSkill, 0);
    ExpectCount("the count of creatures on their way", board_.collecting, 0);
    ExpectCount("the count of pending neighbour hits", board_.pendingNeighbourHits, 0);
    if (board_.HasRunningWork()) faults_.push_back("a swap, a removal or a timer is still running");
    // Without a grid there are no squares to compare with, so the search for strays is left out
    // too.
    if (!board_.cellMatrix) return faults_;
    for (const Cell* square : board_.cellMatrix->cells()) InspectSquare(*square);
    FindStrays();
    return faults_;
  }

 private:
  void ExpectCount(std::string_view what, int count, int expected) {
    // Any difference is a fault, so a count that fell below zero through one release too many
    // shows up as well.
    if (count != expected) faults_.push_back(fmt::format("{} is {}, not {}", what, count, expected));
  }

  void Fault(Vec2i at, std::string_view what) {
    faults_.push_back(fmt::format("{},{}: {}", at.x, at.y, what));
  }

  void InspectSquare(const Cell& square) {
    const bool chained = square.top && square.top->HoldsItsCell();
    // Works both ways: a square marked as occupied without a holding cover is a fault, and so is a
    // holding cover on an unmarked square.
    if (square.occupyed != chained) Fault(square.coordinate, fmt::format("occupancy {}", square.occupyed));
    if (square.block) {
      InspectPiece(*square.block, square, chained);
    } else if (square.generator && !chained) {
      Fault(square.coordinate, "an empty generator");
    }
  }

  void InspectPiece(const Block& piece, const Cell& square, bool chained) {
    const auto fault = [&](std::string_view what) {
      Fault(square.coordinate, fmt::format("{} {}", NameOf(piece.blockType), what));
    };
    if (piece.destroy) fault("has been removed but keeps its square");
    if (piece.protect || piece.skillProtect) fault("is protected");
    // Obstacles may be spent and stay, or be drawn apart from their squares.
    if (!piece.Falls()) return;
    if (piece.triggered || piece.working != 0) fault("is triggered or busy");
    if (piece.coordinate != square.coordinate) fault("has another square's coordinate");
    // Leaves room for float rounding, so the positions need not be equal to the last bit.
    constexpr float kUnnoticed = 1e-3f;
    if (glm::distance(piece.position(), square.position()) > kUnnoticed) fault("is drawn off its square");
    // A piece under a cover that holds its cell may be frozen, hence the exception for `chained`.
    if (!static_cast<const GravityBlock&>(piece).onGravity && !chained) fault("is frozen");
  }

  // Goes from the objects to the squares, the reverse of `InspectSquare`, and so finds pieces that
  // no square points to. The link must hold both ways: a piece whose cell now holds another piece
  // is reported.
  void FindStrays() {
    for (const Object* object : board_.normalTransform->children()) {
      const GravityBlock* piece = object->IsActive() ? object->Get<GravityBlock>() : nullptr;
      if (!piece || piece->destroy || (piece->cell() && piece->cell()->block == piece)) continue;
      Fault(piece->coordinate, fmt::format("{} is in no square", NameOf(piece->blockType)));
    }
  }

  const Developer& board_;
  std::vector<std::string> faults_;
};

}  // namespace

bool IsStill(const Developer& board) {
  // Only counts above zero mean work under way here; a negative one does not stop the board from
  // being still, though `RestFaults` reports it.
  if (board.HasRunningWork() || board.performSkillNumber > 0 || board.collecting > 0) return false;
  if (!board.collectionTransform->children().empty()) return false;
  if (board.artillery && board.artillery->HasBulletsInFlight()) return false;
  return !board.cellMatrix || std::ranges::none_of(board.cellMatrix->cells(),
                                                   [](const Cell* square) { return IsInMotion(*square); });
}

std::vector<std::string> RestFaults(const Developer& board) { return Inspection(board).Run(); }

}  // namespace tilva
