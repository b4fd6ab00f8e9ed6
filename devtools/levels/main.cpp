/*
 * Reads the command line of the level tool and hands over to either the generator or the checker.
 * Both subcommands fill the same range of levels, which is harmless because exactly one of them
 * must be given. The work sits in a callback, since the options hold their values only after
 * parsing.
 */
#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "devtools/levels/check.h"
#include "devtools/levels/generate.h"
#include "engine/core/errors.h"
#include "level/load_level.h"

int main(int argc, char** argv) {
  using namespace tilva;
  CLI::App program("Makes Tilva's levels, and checks them by letting the bot play.", "tilva-levels");
  program.require_subcommand(1);
  CLI::App& generate = *program.add_subcommand("generate", "Writes level sources from a seed");
  CLI::App& check = *program.add_subcommand("check", "Validates the packaged levels and plays them");

  CheckOptions options{.first = 1, .last = kLastLevelFile};
  for (CLI::App* command : {&generate, &check}) {
    // Both numbers are positional and optional, so `generate 40` goes from level 40 to the last
    // one.
    command->add_option("first", options.first, "The first level")->check(LevelNumber());
    command->add_option("last", options.last, "The last level")->check(LevelNumber());
  }
  std::string content = "content";
  std::uint64_t seed = 1;
  generate.add_option("--content", content, "The folder of the sources")->capture_default_str();
  AddSeedOption(generate, "--seed", seed, "Another seed makes other levels (default: 1)");
  check.add_option("--seeds", options.seeds, "Games a level")
      ->check(CLI::Range(1, 100'000))
      ->capture_default_str();
  AddSeedOption(check, "--first-seed", options.first_seed, "The seed of the first game (default: 1)");
  check.add_option("--plot", options.plot, "Draws the win rates into this SVG file");

  return RunProgram(program, argc, argv, [&] {
    // This compares two options, so it has to wait until both are parsed.
    if (options.last < options.first) Fail("the last level comes before the first");
    // A subcommand converts to true if it was given on the command line.
    if (check) return CheckLevels(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    GenerateLevels(content, options.first, options.last, seed);
    return EXIT_SUCCESS;
  });
}
