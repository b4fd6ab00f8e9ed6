#pragma once

#include <string_view>
#include <vector>

#include "board/pieces/block_type.h"

namespace tilva::legacy {
class LevelManager;
}

// How the keys of an old-format level become the pieces and squares of a level record. Rows count from 0 at
// the bottom, as the reader's layers do.
namespace tilva::legacy_keys {

/// How a piece is placed from the key of its square.
enum class KeyShape {
  kSingle,    ///< One piece in each of the key's forms.
  kLarge,     ///< Two squares by two, from the square whose anchor field is 3.
  kLamp,      ///< One piece in its stage, from the square whose anchor field is 7.
  kIceHead,   ///< The head of an ice crusher, in its direction, with the body that follows it.
  kPipeHead,  ///< The head of a pipe, likewise.
};

/// What an object key says, read once where the level is read.
struct ObjectKey {
  BlockType kind = BlockType::zero;
  /// Whether a row of the table names the key; a key that none does is read as a coin.
  bool known = false;
  KeyShape shape = KeyShape::kSingle;
  /// The form that the key gives: a wood's hit points or a grass's.
  int form = 0;
  /// The forms in which pieces are placed: the key's form, its stages or its direction; none where the key
  /// is a part of a piece but not where it is placed from.
  std::vector<int> forms;
};

ObjectKey ReadObjectKey(std::string_view key);

/// What a key of the top or the down layer says: a cover or an under-layer of ours.
struct LayerKey {
  BlockType kind = BlockType::zero;
  /// Whether a row of the layer's table names the key; nothing is placed for one that none does.
  bool known = false;
  int form = 0;
  /// The hits that the older board gives it, where our piece of that form takes fewer; else 0.
  int stages = 0;
};

/// The top layer's keys become covers, the down layer's under-layers. A piece's key means another thing
/// there: "B" is honey on top, and "D" the sand that a match clears below.
LayerKey ReadCoverKey(std::string_view key);
LayerKey ReadUnderKey(std::string_view key);

/// The piece kind of a key; a coin for a key that is none of ours.
BlockType KindOfKey(std::string_view key);
int getidforKey(std::string_view key);
/// The form that a key gives: a wood's hit points or a grass's.
int getformforkey(std::string_view key);
/// The cell type of a floor key at (row, column), from the level that the reader holds.
int getdowntype(const legacy::LevelManager& reader, std::string_view floor_key, int row, int column,
                int height);
/// Whether nothing above (row, column) is a generator's "X", or it is the top row.
bool checktop(const legacy::LevelManager& reader, int row, int column, int height);
/// The direction code of an ice crusher's head, 1 right, 2 left, 3 up, 4 down; and of a pipe's.
int geticelfx(std::string_view key);
int geticemaxlfx(std::string_view key);
/// How many body cells of the reader's level follow the head at (row, column) in the way of `direction`,
/// within `width` x `height`.
int geticelen(const legacy::LevelManager& reader, int direction, int row, int column, int width, int height);
int geticelenmax(const legacy::LevelManager& reader, int direction, int row, int column, int width,
                 int height);

}  // namespace tilva::legacy_keys
