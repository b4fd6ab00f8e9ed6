/*
 * Builds boards whose marked squares hold pieces that count hits instead of going away, and prints
 * the counts as a picture. The constructor lets the base class fill those squares with props, then
 * swaps each prop for a probe. Tests may add probes on other layers, run an effect and compare the
 * picture with the rows they expect.
 */
#include "tests/effects/probe_board.h"

#include <algorithm>

#include "board/seams.h"

namespace tilva {
namespace {

constexpr PieceKind ProbeKind(PieceFamily family, BlockType type = BlockType::brick) {
  return {.type = type, .family = family, .art = "effects/ring", .hit_points = 9, .make = Make<Probe>};
}

constexpr PieceKind kWantedProbe = ProbeKind(PieceFamily::kObstacle, BlockType::owl);
constexpr PieceKind kProbes[] = {ProbeKind(PieceFamily::kObstacle), ProbeKind(PieceFamily::kSpecial),
                                 ProbeKind(PieceFamily::kCollectible), ProbeKind(PieceFamily::kCover),
                                 ProbeKind(PieceFamily::kUnderLayer)};

/// Colours hold the other pieces up until the probes take their place.
Rows WithProps(Rows pieces) {
  for (std::string& row : pieces)
    std::ranges::replace_if(
        row, [](char sign) { return sign == '.' || sign == '!'; }, 'P');
  return pieces;
}

// Makes a single piece and writes it into the layer slot of each square, after destroying what
// stood there. It is placed at the first square, so `squares` must not be empty.
Probe& Place(const PieceKind& kind, const std::vector<Vec2i>& squares) {
  Probe& probe = *TheBoard().MakePiece(kind).As<Probe>();
  probe.hp = probe.setHP;
  probe.PlaceAt(TheBoard().cellMatrix->At(squares.front()));
  for (const Vec2i& at : squares) {
    Cell& square = TheBoard().cellMatrix->At(at);
    if (Block* there = square.Slot(kind.layer())) there->object().DestroyNow();
    square.SetSlot(kind.layer(), &probe);
  }
  return probe;
}

}  // namespace

ProbeBoard::ProbeBoard(const Rows& pieces, const BoardOptions& options) : Board(WithProps(pieces), options) {
  for (const Cell* square : TheBoard().cellMatrix->cells()) {
    // Rows are written from the top while y counts from the bottom: with three rows, y=0 reads
    // `pieces[2]`. The original `pieces` still has the signs that the props replaced.
    const char sign = pieces[pieces.size() - 1 - square->coordinate.y][square->coordinate.x];
    if (sign == '.') PutProbe(PieceFamily::kObstacle, {square->coordinate});
    if (sign == '!') Place(kWantedProbe, {square->coordinate});
  }
  TheBoard().hint->CellEvent();
}

Probe& PutProbe(PieceFamily family, const std::vector<Vec2i>& squares) {
  // `family` must be one of those listed in `kProbes`.
  return Place(*std::ranges::find(kProbes, family, &PieceKind::family), squares);
}

Rows ProbeBoard::Hits() const {
  const CellMatrix& grid = *TheBoard().cellMatrix;
  Rows rows(grid.size.y);
  for (const Cell* square : grid.cells()) {
    const Probe* probe = square->block ? square->block->As<Probe>() : nullptr;
    // One character per square, so the picture can tell counts up to 9.
    rows[grid.size.y - 1 - square->coordinate.y] +=
        probe && probe->hits > 0 ? static_cast<char>('0' + probe->hits) : '.';
  }
  return rows;
}

}  // namespace tilva
