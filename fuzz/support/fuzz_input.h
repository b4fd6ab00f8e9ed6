#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tilva {

/// The bytes that libFuzzer hands a target, as the readers take them.
inline std::string_view AsBytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace tilva
