/*
 * Lists the taps and swaps that the board would accept, best first, each rated by BoardWorth.
 * Swapped tries a swap on a table of colours and leaves the board itself alone; Landed then rates
 * each of the two pieces, through MatchAt for a colour and Fired for a special piece, while two
 * special pieces go to Combined. The tables are filled once, so a ranking holds for one state of
 * the board.
 */
#include "devtools/bot/moves.h"

#include <algorithm>
#include <optional>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/specials/skill_blocks.h"
#include "devtools/bot/board_worth.h"

namespace tilva {
namespace {

// What making a special piece promises for a later move.
constexpr float kPropellerMade = 4;
constexpr float kRocketMade = 4.5f;
constexpr float kBombMade = 7;
constexpr float kBallMade = 9;

constexpr int kBombReach = 2;
constexpr int kDoubleBombReach = 4;
constexpr int kFar = 99;

/// The match that a piece of one colour makes on one square.
struct Match {
  std::vector<Vec2i> squares;
  float special = 0;
};

class MoveRanking {
 public:
  // The colours are stored in the order of cells() but read by id, so a square's id must be its
  // index there.
  explicit MoveRanking(const Developer& board) : board_(board), grid_(*board.cellMatrix), worth_(board) {
    for (const Cell* square : grid_.cells()) {
      colours_.push_back(Developer::IsBasicBlock(*square) ? square->block->id : 0);
    }
  }

  std::vector<Move> Rank() {
    std::vector<Move> moves;
    for (const Cell* from : grid_.cells()) {
      if (!IsMovable(*from)) continue;
      if (from->block->IsSpecial())
        moves.push_back({from->coordinate, from->coordinate, Fired(*from->block, *from)});
      for (const Vec2i& offset : step::kNeighbours) {
        const Cell* to = from->Neighbour(offset);
        if (to == nullptr || !(IsMovable(*to) || IsOpen(*to))) continue;
        if (const std::optional<float> worth = Swapped(*from, *to))
          moves.push_back({from->coordinate, to->coordinate, *worth});
      }
    }
    // Equal moves keep the order of the grid, so the same board gives the same first choice.
    std::ranges::stable_sort(moves, std::greater(), &Move::worth);
    return moves;
  }

 private:
  static bool IsMovable(const Cell& square) {
    return Developer::IsBlock(square) && square.block->Falls() && !square.IsOccupied();
  }
  static bool IsOpen(const Cell& square) {
    return square.IsPlayable() && !square.block && !square.top && !square.IsOccupied();
  }

  int ColourAt(Vec2i at) const { return grid_.CellMatrixEdgeDetection(at) ? colours_[grid_.At(at).id] : 0; }

  /// Nothing when the board would refuse the swap.
  std::optional<float> Swapped(const Cell& from, const Cell& to) {
    if (from.block->IsSpecial() && to.block && to.block->IsSpecial())
      return Combined(*from.block, *to.block, to);
    // Swapped in the table so that MatchAt and SquaresOf see the new places, and swapped back
    // before returning, or later moves would be rated on a wrong table.
    std::swap(colours_[from.id], colours_[to.id]);
    const std::optional<float> there = Landed(from.block, to, to.block);
    const std::optional<float> back = Landed(to.block, from, from.block);
    std::swap(colours_[from.id], colours_[to.id]);
    // One side that matches or fires is enough for the swap; the other then adds 0.
    return there || back ? std::optional(there.value_or(0) + back.value_or(0)) : std::nullopt;
  }

  std::optional<float> Landed(Block* piece, const Cell& square, const Block* partner) const {
    if (piece == nullptr) return std::nullopt;
    if (piece->IsSpecial()) return Fired(*piece, square, partner);
    const Match match = piece->IsColour() ? MatchAt(square.coordinate) : Match{};
    if (match.squares.empty()) return std::nullopt;
    // With the last move there is no later one to use a special piece in.
    return worth_.OfMatch(match.squares, piece->id) + (board_.controls > 1 ? match.special : 0);
  }

  // Gives the others in line, without `at` itself, so two of them make a match of three. `at` must
  // hold a colour: with 0 there, the 0 that ColourAt gives off the grid would equal it and the
  // walk would not stop.
  std::vector<Vec2i> LineThrough(Vec2i at, Vec2i way) const {
    std::vector<Vec2i> line;
    for (const int sign : {-1, 1}) {
      for (Vec2i next = at + way * sign; ColourAt(next) == ColourAt(at); next += way * sign)
        line.push_back(next);
    }
    return line.size() >= 2 ? line : std::vector<Vec2i>{};
  }

  Match MatchAt(Vec2i at) const {
    const std::vector<Vec2i> row = LineThrough(at, step::kRight);
    const std::vector<Vec2i> column = LineThrough(at, step::kUp);
    const std::size_t longest = std::max(row.size(), column.size()) + 1;
    Match match{.squares = row};
    match.squares.insert(match.squares.end(), column.begin(), column.end());
    // The order of the tests matters. Three others in the row and two in the column make `longest`
    // 4, yet the bomb's 7 is taken before the rocket's 4.5 is considered.
    if (longest >= 5) {
      match.special = kBallMade;
    } else if (!row.empty() && !column.empty()) {
      match.special = kBombMade;
    } else if (longest == 4) {
      match.special = kRocketMade;
    } else {
      AddWindow(at, match);
    }
    // Row and column both leave out `at`, and AddWindow checks before adding, so no square is
    // listed twice; OfMatch would count a repeated one again.
    if (!match.squares.empty()) match.squares.push_back(at);
    return match;
  }

  // Looks for a 2 by 2 square of one colour around `at`, which is a match even without a line. For
  // `at` (3, 3) and corner (1, -1) the others are (4, 3), (3, 2) and (4, 2). The first that fits
  // ends the search.
  void AddWindow(Vec2i at, Match& match) const {
    for (const Vec2i& corner : {Vec2i{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
      const Vec2i others[] = {at + Vec2i{corner.x, 0}, at + Vec2i{0, corner.y}, at + corner};
      if (!std::ranges::all_of(others, [&](Vec2i other) { return ColourAt(other) == ColourAt(at); }))
        continue;
      for (const Vec2i& other : others) {
        if (std::ranges::count(match.squares, other) == 0) match.squares.push_back(other);
      }
      match.special = kPropellerMade;
      return;
    }
  }

  float Box(Vec2i centre, Vec2i reach) const { return worth_.OfBlast(centre - reach, centre + reach); }

  std::vector<Vec2i> SquaresOf(int colour) const {
    std::vector<Vec2i> squares;
    for (const Cell* square : grid_.cells()) {
      if (colours_[square->id] == colour) squares.push_back(square->coordinate);
    }
    return squares;
  }

  // A tie keeps the lower id. The walk needs colour ids without gaps from red upward; with no
  // colours on the board red comes out, and its empty list of squares scores 0.
  int CommonestColour() const {
    int commonest = IdOf(BlockType::red);
    for (int colour = commonest + 1; IsColourId(colour); ++colour) {
      if (std::ranges::count(colours_, colour) > std::ranges::count(colours_, commonest)) commonest = colour;
    }
    return commonest;
  }

  float Fired(Block& special, const Cell& square, const Block* partner = nullptr) const {
    const Vec2i at = square.coordinate;
    if (special.id == BlockType::bomb) return Box(at, {kBombReach, kBombReach});
    if (special.id == BlockType::airplane) return Box(at, {1, 0}) + Box(at, {0, 1}) + worth_.OfBestTarget();
    if (const auto* rocket = special.As<RocketBlock>()) {
      return Box(at, rocket->vOrh == RocketBlock::RocketHV::vertical ? Vec2i{0, kFar} : Vec2i{kFar, 0});
    }
    // Whatever is no bomb, airplane or rocket is rated as a ball: it takes its partner's colour,
    // or the commonest when tapped or swapped without a colour.
    const int colour = partner && partner->IsColour() ? partner->id : CommonestColour();
    return worth_.OfMatch(SquaresOf(colour), colour);
  }

  float Combined(const Block& first, const Block& second, const Cell& square) const {
    using enum BlockType;
    const Vec2i at = square.coordinate;
    // Sorting the pair halves the cases, but the tests below lean on the order of the enum:
    // airplane lowest, then the rockets, then bomb, with colorball highest.
    const auto [lesser, greater] = std::minmax(first.blockType, second.blockType);
    if (greater == colorball) return Box(at, {kFar, kFar});
    // One best target stands for all the flights: if it is worth 3, two airplanes give 9 and an
    // airplane with another piece 12, plus the 3 by 3 box.
    if (lesser == airplane) return worth_.OfBestTarget() * (greater == airplane ? 3 : 4) + Box(at, {1, 1});
    if (lesser == bomb) return Box(at, {kDoubleBombReach, kDoubleBombReach});
    // A rocket with a bomb clears three rows and three columns, two rockets one of each.
    const int side = greater == bomb ? 1 : 0;
    return Box(at, {kFar, side}) + Box(at, {side, kFar});
  }

  const Developer& board_;
  const CellMatrix& grid_;
  BoardWorth worth_;
  /// By the squares' ids: the colour that can match there, or 0.
  std::vector<int> colours_;
};

}  // namespace

std::vector<Move> RankMoves(const Developer& board) { return MoveRanking(board).Rank(); }

}  // namespace tilva
