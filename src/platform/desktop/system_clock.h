#pragma once

#include "engine/services/wall_clock.h"

namespace tilva {

/// The machine's own clock and time zone.
class SystemClock final : public WallClock {
 public:
  std::int64_t UtcMilliseconds() const override;
  int ZoneOffsetSeconds() const override;
};

}  // namespace tilva
