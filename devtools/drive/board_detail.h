#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace tilva {

/// What `detail` tells of a piece in one layer of a square.
struct PieceDetail {
  int kind = 0;
  std::string name;
  int hit_points = 0;
  /// Its form or stage, as its level record has it.
  int form = 0;
  /// Where it points or runs, and the colour that it is or wants; empty where it has none.
  std::string direction;
  std::string colour;
  /// Which special piece it is; empty for any other.
  std::string special;
  Vec2i size{1, 1};
};

/// What `detail` tells of one square.
struct SquareDetail {
  std::optional<PieceDetail> piece;
  std::optional<PieceDetail> cover;
  std::optional<PieceDetail> under;
  /// The further layers of an engine that has them, by their plural name, as "collects": each becomes a grid
  /// of its own.
  std::map<std::string, PieceDetail> more;
  /// How many operations in progress hold it.
  int occupancy = 0;
  bool hole = false;
  bool pass_through = false;
  bool generator = false;
};

/// The board in play as `detail` and `trace` tell it, whichever engine runs it.
struct BoardDetail {
  /// `[row][column]`, from row 0 at the bottom.
  std::vector<std::vector<SquareDetail>> rows;
  /// The input lock: how many hold it.
  int locks = 0;
  /// The effects under way, by what they are, and how many of each.
  nlohmann::ordered_json effects = nlohmann::ordered_json::object();
  int moves = 0;
  int moves_spent = 0;
  /// Each goal's id and the count still wanted, in the goal panel's order.
  std::vector<std::pair<int, int>> goals;
};

/// Where `detail` finds the board in play: gives it, or nothing when its engine has none.
using DetailSource = std::optional<BoardDetail> (*)();

/// The older engine's board, while its scene is shown (legacy_commands.cpp).
std::optional<BoardDetail> DetailOfTheLegacyBoard();

/// The board of the first source that has one; nothing when no board is in play.
std::optional<BoardDetail> DetailOfBoardInPlay();

/// One square, all layers in one object.
nlohmann::ordered_json ToJson(const SquareDetail& square);
/// The answer of `detail`: a `[row][column]` grid of each layer and of the squares, and the rest.
nlohmann::ordered_json ToJson(const BoardDetail& board);

}  // namespace tilva
