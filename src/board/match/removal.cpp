// What the board does with a match: which pieces go, where each is counted, and what is left in their place.

#include <algorithm>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/match/removals.h"
#include "board/match/report.h"
#include "board/pieces/basic_block.h"
#include "board/specials/skill_blocks.h"

namespace tilva {
namespace {

using Level = Report::Level;

constexpr float kRemovalSeconds = 0.2f;
/// A plain three strikes its neighbours this much later.
constexpr float kNeighbourDelay = 0.1f;
constexpr float kBulletSpacing = 0.1f;

/// A swap leaves its special piece where the player put the piece; a fall leaves it in the highest row.
void ChooseCentre(Report& report, const std::vector<Vec2i>& squares, const Cell& settled, bool swapped) {
  if (std::ranges::find(squares, settled.coordinate) != squares.end()) report.center = settled.coordinate;
  if (swapped) return;
  const auto highest = std::ranges::max_element(squares, {}, [](Vec2i at) { return at.y; });
  if (highest != squares.begin()) report.center = *highest;
}

/// Those that have not been destroyed while the match waited for a landing.
std::vector<Ref<Block>> StillThere(std::vector<Ref<Block>> pieces) {
  std::erase_if(pieces, [](const Ref<Block>& piece) { return !piece || piece->destroy; });
  return pieces;
}

}  // namespace

bool Developer::MoveEndRemoveDetection(Cell& square, bool change) {
  Report report;
  GetReport(square, report);
  if (report.level == Level::none) return false;

  const std::vector<Vec2i> squares = MatchedSquares(report);
  ChooseCentre(report, squares, square, change);
  Pieces pieces;
  std::vector<Ref<GravityBlock>> falling;
  for (const Vec2i& at : squares) {
    const Cell& matched = square.grid().At(at);
    // Being protected now is what keeps a square that is listed twice from giving its piece twice.
    if (matched.block->protect) continue;
    GravityBlock& piece = *matched.block->As<GravityBlock>();
    if (report.level != Level::three && matched.coordinate == report.center) piece.OffGenerate();
    piece.Protect(true);
    piece.offToNext();
    pieces.emplace_back(piece);
    if (piece.moving) {
      falling.emplace_back(piece);
    } else {
      piece.SetGravity(false);
    }
  }

  if (falling.empty()) {
    Eliminate(report, pieces);
  } else {
    const Callback<> eliminate{this, [this, report, pieces] { Eliminate(report, StillThere(pieces)); }};
    TrackWork(object().Add<EliminateBlock>(std::move(falling), eliminate));
  }
  return true;
}

void Developer::Eliminate(const Report& report, const Pieces& pieces) {
  if (report.level != Level::three) {
    EliminateIntoSpecial(report, pieces);
  } else if (!pieces.empty()) {
    EliminateThree(pieces);
  }
}

void Developer::EliminateThree(const Pieces& pieces) {
  const int colour = pieces.front()->id;
  std::vector<Vec2i> removed;
  float flyers = 0;
  for (const Ref<Block>& block : pieces) {
    BasicBlock& piece = *block->As<BasicBlock>();
    const Vec2 from = piece.cell()->position();
    const Destination destination = Collect(colour, from, flyers);
    if (destination != Destination::kNone) ++flyers;
    if (destination == Destination::kGoal) piece.OffDebris();
    const bool fired = FireAtBuildings(from, colour, 0);
    if (fired || destination != Destination::kNone) piece.OffCollected();
    piece.Trigger();
    piece.OffTriggerCell();
    piece.TriggerCell();
    piece.StopPrompt();
    removed.push_back(piece.coordinate);
  }

  ++pendingNeighbourHits;
  StartTimer(kNeighbourDelay, {this, [this, removed, colour, move = movesSpent] {
                                 --pendingNeighbourHits;
                                 strikingMatchMove = move;
                                 TriggerNeighbor(removed, colour);
                                 strikingMatchMove.reset();
                               }});
  TrackWork(object().Add<RemoveThree>(kRemovalSeconds, pieces));
}

void Developer::EliminateIntoSpecial(const Report& report, const Pieces& pieces) {
  const Cell& centre = cellMatrix->At(report.center);
  std::vector<Vec2i> removed;
  float wait = 0;
  for (const Ref<Block>& block : pieces) {
    BasicBlock& piece = *block->As<BasicBlock>();
    if (Collect(piece.id, centre.position(), wait) != Destination::kNone) {
      ++wait;
      piece.OffCollected();
    }
    if (FireAtBuildings(centre.position(), piece.id, wait + kBulletSpacing)) {
      wait += kBulletSpacing;
      piece.OffCollected();
    }
    piece.Trigger();
    piece.SetGravity(false);
    piece.TriggerCell();
    piece.Matched();
    piece.OffDebris();
    piece.StopPrompt();
    removed.push_back(piece.coordinate);
  }
  if (!pieces.empty()) TriggerNeighbor(removed, pieces.front()->id);

  const Vec2 meeting_point = centre.block ? centre.block->position() : centre.position();
  const Callback<> make_special{this, [this, report] { GenerateSkillBlockAfterRemoval(report); }};
  TrackWork(object().Add<RemoveAnimation>(kRemovalSeconds, pieces, meeting_point, make_special));
}

void Developer::GenerateSkillBlockAfterRemoval(const Report& report) {
  // The levels from the window up are in the order of the special pieces that they leave.
  const BlockType type = skillBlocks[static_cast<int>(report.level) - static_cast<int>(Level::window)];
  Block& special = ReplacePiece(cellMatrix->At(report.center), type);
  // A rocket lies across the line that made it.
  if (auto* rocket = special.As<RocketBlock>()) rocket->Initialize(!report.mergeHorizontal.empty());
}

}  // namespace tilva
