#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <optional>

#include "app/start_game.h"
#include "engine/core/math.h"

namespace tilva {

/// Adds `--size WxH`.
void AddSizeOption(CLI::App& program, std::optional<Vec2i>& size, const std::string& help);

/// Adds the makers' `--home KIND` and `--team-mode`, and gives back the options that they add.
std::vector<CLI::Option*> AddHomeOptions(CLI::App& program, StartOptions& options);

/// The body of a `main`: reads the flags and gives the exit status of `run`. Bad flags and exceptions are
/// told in one line, and the status is then not zero.
int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& run);

}  // namespace tilva
