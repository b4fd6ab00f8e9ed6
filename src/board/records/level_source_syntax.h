#pragma once

#include <string_view>

#include "board/pieces/block_type.h"
#include "board/records/level_data.h"

/// What the reader and the writer of level sources have in common.
namespace tilva::level_syntax {

inline constexpr std::string_view kCellsTitle = "cells";
/// The squares that need no key, indexed by `CellData::type`.
inline constexpr std::string_view kCellSigns = ".v#~";
inline constexpr std::string_view kCellTypeNames[] = {"normal", "generator", "hole", "pass"};

inline constexpr char kNothing = '.';
inline constexpr char kRestOfLargePiece = '+';

/// The three layers of pieces: the title of the picture, and the word of a line that places one piece.
struct Layer {
  std::string_view title;
  std::string_view word;
  std::vector<BlockDtat> LevelData::*records;
};
inline constexpr Layer kLayers[] = {
    {"pieces", "piece", &LevelData::blockData},
    {"covers", "cover", &LevelData::topData},
    {"unders", "under", &LevelData::bottomData},
};

/// The pieces that need no key.
struct PieceSign {
  char sign;
  BlockType type;
  int form = 0;
};
inline constexpr PieceSign kPieceSigns[] = {
    {'R', BlockType::red},       {'G', BlockType::green},     {'B', BlockType::blue},
    {'Y', BlockType::yellow},    {'P', BlockType::purple},    {'x', BlockType::airplane},
    {'-', BlockType::rocket},    {'|', BlockType::rocket, 1}, {'*', BlockType::bomb},
    {'@', BlockType::colorball}, {'_', BlockType::no},
};

/// The kinds whose weight has a field of its own.
struct Weight {
  std::string_view name;
  int LevelData::*field;
};
inline constexpr Weight kWeights[] = {
    {"red", &LevelData::redProbability},       {"green", &LevelData::greenProbability},
    {"blue", &LevelData::blueProbability},     {"yellow", &LevelData::yellowProbability},
    {"purple", &LevelData::purpleProbability}, {"coin", &LevelData::coinProbability},
    {"egg", &LevelData::eggProbability},
};

}  // namespace tilva::level_syntax
