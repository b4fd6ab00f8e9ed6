/*
 * Names level files and turns a `LevelData` into bytes and back, with `nrbf` doing the work
 * through the `Layout` lists.
 */
#include "board/records/level_file.h"

#include "board/records/level_fields.h"

namespace tilva {

std::string LevelFileName(int level) { return "tilva" + std::to_string(level) + ".t"; }

std::string EncodeLevel(const LevelData& level) { return nrbf::Serialize(level); }

LevelData DecodeLevel(std::string_view bytes) { return nrbf::Deserialize<LevelData>(bytes); }

}  // namespace tilva
