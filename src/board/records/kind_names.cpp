#include "board/pieces/block_type.h"

#include <algorithm>
#include <iterator>

namespace tilva {
namespace {

/// The names by number, which is each kind's place in the list.
constexpr std::string_view kNames[] = {
#define TILVA_NAME(name, id) #name,
    TILVA_EVERY_BLOCK_TYPE(TILVA_NAME)
#undef TILVA_NAME
};

}  // namespace

std::string_view NameOf(BlockType type) {
  const int id = IdOf(type);
  return id >= 0 && id < kBlockTypeCount ? kNames[id] : std::string_view();
}

std::optional<BlockType> BlockTypeNamed(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) return std::nullopt;
  return TypeOf(static_cast<int>(found - kNames));
}

}  // namespace tilva
