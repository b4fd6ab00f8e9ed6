#pragma once

#include <string>

#include "engine/services/wall_clock.h"

namespace tilva {

/// A clock that stands at a time such as "2027-03-02T10:00:00+01:00", in that zone. Any other form throws.
ManualClock ClockAt(const std::string& iso_time);

}  // namespace tilva
