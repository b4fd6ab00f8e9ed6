/*
 * Reads the game clock as a double and joins the neighbours on both sides of a piece into one
 * line.
 */
#include "legacy_board/geometry/ulti.h"

#include "engine/services/services.h"
#include "engine/services/wall_clock.h"

namespace tilva::legacy::Ulti {

double gethaomiao() { return static_cast<double>(services().clock.UtcMilliseconds()); }

std::vector<Obj*> ListPlus(const std::vector<Obj*>& first, const std::vector<Obj*>& second, Obj* bonus) {
  // For `first` {2, 1}, bonus 3 and `second` {4, 5}, the line is 1, 2, 3, 4, 5.
  std::vector<Obj*> line(first.rbegin(), first.rend());
  if (bonus != nullptr) line.push_back(bonus);
  line.insert(line.end(), second.begin(), second.end());
  return line;
}

}  // namespace tilva::legacy::Ulti
