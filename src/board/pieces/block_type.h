#pragma once

#include <optional>
#include <string_view>

namespace tilva {

/// Every kind of piece. The number is the piece's `id`, its goal's id and what level files store.
enum class BlockType {
  zero = 0,  ///< The gold coin and the coin goal.
  red = 1,
  green = 2,
  blue = 3,
  yellow = 4,
  purple = 5,
  wood = 6,
  grass = 7,
  ambry = 8,  ///< The cupboard.
  mail = 9,
  airplane = 10,  ///< The propeller.
  rocket = 11,
  bomb = 12,
  colorball = 13,
  shell = 14,     ///< The egg.
  paintbox = 15,  ///< The potion box.
  bottle = 16,
  brick = 17,
  owl = 18,
  lawn = 19,
  honey = 20,
  mystery = 21,
  flowerbed = 22,
  safe = 23,
  bird = 24,
  redwood = 25,
  greenwood = 26,
  bluewood = 27,
  yellowwood = 28,
  purplewood = 29,
  ice = 30,  ///< The ice crusher.
  pig = 31,
  redcurtain = 32,
  greencurtain = 33,
  bluecurtain = 34,
  yellowcurtain = 35,
  soloredpotion = 36,
  oyster = 37,
  hat = 38,
  flowerpotI = 39,
  purplegrass = 40,
  sologreenpotion = 41,
  solobluepotion = 42,
  soloyellowpotion = 43,
  solopurplepotion = 44,
  dynamitebox = 45,
  cup = 46,
  birdhouse = 47,
  rock = 48,
  mine = 49,
  drillred = 50,
  drillgreen = 51,
  drillblue = 52,
  drillyellow = 53,
  drillpurple = 54,
  lamp = 55,
  frog = 56,
  pipe = 57,
  jar = 58,  ///< The bone box.
  bowtie = 59,
  pumpkin = 60,
  pumpkin_jar = 61,
  chain = 62,
  pouch = 63,  ///< The lucky bag.
  lantern = 64,
  bowling = 65,
  tiles = 66,
  grow_flowers = 67,
  candybox = 68,
  ufo = 69,
  nianye = 70,  ///< The jelly.
  Duck = 71,
  Gophers = 72,
  no = 73,  ///< Keeps its square empty at the start.
};

inline constexpr int kBlockTypeCount = 74;
inline constexpr int kColourCount = 5;

/// The slot of its square that a piece takes.
enum class LayerType { Normal, Bottom, Top };

constexpr int IdOf(BlockType type) { return static_cast<int>(type); }
constexpr BlockType TypeOf(int id) { return static_cast<BlockType>(id); }
constexpr bool operator==(int id, BlockType type) { return id == IdOf(type); }

constexpr bool IsColourId(int id) { return id >= IdOf(BlockType::red) && id <= IdOf(BlockType::purple); }
constexpr bool IsSpecialId(int id) {
  return id >= IdOf(BlockType::airplane) && id <= IdOf(BlockType::colorball);
}

/// The enumerator's name; empty for a number that is none. The names are in `board/records/kind_names.cpp`,
/// beside the level files that write them.
std::string_view NameOf(BlockType type);
std::optional<BlockType> BlockTypeNamed(std::string_view name);

}  // namespace tilva
