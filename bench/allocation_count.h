#pragma once

#include <cstdint>

namespace tilva {

/// How often this process has called `new`.
std::int64_t AllocationCount();

}  // namespace tilva
