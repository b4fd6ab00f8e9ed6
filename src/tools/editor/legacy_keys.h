#pragma once

#include <string_view>

// How the keys of an old-format level become the pieces and squares of a level record. Rows count from 0 at
// the bottom, as the reader's layers do.
namespace tilva::legacy_keys {

/// The piece id of a key; 0 (a coin) for a key that is none of ours.
int getidforKey(std::string_view key);
/// The form that a key gives: a wood's hit points or a grass's.
int getformforkey(std::string_view key);
/// The cell type of a floor key at (row, column), from the level that the reader holds.
int getdowntype(std::string_view floor_key, int row, int column, int height);
/// Whether nothing above (row, column) is a generator's "X", or it is the top row.
bool checktop(int row, int column, int height);
/// The direction code of an ice crusher's head, 1 right, 2 left, 3 up, 4 down; and of a pipe's.
int geticelfx(std::string_view key);
int geticemaxlfx(std::string_view key);
/// How many body cells follow the head at (row, column) in the way of `direction`, within `width` x `height`.
int geticelen(int direction, int row, int column, int width, int height);
int geticelenmax(int direction, int row, int column, int width, int height);

}  // namespace tilva::legacy_keys
