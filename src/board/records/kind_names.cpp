#include "board/pieces/block_type.h"

#include <algorithm>
#include <iterator>

namespace tilva {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "zero", "red", "green", "blue", "yellow", "purple", "wood", "grass", "ambry", "mail", "airplane",
    "rocket", "bomb", "colorball", "shell", "paintbox", "bottle", "brick", "owl", "lawn", "honey",
    "mystery", "flowerbed", "safe", "bird", "redwood", "greenwood", "bluewood", "yellowwood", "purplewood",
    "ice", "pig", "redcurtain", "greencurtain", "bluecurtain", "yellowcurtain", "soloredpotion", "oyster",
    "hat", "flowerpotI", "purplegrass", "sologreenpotion", "solobluepotion", "soloyellowpotion",
    "solopurplepotion", "dynamitebox", "cup", "birdhouse", "rock", "mine", "drillred", "drillgreen",
    "drillblue", "drillyellow", "drillpurple", "lamp", "frog", "pipe", "jar", "bowtie", "pumpkin",
    "pumpkin_jar", "chain", "pouch", "lantern", "bowling", "tiles", "grow_flowers", "candybox", "ufo",
    "nianye", "Duck", "Gophers", "no",
};
// clang-format on
static_assert(std::size(kNames) == kBlockTypeCount);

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
