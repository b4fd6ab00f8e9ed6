/*
 * Builds the enum, the number of kinds and a compile-time check from a single list, so that a new
 * line in the list reaches all three. The list is a macro that takes another macro as its argument
 * and applies it to each line; each user defines a small macro, expands the list with it and
 * undefines it again. The helpers below convert between a plain id and the enum and sort ids into
 * ranges, which rests on the numbers of the list staying as they are.
 */
#pragma once

#include <optional>
#include <string_view>

namespace tilva {

/// Every kind of piece, with its number: the piece's `id`, its goal's id and what level files store; level
/// texts store its name. A kind is declared by its line here, its row of the catalogue
/// (`level/element_kinds.cpp`, which a check at compile time holds to this list) and its class.
// clang-format off
#define TILVA_EVERY_BLOCK_TYPE(KIND) \
  KIND(zero, 0)           /* The gold coin and the coin goal. */      \
  KIND(red, 1)                                                        \
  KIND(green, 2)                                                      \
  KIND(blue, 3)                                                       \
  KIND(yellow, 4)                                                     \
  KIND(purple, 5)                                                     \
  KIND(wood, 6)                                                       \
  KIND(grass, 7)                                                      \
  KIND(ambry, 8)          /* The cupboard. */                         \
  KIND(mail, 9)                                                       \
  KIND(airplane, 10)      /* The propeller. */                        \
  KIND(rocket, 11)                                                    \
  KIND(bomb, 12)                                                      \
  KIND(colorball, 13)                                                 \
  KIND(shell, 14)         /* The egg. */                              \
  KIND(paintbox, 15)      /* The potion box. */                       \
  KIND(bottle, 16)                                                    \
  KIND(brick, 17)                                                     \
  KIND(owl, 18)                                                       \
  KIND(lawn, 19)                                                      \
  KIND(honey, 20)                                                     \
  KIND(mystery, 21)                                                   \
  KIND(flowerbed, 22)                                                 \
  KIND(safe, 23)                                                      \
  KIND(bird, 24)                                                      \
  KIND(redwood, 25)                                                   \
  KIND(greenwood, 26)                                                 \
  KIND(bluewood, 27)                                                  \
  KIND(yellowwood, 28)                                                \
  KIND(purplewood, 29)                                                \
  KIND(ice, 30)           /* The ice crusher. */                      \
  KIND(pig, 31)                                                       \
  KIND(redcurtain, 32)                                                \
  KIND(greencurtain, 33)                                              \
  KIND(bluecurtain, 34)                                               \
  KIND(yellowcurtain, 35)                                             \
  KIND(soloredpotion, 36)                                             \
  KIND(oyster, 37)                                                    \
  KIND(hat, 38)                                                       \
  KIND(flowerpotI, 39)                                                \
  KIND(purplegrass, 40)                                               \
  KIND(sologreenpotion, 41)                                           \
  KIND(solobluepotion, 42)                                            \
  KIND(soloyellowpotion, 43)                                          \
  KIND(solopurplepotion, 44)                                          \
  KIND(dynamitebox, 45)                                               \
  KIND(cup, 46)                                                       \
  KIND(birdhouse, 47)                                                 \
  KIND(rock, 48)                                                      \
  KIND(mine, 49)                                                      \
  KIND(drillred, 50)                                                  \
  KIND(drillgreen, 51)                                                \
  KIND(drillblue, 52)                                                 \
  KIND(drillyellow, 53)                                               \
  KIND(drillpurple, 54)                                               \
  KIND(lamp, 55)                                                      \
  KIND(frog, 56)                                                      \
  KIND(pipe, 57)                                                      \
  KIND(jar, 58)           /* The bone box. */                         \
  KIND(bowtie, 59)                                                    \
  KIND(pumpkin, 60)                                                   \
  KIND(pumpkin_jar, 61)                                               \
  KIND(chain, 62)                                                     \
  KIND(pouch, 63)         /* The lucky bag. */                        \
  KIND(lantern, 64)                                                   \
  KIND(bowling, 65)                                                   \
  KIND(tiles, 66)                                                     \
  KIND(grow_flowers, 67)                                              \
  KIND(candybox, 68)                                                  \
  KIND(ufo, 69)                                                       \
  KIND(nianye, 70)        /* The jelly. */                            \
  KIND(Duck, 71)                                                      \
  KIND(Gophers, 72)                                                   \
  KIND(no, 73)            /* Keeps its square empty at the start. */
// clang-format on

enum class BlockType {
// Turns `KIND(red, 1)` into `red = 1,`. Notes inside the list have to be block comments: its lines
// are joined by backslashes before comments are removed, so a line comment would swallow all the
// kinds after it.
#define TILVA_ENUMERATOR(name, id) name = id,
  TILVA_EVERY_BLOCK_TYPE(TILVA_ENUMERATOR)
#undef TILVA_ENUMERATOR
};

// Each line of the list becomes `+1`, whatever its name and number, so the count is 0 +1 +1 and so
// on. With the kinds 0 to 73 that makes 74.
#define TILVA_ONE(name, id) +1
inline constexpr int kBlockTypeCount = 0 TILVA_EVERY_BLOCK_TYPE(TILVA_ONE);
#undef TILVA_ONE

namespace detail {
// Walks the list with a counter that starts at 0 and steps once for each line. The first line
// becomes `if (0 != place++) return false;`, which passes and leaves 1 for red. If brick (17)
// stood before bottle (16), the counter would be 16 at brick and the result false. A gap or a
// number used twice fails in the same way.
constexpr bool NumberedInOrder() {
  int place = 0;
#define TILVA_IN_PLACE(name, id) \
  if (id != place++) return false;
  TILVA_EVERY_BLOCK_TYPE(TILVA_IN_PLACE)
#undef TILVA_IN_PLACE
  return true;
}
}  // namespace detail
// With this the highest id is kBlockTypeCount less one, and a table of that size can be indexed by
// id. A new kind belongs at the end: put in the middle, it would force new numbers on the kinds
// after it, and level files that store the old numbers would then name other pieces.
static_assert(detail::NumberedInOrder(), "the kinds are numbered 0, 1, 2 ... in the order of their lines");
// Written by hand and not taken from the list. It has to agree with the range of IsColourId, 1 to
// 5, because tables of this size are read at id less one.
inline constexpr int kColourCount = 5;

/// The slot of its square that a piece takes.
enum class LayerType { Normal, Bottom, Top };

// A scoped enum does not turn into an int by itself, so the conversion is spelled out here.
constexpr int IdOf(BlockType type) { return static_cast<int>(type); }
// Does not check its argument: 80 gives a BlockType that matches no enumerator. Test numbers from
// outside before relying on the result.
constexpr BlockType TypeOf(int id) { return static_cast<BlockType>(id); }
// Lets an id be compared with a kind directly, as in `id == BlockType::bomb`. The language derives
// `!=` and the swapped order of operands from this one.
constexpr bool operator==(int id, BlockType type) { return id == IdOf(type); }

// Holds only while the colours stay next to each other, with red first and purple last. The coin
// (0) and wood (6) fall just outside, and redwood (25) is no colour here either.
constexpr bool IsColourId(int id) { return id >= IdOf(BlockType::red) && id <= IdOf(BlockType::purple); }
// True for 10 to 13: airplane, rocket, bomb and colorball. It goes by number, while
// `Block::IsSpecial` goes by the family of the kind, so a special piece added at the end of the
// list would be missed here.
constexpr bool IsSpecialId(int id) {
  return id >= IdOf(BlockType::airplane) && id <= IdOf(BlockType::colorball);
}

/// The enumerator's name; empty for a number that is none. `board/records/kind_names.cpp` spells them, beside
/// the level files that write them.
std::string_view NameOf(BlockType type);
// The result is optional because no number is free to mean "not found": zero is a kind of its own.
std::optional<BlockType> BlockTypeNamed(std::string_view name);

}  // namespace tilva
