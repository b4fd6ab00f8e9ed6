#include <fmt/format.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "board/records/level_file.h"
#include "devtools/bot/bot.h"
#include "devtools/drive/board_detail.h"
#include "devtools/drive/commands.h"
#include "devtools/drive/headless_game.h"
#include "devtools/endurance/trials.h"
#include "devtools/levels/workers.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/services/packaged_files.h"
#include "engine/services/services.h"
#include "engine/time/random.h"
#include "engine/ui/text_input.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "tools/editor/editor_log.h"
#include "tools/editor/editor_scene.h"
#include "tools/editor/game_editor.h"

namespace tilva {
namespace {

constexpr std::uint64_t kSeeds[] = {1, 2, 3};
/// The editor's own word for a file that it has written.
constexpr std::string_view kSaved = "保存成功";
constexpr Vec2i kWideScreen{1920, 1080};

/// A folder for this process that goes with it: the saved levels lie in its level folder, where the game
/// looks before the packaged files.
const std::filesystem::path& SavedContent() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tilva-editor-XXXXXX").string();
    if (!mkdtemp(pattern.data())) Fail("cannot make a temporary folder");
    std::filesystem::create_directories(std::filesystem::path(pattern) / kLevelFolder);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(SavedContent(), ignored);
    });
    return std::filesystem::path(pattern);
  }();
  return folder;
}

std::string ShippedFile(int number) {
  const std::string path = fmt::format("{}/{}", kLevelFolder, LevelFileName(number));
  std::optional<std::string> bytes = services().files.Read(path);
  if (!bytes) Fail("{} is not packaged", path);
  return *std::move(bytes);
}

/// Runs a line of the drive, which must succeed.
void Do(HeadlessGame& game, const std::string& line) {
  const nlohmann::ordered_json answer = RunCommand(game, line);
  if (!answer.at("ok")) Fail("{}: {}", line, answer.at("error").get<std::string>());
}

/// Puts the shipped file into the editor's folder, and has the editor load and save it with its own
/// buttons, as a maker would.
void SaveThroughEditor(int number) {
  const std::filesystem::path folder = SavedContent() / kLevelFolder;
  static HeadlessGame& editor = *new HeadlessGame(
      {.start = {.first_scene = kEditorScene, .editor_levels = folder.string()}, .size = kWideScreen});
  // The editor tells much as it starts; only what went wrong matters here.
  editor.after_frame = [] { SetLogLevel(LogLevel::kWarning); };
  editor.Boot();
  std::ofstream(folder / LevelFileName(number), std::ios::binary) << ShippedFile(number);
  const std::string lines[] = {"press setLevel",
                               "key End",
                               "key Backspace",
                               "key Backspace",
                               "key Backspace",
                               "key Backspace",
                               fmt::format("type {}", number),
                               "key Enter",
                               "press ApplyLevel",
                               "wait 0.3"};
  for (const std::string& line : lines) Do(editor, line);
  if (GameEditor::gameEditor->level != number)
    Fail("the editor shows level {}", GameEditor::gameEditor->level);
  Editor_Logs::editor_Logs->TakeNews();
  Do(editor, "press SaveClick");
  Do(editor, "wait 0.3");
  const std::vector<std::string> log = Editor_Logs::editor_Logs->TakeNews();
  if (std::ranges::count(log, kSaved) == 0) Fail("the editor did not save: {}", fmt::join(log, "; "));
  if (ErrorCount() > 0) Fail("{}", TakeErrors().front());
  // One game runs at a time.
  editor.Restart();
}

/// The board, its goals and moves once the level has settled after loading, and how the bot then did.
struct Played {
  std::string board;
  Outcome outcome;
};

Played Play(HeadlessGame& game, int number, std::uint64_t seed) {
  game.Restart();
  game.store().RemoveAll();
  game.Boot();
  SetLogLevel(LogLevel::kWarning);
  RulesRandom() = Random(seed);
  UserData::DB_PassLevel.Set(number);
  UserData::DB_SelectLevel.Set(number);
  LoadScene(SceneType::tilvamatch3);
  game.Step();
  Bot bot([&game] { game.Step(); });
  Played played;
  if (!bot.Settle()) played.outcome.stuck = "the level does not settle";
  if (const std::optional<BoardDetail> board = DetailOfBoardInPlay()) played.board = ToJson(*board).dump();
  if (played.outcome.stuck.empty()) played.outcome = bot.PlayLevel();
  if (ErrorCount() > 0) played.outcome.stuck = TakeErrors().front();
  game.Restart();
  return played;
}

std::string Describe(const Outcome& outcome) {
  return !outcome.stuck.empty()
             ? fmt::format("stuck: {}", outcome.stuck)
             : fmt::format("{} after {} moves", outcome.won ? "won" : "lost", outcome.moves_spent);
}

/// Nothing when the saved file plays as the shipped one; else how they differ. The wins of the shipped file
/// follow, after a line feed.
std::string CompareLevel(int number) {
  // The machines, with their fonts, are dear; only the games on them are new each time.
  static HeadlessGame& shipped = *new HeadlessGame({.start = {.first_scene = ""}});
  static HeadlessGame& saved =
      *new HeadlessGame({.start = {.first_scene = ""}, .content_folder = SavedContent().string()});
  std::string fault;
  int wins = 0;
  try {
    SaveThroughEditor(number);
    for (const std::uint64_t seed : kSeeds) {
      const Played before = Play(shipped, number, seed), after = Play(saved, number, seed);
      wins += before.outcome.won;
      if (before.board.empty()) {
        fault = fmt::format("seed {}: the shipped file shows no board", seed);
      } else if (after.board != before.board) {
        fault = fmt::format("seed {}: the board, goals or moves differ after loading", seed);
      } else if (Describe(after.outcome) != Describe(before.outcome)) {
        fault = fmt::format("seed {}: shipped {}, saved {}", seed, Describe(before.outcome),
                            Describe(after.outcome));
      } else if (!before.outcome.stuck.empty()) {
        fault = fmt::format("seed {}: {}", seed, Describe(before.outcome));
      }
      if (!fault.empty()) break;
    }
  } catch (const std::exception& error) {
    fault = error.what();
    TakeErrors();
  }
  return fmt::format("{}\n{}", fault, wins);
}

}  // namespace

bool RunEditorLevels(int first, int last) {
  if (first > last) {
    fmt::print("there are no levels from {} to {}\n", first, last);
    return false;
  }
  int faults = 0, wins = 0;
  for (const auto& [number, result] : RunOnEveryCore(first, last, CompareLevel)) {
    const size_t line_end = result.find('\n');
    wins += std::stoi(result.substr(line_end + 1));
    if (line_end == 0) continue;
    ++faults;
    fmt::print("level {}: {}\n", number, result.substr(0, line_end));
  }
  const int levels = last - first + 1;
  fmt::print("{} levels loaded and saved in the editor, {} games each way; the shipped files won {} of {}\n",
             levels, std::size(kSeeds), wins, levels * std::size(kSeeds));
  fmt::print("{} levels that play otherwise when saved\n", faults);
  return faults == 0;
}

}  // namespace tilva
