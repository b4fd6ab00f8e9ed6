/*
 * Builds skill ids from a prefix, the millisecond clock and a random number below 100.
 */
#include "legacy_board/core/specials.h"

#include <fmt/format.h>

#include "legacy_board/geometry/ulti.h"

namespace tilva::legacy {

std::string Specials::NewSkillId(std::string_view prefix) {
  return fmt::format("{}{}-{}", prefix, static_cast<long long>(Ulti::gethaomiao()), Ulti::RandomInt(10, 100));
}

}  // namespace tilva::legacy
