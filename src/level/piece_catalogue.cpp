/*
 * Gathers the colour and special kinds below and those from ElementKinds() into one ordered list,
 * then answers lookups by id from it. ArrangeCatalogue sorts everything by type, takes out the
 * kinds with a fixed place and puts them back at their index. The list is built on the first call
 * to PieceCatalogue and kept, so each index stays the same for the whole run. It holds pointers to
 * the rows, which must therefore outlive it.
 */
#include "level/piece_catalogue.h"

#include <algorithm>
#include <vector>

#include "board/pieces/basic_block.h"
#include "board/specials/skill_blocks.h"
#include "level/element_kinds.h"

namespace tilva {
namespace {

// A colour uses one picture both as the piece and as its goal icon.
constexpr PieceKind Colour(BlockType type, std::string_view art) {
  return {
      .type = type, .family = PieceFamily::kColour, .art = art, .goal_icon = art, .make = Make<BasicBlock>};
}

template <class T>
constexpr PieceKind Special(BlockType type, std::string_view art, int forms = 1) {
  return {.type = type, .family = PieceFamily::kSpecial, .art = art, .forms = forms, .make = Make<T>};
}

constexpr PieceKind kCoreKinds[] = {
    Colour(BlockType::red, "pieces/red_piece"),
    Colour(BlockType::green, "pieces/green_piece"),
    Colour(BlockType::blue, "pieces/blue_piece"),
    Colour(BlockType::yellow, "pieces/yellow_piece"),
    Colour(BlockType::purple, "pieces/purple_piece"),
    Special<AirplaneBlocks>(BlockType::airplane, "pieces/propeller"),
    Special<RocketBlock>(BlockType::rocket, "pieces/rocket", 2),
    Special<BombBlock>(BlockType::bomb, "pieces/bomb"),
    Special<ColorBallBlock>(BlockType::colorball, "pieces/colour_ball"),
};

// Lets the assertion below stop the build when a colour or special id lacks its single row.
constexpr bool IsCoreKind(BlockType type) { return IsColourId(IdOf(type)) || IsSpecialId(IdOf(type)); }
static_assert(OneRowEach(kCoreKinds, IsCoreKind), "the colours and the specials have one row each here");

/// The kinds whose place is fixed, by rising index. The others fill the gaps in the order of their ids.
constexpr std::pair<BlockType, int> kFixedPlaces[] = {
    {BlockType::red, 0},        {BlockType::green, 1},    {BlockType::blue, 2},    {BlockType::yellow, 3},
    {BlockType::purple, 4},     {BlockType::airplane, 7}, {BlockType::rocket, 8},  {BlockType::bomb, 9},
    {BlockType::colorball, 10}, {BlockType::ice, 30},     {BlockType::nianye, 69},
};

std::vector<const PieceKind*> ArrangeCatalogue() {
  std::vector<const PieceKind*> all;
  for (const PieceKind& kind : kCoreKinds) all.push_back(&kind);
  for (const PieceKind& kind : ElementKinds()) all.push_back(&kind);
  std::ranges::stable_sort(all, {}, &PieceKind::type);

  // The kinds without a fixed place, still in order of id, since erasing keeps the order.
  std::vector<const PieceKind*> catalogue = all;
  std::erase_if(catalogue, [](const PieceKind* kind) {
    return std::ranges::count(kFixedPlaces, kind->type, &std::pair<BlockType, int>::first) > 0;
  });
  // Inserting by rising index keeps the earlier places right, because each insertion shifts just
  // what lies behind it. Purple goes to 4, two unfixed kinds then hold 5 and 6, and the airplane
  // goes to 7.
  for (const auto& [type, place] : kFixedPlaces) {
    const auto kind = std::ranges::find(all, type, &PieceKind::type);
    // A place beyond the end is cut to the end: with 40 kinds in the list, place 69 would become
    // 40.
    if (kind != all.end())
      catalogue.insert(catalogue.begin() + std::min<size_t>(place, catalogue.size()), *kind);
  }
  return catalogue;
}

}  // namespace

std::span<const PieceKind* const> PieceCatalogue() {
  static const std::vector<const PieceKind*> catalogue = ArrangeCatalogue();
  return catalogue;
}

const PieceKind* FindKind(int id) {
  const auto catalogue = PieceCatalogue();
  const auto found = std::ranges::find(catalogue, id, &PieceKind::id);
  return found != catalogue.end() ? *found : nullptr;
}

}  // namespace tilva
