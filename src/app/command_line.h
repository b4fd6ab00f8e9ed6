#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/run_program.h"
#include "app/start_game.h"
#include "engine/core/math.h"

namespace tilva {

/// Adds `--size WxH`.
void AddSizeOption(CLI::App& program, std::optional<Vec2i>& size, const std::string& help);

/// Adds the makers' `--home KIND` and `--team-mode`, and gives back the options that they add.
std::vector<CLI::Option*> AddHomeOptions(CLI::App& program, StartOptions& options);

/// Adds an option `name` that takes a seed: a whole number from 0 to the largest of 64 bits, in digits.
CLI::Option* AddSeedOption(CLI::App& program, const std::string& name, std::uint64_t& seed,
                           const std::string& help);

/// Takes the number of a level that comes with the game.
CLI::Validator LevelNumber();

/// Adds `--scene NAME`, which takes one of the game's scenes or of `more`.
CLI::Option* AddSceneOption(CLI::App& program, std::string& scene, const std::vector<std::string>& more = {});

}  // namespace tilva
