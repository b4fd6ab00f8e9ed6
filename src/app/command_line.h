#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <optional>

#include "engine/core/math.h"

namespace tilva {

/// Adds `--size WxH`.
void AddSizeOption(CLI::App& program, std::optional<Vec2i>& size, const std::string& help);

/// The body of a `main`: reads the flags and gives the exit status of `run`. Bad flags and exceptions are
/// told in one line, and the status is then not zero.
int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& run);

}  // namespace tilva
