/*
 * Turns the command line into one endurance trial and that trial's verdict into the exit status.
 * Each subcommand writes its numbers into local variables of main, and several share `first` or
 * `start`, which cannot clash because exactly one subcommand may be given. The callback at the end
 * then asks which command was parsed and hands its numbers to the matching trial.
 */
#include <CLI/CLI.hpp>
#include <algorithm>

#include "app/command_line.h"
#include "devtools/endurance/trials.h"
#include "level/load_level.h"

int main(int argc, char** argv) {
  using namespace tilva;
  CLI::App program("Treats the whole game roughly, for a long time, and tells what gives way.",
                   "tilva-endurance");
  // Exactly one: the chain of choices below ends in the damaged stores without asking for that
  // command, so no command at all would run them.
  program.require_subcommand(1);
  // A name without dashes becomes a positional argument, one with dashes an option. The default
  // shown in the help is the variable's value at this call, so the variable must be set before.
  // The range also keeps the sums below within an int: at most 100,000,000 + 100,000,000.
  const auto add_number = [](CLI::App& command, const char* name, int& number, const char* help) {
    command.add_option(name, number, help)->check(CLI::Range(1, 100'000'000))->capture_default_str();
  };
  int first = 1, last_level = kLastLevelFile, games = 1000, actions = 1000, levels = 200, deaths = 200,
      files = 10'000, stores = 10'000, saved_games = 130, seeds = 200;

  CLI::App& monkey = *program.add_subcommand("monkey", "Taps, drags, moves the clock and restarts at random");
  add_number(monkey, "games", games, "How many games");
  add_number(monkey, "--first", first, "The number of the first game");
  add_number(monkey, "--actions", actions, "Actions a game");
  bool trace = false;
  monkey.add_flag("--trace", trace, "Describes the screen after every action");
  StartOptions start;
  // Kept to learn whether any home option was given; if none was, the monkeys roam and each game
  // picks its own home. `--debug` is added apart from these, so it does not stop the roaming.
  const std::vector<CLI::Option*> home_options = AddHomeOptions(monkey, start);
  monkey.add_flag("--debug", start.debug, "Every game in debug mode, with its tools and the editor");
  CLI::App& journey = *program.add_subcommand("journey", "Plays from an empty store and watches the memory");
  add_number(journey, "levels", levels, "The last level");
  AddHomeOptions(journey, start);
  CLI::App& kills =
      *program.add_subcommand("kills", "Kills the game at random instants and counts its rewards");
  add_number(kills, "times", deaths, "How often");
  bool linked = false;
  kills.add_flag("--linked", linked, "With progress.sqlite a link to a file in another folder");
  CLI::App& damage = *program.add_subcommand("damage", "Loads and plays damaged level files");
  add_number(damage, "files", files, "How many files");
  add_number(damage, "--first", first, "The number of the first file");
  CLI::App& damage_store =
      *program.add_subcommand("damage-store", "Starts games on saved games that are damaged in every way");
  add_number(damage_store, "files", stores, "How many saved games");
  add_number(damage_store, "--first", first, "The number of the first");
  CLI::App& damage_saved_game =
      *program.add_subcommand("damage-saved-game",
                              "Starts games on a player's saved game damaged in each way, from random bytes "
                              "to a folder in its place");
  add_number(damage_saved_game, "games", saved_games, "How many damaged games, the ways taking turns");
  add_number(damage_saved_game, "--first", first, "The number of the first");

  CLI::App& editor_levels = *program.add_subcommand(
      "editor-levels", "The editor loads and saves each level, and the saved file plays as the shipped one");
  // A last level, not a count: `20 --first 5` covers levels 5 to 20 here, while the same arguments
  // to `damage` cover files 5 to 24.
  add_number(editor_levels, "last", last_level, "The last level");
  add_number(editor_levels, "--first", first, "The first level");
  CLI::App& legacy = *program.add_subcommand(
      "legacy",
      "Plays every old-format level on the older board to its end, and looks at it after every move");
  add_number(legacy, "seeds", seeds, "How many games of each level");
  add_number(legacy, "--first", first, "The first seed");

  // The variables are captured by reference and read only when the callback runs, since before
  // parsing they hold just the defaults.
  return RunProgram(program, argc, argv, [&] {
    const bool well = monkey              ? RunMonkeys(first, first + games - 1, actions, trace, start,
                                                       std::ranges::none_of(home_options, &CLI::Option::count))
                      : journey           ? RunJourney(levels, start)
                      : kills             ? RunKills(deaths, linked)
                      : damage            ? RunDamagedLevels(first, first + files - 1)
                      : editor_levels     ? RunEditorLevels(first, last_level)
                      : legacy            ? RunLegacySoak(first, first + seeds - 1)
                      : damage_saved_game ? RunDamagedSavedGames(first, first + saved_games - 1)
                                          : RunDamagedStores(first, first + stores - 1);
    return well ? EXIT_SUCCESS : EXIT_FAILURE;
  });
}
