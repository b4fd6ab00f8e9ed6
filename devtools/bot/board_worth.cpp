/*
 * Puts a number on what a hit, a blast or a match would do for the level's goals. The constructor
 * fills two tables by square id; the rest is read from the board at each call. OfPiece prices an
 * element and OfColourAt a colour piece, OfHit chooses between them for one square, and the public
 * methods add up or compare the results. The tables are not refreshed, so an object serves the
 * board as it stood at construction.
 */
#include "devtools/bot/board_worth.h"

#include <algorithm>

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"
#include "board/seams.h"
#include "board_elements/buildings/base_build.h"
#include "board_elements/generators/generator_block.h"
#include "engine/input/hit_box.h"

namespace tilva {
namespace {

/// Any removal stirs the board, and the more the lower it is.
constexpr float kAnyPiece = .12f;
constexpr float kPerRowAbove = .01f;
constexpr float kGoalColour = 1;
constexpr float kReceiverColour = 1.3f;
constexpr float kGoalElement = 3;
constexpr float kElementInTheWay = 1.2f;
/// What only a blast can hit is what blasts should be kept for.
constexpr float kBlastOnlyFactor = 1.7f;
constexpr float kUnderCreature = 2;
constexpr float kSpecialSetOff = 1.5f;
/// A piece that heals is worth finishing at once; and a thrower's things have yet to be cleared.
constexpr float kHealingFactor = 2;
constexpr float kThrowerFactor = .6f;

// Both ends count, and the test rests on the order of the BlockType ids: a type inserted between
// two curtain colours would pass for a curtain.
bool Between(int id, BlockType first, BlockType last) { return id >= IdOf(first) && id <= IdOf(last); }

bool IsHitByMatch(const Block& piece, int colour) {
  if (piece.IsColour() || piece.IsSpecial() || piece.onlySkillTrigger) return false;
  return piece.ReactsTo(colour);
}

/// No hit does anything to these.
bool IsInert(const Block& piece) {
  using enum BlockType;
  return piece.kind().family == PieceFamily::kCreature || Between(piece.id, redcurtain, yellowcurtain) ||
         Between(piece.id, drillred, drillpurple) || (piece.id == bowtie && piece.hp == 0);
}

/// How much more than usual a hit on this goal piece is worth.
float Urgency(const Block& piece) {
  if (piece.onlySkillTrigger) return kBlastOnlyFactor;
  const bool heals = piece.id == BlockType::lantern || piece.id == BlockType::Gophers;
  // A goal lantern below its setHP comes to 3 * 2 = 6 in OfPiece; an unhurt one goes on to the
  // next test.
  if (heals && piece.hp < piece.setHP) return kHealingFactor;
  return dynamic_cast<const GeneratorBlock*>(&piece) ? kThrowerFactor : 1;
}

/// What a hit on the square reaches first.
const Block* Uppermost(const Cell& square) { return square.top ? square.top.get() : square.block.get(); }

}  // namespace

// under_building_ takes its length from clearance_, so clearance_ has to be declared first. Square
// ids are the indices and must stay below the number of cells.
BoardWorth::BoardWorth(const Developer& board)
    : board_(board), clearance_(board.cellMatrix->cells().size()), under_building_(clearance_.size()) {
  constexpr Vec2 kBulletRange{0, 20};
  for (const Cell* square : board.cellMatrix->cells()) {
    under_building_[square->id] =
        board.IsBuildingLevel() && HitBox::OnSegment(square->position(), square->position() + kBulletRange,
                                                     HitBox::MaskOf(BaseBuild::kHitLayer));
    if (!square->block || square->block->kind().family != PieceFamily::kCreature) continue;
    for (Cell* below = square->Neighbour(step::kDown); below && below->active;
         below = below->Neighbour(step::kDown)) {
      // Set, not added: two creatures in one column still give 2.
      clearance_[below->id] = kUnderCreature;
    }
  }
}

bool BoardWorth::IsWantedByReceiver(int colour) const {
  const auto wants = [colour](const Ref<Component>& each) {
    return each && dynamic_cast<const ColourReceiver&>(*each).Wants(colour);
  };
  return std::ranges::any_of(board_.curtainTokens, wants) || std::ranges::any_of(board_.drillBlocks, wants);
}

float BoardWorth::OfPiece(const Block* piece) const {
  if (piece == nullptr || piece->triggered || IsInert(*piece)) return 0;
  const CollectedTarget* goal = board_.collectionNode->Find(piece->GoalId());
  if (goal == nullptr) return kElementInTheWay;
  // A coin goal counts even when it is not open; a piece of another goal that is no longer open is
  // worth 0, less than an element without a goal.
  if (!goal->IsCoinGoal() && board_.collectionNode->FindOpen(goal->id) == nullptr) return 0;
  return kGoalElement * Urgency(*piece);
}

float BoardWorth::OfColourAt(const Cell& square, int colour) const {
  // Row 0 is the lowest: on a grid 9 high it has 8 rows above, so a piece there starts at .12 +
  // .08 = .20.
  const int rows_above = board_.cellMatrix->size.y - 1 - square.coordinate.y;
  float worth = kAnyPiece + kPerRowAbove * rows_above + clearance_[square.id];
  if (square.bottom && square.bottom->hp > 0) worth += OfPiece(square.bottom);
  if (under_building_[square.id]) worth += kGoalColour;
  // The receiver's bonus takes the place of the goal's: a colour wanted by both adds 1.3, not 2.3.
  if (IsWantedByReceiver(colour)) return worth + kReceiverColour;
  return worth + (board_.collectionNode->FindOpen(colour) ? kGoalColour : 0);
}

float BoardWorth::OfHit(const Cell& square) const {
  const Block* piece = Uppermost(square);
  if (piece == nullptr) return OfPiece(square.bottom);
  if (piece->IsColour()) return OfColourAt(square, piece->id);
  if (piece->IsSpecial()) return kSpecialSetOff;
  if (piece->id == BlockType::mystery) return 0;
  // A 2 by 2 goal box of urgency 1 gives 3 / 2 = 1.5 a square, so one square hit counts half the
  // piece. The test for inert pieces below also keeps their squares' clearance out.
  const float area = piece->kind().shape == PieceShape::kBox ? piece->size.x * piece->size.y : 1;
  // A blast hits a large piece once, however many of its squares it covers; it seldom covers them all.
  return IsInert(*piece) ? 0 : OfPiece(piece) / std::sqrt(area) + clearance_[square.id];
}

float BoardWorth::OfBlast(Vec2i from, Vec2i to) const {
  float worth = 0;
  for (const Cell* square : board_.cellMatrix->cells()) {
    const Vec2i at = square->coordinate;
    // Clamping leaves a point unchanged just when it lies in the box, edges included. `from` must
    // not exceed `to` on either axis.
    if (square->IsPlayable() && glm::clamp(at, from, to) == at) worth += OfHit(*square);
  }
  return worth;
}

float BoardWorth::OfBestTarget() const {
  float best = 0;
  for (const Cell* square : board_.cellMatrix->cells()) best = std::max(best, OfHit(*square));
  return best;
}

float BoardWorth::OfMatch(std::span<const Vec2i> squares, int colour) const {
  float worth = 0;
  // Elements already met, by address, so that one touching several matched squares scores once,
  // with the clearance of the first square it was met on.
  std::vector<const Block*> struck;
  for (const Vec2i& at : squares) {
    const Cell& square = board_.cellMatrix->At(at);
    // The caller names the colour because a swap is tried on paper: the square may still hold
    // another piece.
    worth += OfColourAt(square, colour);
    for (const Vec2i& offset : step::kNeighbours) {
      const Cell* beside = square.Neighbour(offset);
      const Block* piece = beside ? Uppermost(*beside) : nullptr;
      if (piece == nullptr || !IsHitByMatch(*piece, colour) || std::ranges::count(struck, piece) > 0)
        continue;
      struck.push_back(piece);
      if (!IsInert(*piece)) worth += OfPiece(piece) + clearance_[beside->id];
    }
  }
  return worth;
}

}  // namespace tilva
