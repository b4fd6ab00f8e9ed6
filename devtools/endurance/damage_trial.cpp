/*
 * Plays levels whose files were damaged and counts how they end. RunDamagedLevels spreads the
 * numbers over the cores, and PlayDamagedLevel gives back a text for each that is sorted into
 * notice, playable or fault. The number alone chooses the level, the damage and the game's seed,
 * so a reported number can be run again by itself.
 */
#include <fmt/format.h>

#include <filesystem>

#include "board/developer.h"
#include "board/records/level_file.h"
#include "devtools/bot/bot.h"
#include "devtools/drive/headless_game.h"
#include "devtools/drive/screen_contents.h"
#include "devtools/endurance/player.h"
#include "devtools/endurance/trials.h"
#include "devtools/levels/workers.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/services/packaged_files.h"
#include "engine/time/random.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "level/load_level.h"
#include "tests/support/mutations.h"
#include "tests/support/temporary_folder.h"

namespace tilva {
namespace {

// Both the results that are compared and the words of the summary. Any other text counts as a
// fault.
constexpr char kNotice[] = "ended in the notice", kPlayable[] = "were playable";
/// A damaged level may have millions.
constexpr int kMovesPlayed = 10;

// The notice has to be the only panel shown.
bool ShowsNotice() { return PanelNames() == std::vector<std::string>{"BrokenLevelPanel"}; }

/// `kNotice`, `kPlayable` or the fault.
std::string PlayDamagedLevel(int number) {
  // Declared before the game so that it outlives it: the game reads its content from this folder.
  const TemporaryFolder content;
  HeadlessGame game({.start = {.first_scene = ""},
                     .seed = static_cast<std::uint64_t>(number),
                     .content_folder = content.path()});
  game.Boot();
  // The game warns of every damaged file.
  SetLogLevel(LogLevel::kError);

  // Wraps round to stay within the level files: if the last were 100, number 99 would give level
  // 100 and number 100 level 1.
  const int level = 1 + number % kLastLevelFile;
  const std::string path = fmt::format("{}/{}", kLevelFolder, LevelFileName(level));
  std::filesystem::create_directory(content / std::string(kLevelFolder));
  // The read comes before the write and so still finds the shipped bytes at this path.
  content.Write(path, Mutated(services().files.Read(path).value(), number));

  UserData::DB_PassLevel.Set(level);
  UserData::DB_SelectLevel.Set(level);
  LoadScene(SceneType::tilvamatch3);
  game.Step(2);
  std::string fault;
  if (!ShowsNotice()) fault = Bot([&game] { game.Step(); }).PlayLevel(kMovesPlayed).stuck;
  // Errors come first: they replace what the bot reported, and a level that shows the notice but
  // also raised an error is a fault.
  if (ErrorCount() > 0) {
    fault = TakeErrors().front();
  } else if (ShowsNotice()) {
    return kNotice;
  }
  return fault.empty() ? kPlayable : fmt::format("level {}: {:.500}", level, fault);
}

}  // namespace

bool RunDamagedLevels(int first, int last) {
  int notices = 0, playable = 0, faults = 0;
  for (const auto& [number, result] : RunOnEveryCore(first, last, PlayDamagedLevel)) {
    if (result == kNotice) {
      ++notices;
    } else if (result == kPlayable) {
      ++playable;
    } else {
      ++faults;
      fmt::print("file {}, {}\n", number, result);
    }
  }
  fmt::print("{} files {}, {} {}, {} showed a fault\n", notices, kNotice, playable, kPlayable, faults);
  return faults == 0;
}

}  // namespace tilva
