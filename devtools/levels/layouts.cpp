/*
 * Turns drawn text into boards with zones, and cuts zones into the shapes that pieces need. The
 * text is split into blocks of layouts side by side, and each picture is then checked and flipped,
 * so that row 0 is the bottom one. Squares enter a zone row by row from there, and the tiling
 * relies on that order.
 */
#include "devtools/levels/layouts.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>

#include "board/grid/cell_matrix.h"
#include "engine/core/errors.h"

namespace tilva {
namespace {

// Rows come from the top down, as drawn. Letters from a to z mark zones; other signs except # and
// ~ are plain squares.
Layout MakeLayout(const std::string& name, const std::vector<std::string>& rows) {
  const Vec2i size(rows.empty() ? 0 : rows.front().size(), rows.size());
  const auto is_whole = [&size](const std::string& row) { return std::ssize(row) == size.x; };
  // No rows at all give a width of 0, so an empty picture fails here too.
  if (size.x < 1 || size.x > kMaxColumns || size.y > kMaxRows || !std::ranges::all_of(rows, is_whole)) {
    Fail("the layout {} is not a rectangle that fits the board", name);
  }
  // With 3 rows, y = 0 reads the last row and y = 3 is above the board, which counts as a hole.
  const auto sign = [&](int x, int y) { return y < size.y ? rows[size.y - 1 - y][x] : '#'; };
  // Looks up past squares that are fallen through. If a hole or the top edge comes next, nothing
  // can drop in from above, and the square has to be a generator.
  const auto is_fed = [&](int x, int y) {
    while (sign(x, ++y) == '~') continue;
    return sign(x, y) != '#';
  };

  Layout layout{.name = name,
                .board = {.x = size.x, .y = size.y, .cellDatas = Grid<CellData>(size.x, size.y)}};
  std::map<char, Zone> zones;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const char drawn = sign(x, y);
      layout.board.cellDatas.at(x, y).type = drawn == '#'   ? CellData::kHole
                                             : drawn == '~' ? CellData::kPassThrough
                                             : is_fed(x, y) ? CellData::kNormal
                                                            : CellData::kGenerator;
      if (drawn >= 'a' && drawn <= 'z') zones[drawn].Add({x, y});
    }
  }
  // The map sorts by letter, so zone a comes before zone b wherever they are drawn. Separate parts
  // with one letter stay one zone.
  for (const auto& [letter, zone] : zones) layout.zones.push_back(zone);
  return layout;
}

std::vector<std::string> WordsOf(const std::string& line) {
  std::istringstream words(line.substr(0, line.find("//")));
  return {std::istream_iterator<std::string>(words), {}};
}

}  // namespace

bool Zone::Has(Vec2i square) const { return std::ranges::count(squares_, square) > 0; }

std::vector<Vec2i> Zone::Tiling(Vec2i size) const {
  std::vector<Vec2i> corners;
  Zone covered;
  // Going up row by row, the first uncovered square can only be the bottom left corner of its box,
  // so no other placing needs trying. For boxes of 2 by 2, a zone of 4 by 2 gives the corners (0,
  // 0) and (2, 0), while one of 3 by 2 fails at x = 3.
  for (const Vec2i& corner : squares_) {
    if (covered.Has(corner)) continue;
    for (int index = 0; index < size.x * size.y; ++index) {
      const Vec2i square = corner + Vec2i{index % size.x, index / size.x};
      if (!Has(square) || covered.Has(square)) return {};
      covered.Add(square);
    }
    corners.push_back(corner);
  }
  return corners;
}

std::vector<std::vector<Vec2i>> Zone::Runs(Vec2i step) const {
  std::vector<std::vector<Vec2i>> runs;
  for (const Vec2i& start : squares_) {
    // A run begins only where the square before it is outside the zone. Squares at x = 0, 1 and 3
    // of a row give runs of 2 and 1.
    if (Has(start - step)) continue;
    runs.emplace_back();
    for (Vec2i square = start; Has(square); square += step) runs.back().push_back(square);
  }
  return runs;
}

std::vector<Zone> Zone::Patches() const {
  std::vector<Zone> patches;
  for (const Vec2i& start : squares_) {
    if (std::ranges::any_of(patches, [&](const Zone& patch) { return patch.Has(start); })) continue;
    Zone& patch = patches.emplace_back();
    patch.Add(start);
    // The patch is its own queue: squares added here raise its size and are visited in turn.
    for (int index = 0; index < patch.size(); ++index) {
      for (const Vec2i& offset : step::kNeighbours) {
        const Vec2i square = patch.squares_[index] + offset;
        if (Has(square) && !patch.Has(square)) patch.Add(square);
      }
    }
  }
  return patches;
}

std::vector<Layout> ParseLayouts(const std::string& text) {
  std::vector<Layout> layouts;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> names = WordsOf(line);
    // Blank and comment lines are skipped between blocks only. Inside a block an empty line ends
    // it, and a line with just a comment fails as a missing row.
    if (names.empty()) continue;
    std::vector<std::vector<std::string>> pictures(names.size());
    while (std::getline(lines, line) && !line.empty()) {
      const std::vector<std::string> rows = WordsOf(line);
      if (rows.size() != names.size()) Fail("a row is missing beside the layout {}", names.front());
      for (std::size_t index = 0; index < rows.size(); ++index) pictures[index].push_back(rows[index]);
    }
    for (std::size_t index = 0; index < names.size(); ++index)
      layouts.push_back(MakeLayout(names[index], pictures[index]));
  }
  return layouts;
}

bool IsPlayable(const LevelData& level, Vec2i square) {
  // The bounds come first, as the square is read after them. The comparison needs the playable
  // types to stand no later than `kGenerator` in their enum, and the others after it.
  return Contains(level.cellDatas, square.x, square.y) &&
         level.cellDatas.at(square.x, square.y).type <= CellData::kGenerator;
}

}  // namespace tilva
