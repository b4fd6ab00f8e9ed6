#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tilva {

class ChestTable;

/// One of the three rewards of an opened chest.
struct ChestPrize {
  int type;
  int count;
  std::string name;
};

/// What fills a chest, and what is in it.
struct Chest {
  bool IsFull() const { return count() >= target(); }
  /// One reward for each position of its table, drawn by weight. Throws for a position without any.
  std::vector<ChestPrize> Draw() const;

  /// In content/animation/.
  std::string_view rig;
  /// Of the video that opens it a second time.
  std::string_view placement;
  const ChestTable& (*table)();
  int (*count)();
  int (*target)();
  /// It has been opened.
  void (*empty)();
};

extern const Chest kKeyChest;
extern const Chest kLevelChest;
extern const Chest kStarChest;

/// No level chest follows that of the highest level of the map.
bool IsLastLevelChestTaken();

}  // namespace tilva
