/*
 * Collects all that is known of the board in play into a BoardDetail, and turns that into JSON.
 * The sources in kDetailSources read the engines' own grids; the ToJson functions see only the
 * BoardDetail, so they serve each engine alike. DetailOfBoardInPlay asks the sources, and the
 * caller passes the result to ToJson. An absent piece, or a text that is empty because it does not
 * apply, ends up as null.
 */
#include "devtools/drive/board_detail.h"

#include <set>

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"

namespace tilva {
namespace {

using Json = nlohmann::ordered_json;

PieceDetail DetailOf(const Block& piece) {
  const std::optional<BlockType> colour = piece.Colour();
  // A special piece carries the same text in `name` and `special`; for any other, `special` stays
  // empty.
  return {.kind = piece.id,
          .name = std::string(NameOf(piece.blockType)),
          .hit_points = piece.HitPointsLeft(),
          .form = piece.form,
          .direction = std::string(piece.Direction()),
          .colour = colour ? std::string(NameOf(*colour)) : "",
          .special = piece.IsSpecial() ? std::string(NameOf(piece.blockType)) : "",
          .size = piece.size};
}

std::optional<PieceDetail> DetailIn(const Cell& square, LayerType layer) {
  // Slot is not const, hence the cast; the piece is only read here, and is copied into the detail.
  const Block* piece = const_cast<Cell&>(square).Slot(layer).get();
  return piece ? std::optional(DetailOf(*piece)) : std::nullopt;
}

/// The board of the current engine.
std::optional<BoardDetail> DetailOfTheBoard() {
  if (!Developer::developer || !TheBoard().cellMatrix) return std::nullopt;
  const Developer& board = TheBoard();
  BoardDetail detail{.locks = board.protect, .moves = board.controls, .moves_spent = board.movesSpent};
  const CellMatrix& grid = *board.cellMatrix;
  // Sized before the loop, which indexes by row, so each square's y must be below grid.size.y.
  // Columns are appended and therefore follow the order of cells().
  detail.rows.resize(grid.size.y);
  for (const Cell* square : grid.cells()) {
    detail.rows[square->coordinate.y].push_back({.piece = DetailIn(*square, LayerType::Normal),
                                                 .cover = DetailIn(*square, LayerType::Top),
                                                 .under = DetailIn(*square, LayerType::Bottom),
                                                 .occupancy = square->occupyed,
                                                 .hole = !square->active,
                                                 .pass_through = square->mask,
                                                 .generator = square->generator});
  }
  // Each pair starts with a string, so the list becomes an object, and the ordered JSON keeps its
  // keys in this order.
  detail.effects = {{"skills", board.performSkillNumber},
                    {"blasts", board.rocketHAndBombSkill},
                    {"flying", board.collecting},
                    {"strikes", board.pendingNeighbourHits},
                    {"busy", board.HasRunningWork()}};
  for (const auto& goal : board.collectionNode->cts) detail.goals.emplace_back(goal->id, goal->count);
  return detail;
}

/// In order; the first with a board answers. Another engine adds a function that fills a `BoardDetail` of
/// its own grids, here.
constexpr DetailSource kDetailSources[] = {DetailOfTheBoard, DetailOfTheLegacyBoard};

// Gives null for an empty slot, so that grids keep one entry for each square.
Json ToJson(const std::optional<PieceDetail>& piece) {
  if (!piece) return nullptr;
  const auto or_null = [](const std::string& text) { return text.empty() ? Json() : Json(text); };
  return {{"kind", piece->kind},
          {"name", piece->name},
          {"hp", piece->hit_points},
          {"form", piece->form},
          {"direction", or_null(piece->direction)},
          {"colour", or_null(piece->colour)},
          {"special", or_null(piece->special)},
          {"size", {piece->size.x, piece->size.y}}};
}

// Shared by the JSON of a single square, which merges these keys in beside its layers, and by the
// "squares" grid of the whole board.
Json FactsOf(const SquareDetail& square) {
  return {{"occupancy", square.occupancy},
          {"hole", square.hole},
          {"pass", square.pass_through},
          {"generator", square.generator}};
}

// Builds a [row][column] array by calling `field` on each square. The outer order is that of
// board.rows, so row 0, the bottom, comes first; a board without rows gives an empty array.
template <class Field>
Json Grid(const BoardDetail& board, Field field) {
  Json rows = Json::array();
  for (const auto& row : board.rows) {
    Json& columns = rows.emplace_back(Json::array());
    for (const SquareDetail& square : row) columns.push_back(field(square));
  }
  return rows;
}

}  // namespace

std::optional<BoardDetail> DetailOfBoardInPlay() {
  // The order of the sources is their precedence: the search ends at the first one that gives a
  // board.
  for (const DetailSource source : kDetailSources) {
    if (std::optional<BoardDetail> board = source()) return board;
  }
  return std::nullopt;
}

Json ToJson(const SquareDetail& square) {
  Json json = {
      {"piece", ToJson(square.piece)}, {"cover", ToJson(square.cover)}, {"under", ToJson(square.under)}};
  // The layer's name becomes a key beside "piece", "cover" and "under", and would replace one of
  // them if it were the same. The piece is wrapped in an optional to reach the overload for
  // pieces.
  for (const auto& [layer, piece] : square.more) json[layer] = ToJson(std::optional(piece));
  json.update(FactsOf(square));
  return json;
}

Json ToJson(const BoardDetail& board) {
  Json goals = Json::array();
  for (const auto& [id, count] : board.goals) goals.push_back({id, count});
  Json json = {{"pieces", Grid(board, [](const SquareDetail& square) { return ToJson(square.piece); })},
               {"covers", Grid(board, [](const SquareDetail& square) { return ToJson(square.cover); })},
               {"unders", Grid(board, [](const SquareDetail& square) { return ToJson(square.under); })}};
  // The names are gathered from the whole board first, because a square lists only the further
  // layers that it has. A layer "collects" found on a single square still gets a full grid, with
  // null everywhere else. The set drops duplicates and sorts the grids by name.
  std::set<std::string> more;
  for (const auto& row : board.rows) {
    for (const SquareDetail& square : row) {
      for (const auto& [layer, piece] : square.more) more.insert(layer);
    }
  }
  for (const std::string& layer : more) {
    json[layer] = Grid(board, [&layer](const SquareDetail& square) {
      // Looked up with find, as the square is const and may lack this layer.
      const auto found = square.more.find(layer);
      return found == square.more.end() ? Json() : ToJson(std::optional(found->second));
    });
  }
  // Merged in last, so these keys follow the layer grids in the answer, and win if a layer has the
  // same name.
  json.update(Json{{"squares", Grid(board, FactsOf)},
                   {"locks", board.locks},
                   {"effects", board.effects},
                   {"moves", board.moves},
                   {"moves_spent", board.moves_spent},
                   {"goals", goals}});
  return json;
}

}  // namespace tilva
