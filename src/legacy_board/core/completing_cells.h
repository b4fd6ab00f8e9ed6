#pragma once

// The cells around a cell that, all of one colour, would let a piece of that colour there complete a line of
// three or a square: the deal and the refill draw a colour that none of them shows.

#include <array>
#include <span>

namespace tilva::legacy {

struct CellOffset {
  int row;
  int col;
};

/// Three cells; a line of three names its middle cell twice.
using CompletingCells = std::array<CellOffset, 3>;

/// The lines first, then the squares that the refill looks at, then the two squares that only the deal
/// looks at.
inline constexpr std::array<CompletingCells, 10> kCompletingCells{{
    {{{1, 0}, {2, 0}, {1, 0}}},
    {{{-1, 0}, {-2, 0}, {-1, 0}}},
    {{{0, 1}, {0, 2}, {0, 1}}},
    {{{0, -1}, {0, -2}, {0, -1}}},
    {{{-1, 0}, {1, 0}, {-1, 0}}},
    {{{0, -1}, {0, 1}, {0, -1}}},
    {{{0, -1}, {-1, -1}, {-1, 0}}},
    {{{0, 1}, {1, 1}, {1, 0}}},
    {{{0, 1}, {-1, 1}, {-1, 0}}},
    {{{0, -1}, {1, -1}, {1, 0}}},
}};

/// What the deal of a level's board avoids.
inline constexpr std::span<const CompletingCells> kDealAvoids{kCompletingCells};
/// What a refill avoids when it does not mean to make a line.
inline constexpr std::span<const CompletingCells> kRefillAvoids{kCompletingCells.data(), 8};

}  // namespace tilva::legacy
