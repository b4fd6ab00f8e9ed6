/*
 * Deals the free colour pieces over the squares they hold and glides their objects to match.
 * `init` locks the board, `Deal` changes the squares at once and notes both ends of each way, and
 * `Run` moves the objects frame by frame. `HandBack` returns the pieces to play before the lock
 * goes.
 */
#include "effects/hint/reshuffle.h"

#include <algorithm>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/gravity_block.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"

namespace tilva {
namespace {

constexpr float kGlideSeconds = 1.f / 3;
constexpr float kPauseSeconds = .2f;
constexpr int kShortestLine = 3;

}  // namespace

bool Shuffle::CanHelp(const CellMatrix& grid) {
  std::array<int, kColourCount> counts{};
  for (const Cell* square : grid.cells()) {
    if (!Developer::IsBlock(*square)) continue;
    if (square->block->IsSpecial()) return false;
    if (square->block->IsColour()) ++counts[square->block->id - 1];
  }
  // Counts of 3 and 3 pass; 8 and 2 do not, as just one colour could then make a line.
  return std::ranges::count_if(counts, [](int count) { return count >= kShortestLine; }) >= 2;
}

void Shuffle::init(CellMatrix& grid) {
  TheBoard().AddProtect();
  Deal(grid);
  StartSequence(Run());
}

void Shuffle::Deal(const CellMatrix& grid) {
  std::vector<Cell*> free = grid.cells();
  std::erase_if(free, [](const Cell* square) { return !Developer::IsBasicBlock(*square); });
  std::vector<GravityBlock*> pieces;
  for (const Cell* square : free) pieces.push_back(square->block->As<GravityBlock>());
  // With the pieces in order of id, the same draws over the same squares give the same colours,
  // wherever the pieces lay before.
  std::ranges::stable_sort(pieces, {}, &Block::id);

  for (GravityBlock* piece : pieces) {
    // There are as many pieces as squares, and a drawn square leaves the list, so each square gets
    // one piece and the list does not run dry.
    const auto drawn = free.begin() + RulesRandom().Int(0, static_cast<int>(free.size()));
    Cell& square = **drawn;
    free.erase(drawn);
    piece->SetGravity(false);
    piece->ClipToBoard(false);
    piece->SetPosition(square.coordinate);
    square.AddBlock(piece);
    glides_.push_back({piece, piece->position(), square.position()});
  }
}

Sequence Shuffle::Run() {
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    // `t` is the share of the way: frames of .02 s add .06 each, so the 17th passes 1 and sets the
    // exact goal.
    t += DeltaTime() / kGlideSeconds;
    for (const Glide& glide : glides_) {
      if (glide.piece)
        glide.piece->object().SetWorldPosition(t < 1 ? Lerp(glide.from, glide.to, t) : glide.to);
    }
  }
  co_await Seconds(kPauseSeconds);
  HandBack();
  DestroyComponent();
  TheBoard().RemoveProtect();
}

// Nothing falls until every piece has had its match test.
void Shuffle::HandBack() {
  // An effect that was still pending may have taken some.
  std::erase_if(glides_, [](const Glide& glide) { return !glide.piece; });
  // Asked again in the second loop, because a match test in the first may have triggered pieces;
  // those get no gravity here.
  const auto is_free = [](const Block& piece) { return !piece.triggered && piece.working <= 0; };
  for (const Glide& glide : glides_) {
    glide.piece->ResetPosition();
    glide.piece->ClipToBoard(true);
    if (is_free(*glide.piece)) glide.piece->MoveEnd(false);
  }
  for (const Glide& glide : glides_) {
    if (is_free(*glide.piece)) glide.piece->SetGravity(true);
  }
}

}  // namespace tilva
