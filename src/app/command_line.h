#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "app/run_program.h"
#include "engine/core/math.h"

namespace tilva {

/// Adds `--size WxH`.
void AddSizeOption(CLI::App& program, std::optional<Vec2i>& size, const std::string& help);

}  // namespace tilva
