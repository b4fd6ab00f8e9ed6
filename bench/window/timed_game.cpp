// The real game in its real window, with its frames run back to back and timed.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>

#include <SDL.h>

#include "app/command_line.h"
#include "app/start_game.h"
#include "bench/full_tank.h"
#include "bench/window/frame_meter.h"
#include "board/records/level_file.h"
#include "devtools/bot/bot.h"
#include "engine/core/scene.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"
#include "engine/ui/text_input.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "home/data/world_list.h"
#include "home/decoration/background_viewer.h"
#include "home/hub/hub.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/legacy_scene.h"
#include "platform/desktop/desktop_game.h"
#include "platform/store/sqlite_store.h"
#include "tools/editor/game_editor.h"
#include "tools/editor/level_folder.h"

namespace tilva {
namespace {

constexpr int kFishCount = 50;
/// What a scene left alone is given to come to rest before it is measured.
constexpr double kSettlingSeconds = 5;

double Seconds(clockid_t clock) {
  timespec time;
  clock_gettime(clock, &time);
  return time.tv_sec + time.tv_nsec / 1e9;
}

class TimedGame {
 public:
  TimedGame(SettingsStore& store, SceneType scene, HomeKind home = HomeKind::fish, bool team_mode = false)
      : TimedGame(store,
                  {.first_scene = std::string(SceneName(scene)), .home = home, .team_mode = team_mode}) {
    Transition::currentSceneType = scene;
  }

  TimedGame(SettingsStore& store, StartOptions options) : game_(store, windowSize) {
    RulesRandom() = Random(1);
    LooksRandom() = Random(2);
    options.debug = options.debug || debugMode;
    StartGame(options);
  }

  /// Every game of the run starts in debug mode, with its panel and the level's bar.
  static inline bool debugMode = false;
  static inline Vec2i windowSize{540, 960};

  /// `action` counts as work of the frame. Frames run back to back, as in a game that has fallen behind: each
  /// is made while the driver draws the one before.
  void Step(const std::function<void()>& action = nullptr) {
    Renderer& renderer = game_.window().renderer();
    meter_.BeginFrame();
    if (action) action();
    game_.window().TakeEvents();
    game_.engine().Step([&](const DrawList& list) {
      meter_.BeginRendering();
      renderer.Draw(list);
      meter_.EndRendering();
      meter_.BeginPresenting();
      renderer.PresentLater();
      meter_.EndPresenting();
    });
    const Vec2i window = renderer.PixelSize();
    meter_.EndFrame(renderer.painted_pixels() / (window.x * window.y));
  }

  /// A finger's drag from `from` to `to`, in the window's pixels from its top left corner, over `frames`
  /// frames.
  void Drag(Vec2 from, Vec2 to, int frames) {
    const auto push = [](Uint32 type, Vec2 at) {
      SDL_Event event{};
      event.type = type;
      if (type == SDL_MOUSEMOTION) {
        event.motion.x = static_cast<int>(at.x);
        event.motion.y = static_cast<int>(at.y);
        event.motion.state = SDL_BUTTON_LMASK;
      } else {
        event.button.x = static_cast<int>(at.x);
        event.button.y = static_cast<int>(at.y);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      }
      SDL_PushEvent(&event);
    };
    Step([&] { push(SDL_MOUSEBUTTONDOWN, from); });
    for (int frame = 1; frame <= frames; ++frame) {
      Step([&] { push(SDL_MOUSEMOTION, glm::mix(from, to, static_cast<float>(frame) / frames)); });
    }
    Step([&] { push(SDL_MOUSEBUTTONUP, to); });
  }

  void Run(double seconds) {
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) Step();
  }

  /// Runs the frame in which the scene loads.
  void Load(std::string_view name) {
    Step();
    meter_.BeginPresenting();
    game_.window().renderer().ShowPresented();
    meter_.EndPresenting();
    meter_.NoteShown();
    game_.window().SetVerticalSync(false);
    Report(fmt::format("loading {}", name));
  }

  void Report(std::string_view name) { meter_.Report(name); }

  /// As when the player turns to another window and leaves this one in sight.
  void LoseFocus() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
  }

  /// Leaves the scene alone in the game's own loop, paced as a player's game is, and reports how many cores
  /// the whole process keeps busy, the driver's threads included, and this thread alone.
  void ReportAtRest(std::string_view name, double seconds) {
    using Clock = std::chrono::steady_clock;
    game_.window().SetVerticalSync(true);
    const auto later = [](double seconds) {
      return Clock::now() +
             std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    };
    game_.RunUntil(later(kSettlingSeconds));
    const double wall = Seconds(CLOCK_MONOTONIC), processor = Seconds(CLOCK_PROCESS_CPUTIME_ID),
                 own = Seconds(CLOCK_THREAD_CPUTIME_ID);
    const std::int64_t first_frame = FrameNumber(),
                       first_drawn = game_.window().renderer().frames_handed_over();
    game_.RunUntil(later(seconds));
    const double elapsed = Seconds(CLOCK_MONOTONIC) - wall;
    fmt::print(R"({{"name": "{} at rest", "cores": {:.3f}, "own_cores": {:.3f}, "frames_a_second": {:.1f}, )"
               R"("drawn_a_second": {:.1f}}})"
               "\n",
               name, (Seconds(CLOCK_PROCESS_CPUTIME_ID) - processor) / elapsed,
               (Seconds(CLOCK_THREAD_CPUTIME_ID) - own) / elapsed, (FrameNumber() - first_frame) / elapsed,
               (game_.window().renderer().frames_handed_over() - first_drawn) / elapsed);
  }

 private:
  DesktopGame game_;
  FrameMeter meter_;
};

/// Each scene that `rest` can leave alone, as the timed runs above prepare it.
void TimeAtRest(SettingsStore& store, const std::string& scene, double seconds, bool unfocused) {
  std::optional<TimedGame> game;
  if (scene == "home") {
    game.emplace(store, SceneType::fishmap);
  } else if (scene == "level map") {
    store.SetInt(UserData::DB_PassLevel.key, 19995);
    game.emplace(store, SceneType::Scroll, HomeKind::map);
  } else if (scene == "hub") {
    store.SetString(UserData::DB_PhbName.key, "Mara");
    store.SetString(UserData::DB_PhbWorldData.key, std::string(kBuiltInWorldList));
    game.emplace(store, SceneType::HomeMap, HomeKind::hub);
  } else if (scene == "decoration") {
    store.SetInt(UserData::DB_PassLevel.key, 60);
    store.SetInt("tilvaquenbrol_Main_Guide_1", 1);
    game.emplace(store, SceneType::fishmap, HomeKind::hub, true);
  } else if (scene == "level") {
    game.emplace(store, SceneType::tilvamatch3);
    UserData::DB_SelectLevel.Set(150);
  } else {
    Fail("no scene {} to leave alone", scene);
  }
  game->Load(scene);
  if (unfocused) game->LoseFocus();
  game->ReportAtRest(unfocused ? scene + " without focus" : scene, seconds);
}

void TimeSplash(SettingsStore& store) {
  TimedGame game(store, SceneType::fishhome);
  game.Load("the splash");
}

void TimeHome(SettingsStore& store) {
  TimedGame game(store, SceneType::fishmap);
  game.Load("the home");
  game.Run(10);
  game.Report("home");
}

/// The home with the level map, as it eases from the first level to one near the top of the map.
void TimeLevelMap(SettingsStore& store) {
  store.SetInt(UserData::DB_PassLevel.key, 19995);
  store.SetInt("tilvaUI_Map_MoveLevel", 1);
  TimedGame game(store, SceneType::Scroll, HomeKind::map);
  game.Load("the level map");
  game.Run(3);
  game.Report("level map");
}

/// The tab hub, on its main page and on its world leaderboard, which it opens for the first time.
void TimeHub(SettingsStore& store) {
  store.SetString(UserData::DB_PhbName.key, "Mara");
  store.SetString(UserData::DB_PhbWorldData.key, std::string(kBuiltInWorldList));
  TimedGame game(store, SceneType::HomeMap, HomeKind::hub);
  game.Load("the hub");
  game.Run(3);
  game.Step([] { LevelSceneUI::instance->ChangePage(kHubWorldPage, false); });
  game.Run(4);
  game.Step([] { LevelSceneUI::instance->ChangePage(kHubMainPage, false); });
  game.Run(3);
  game.Report("hub");
}

/// The slider home with its decoration, and the viewer opened on a finished area's background.
void TimeDecoration(SettingsStore& store) {
  store.SetInt(UserData::DB_PassLevel.key, 60);
  store.SetInt("tilvaquenbrol_Main_Guide_1", 1);
  store.SetInt("tilvaBackground_Unlock", 2);
  store.SetInt("tilvaBackground_Unlock_Index", 6);
  TimedGame game(store, SceneType::fishmap, HomeKind::hub, true);
  game.Load("the decoration home");
  game.Run(4);
  game.Step([] { UI_Display_Background::viewer->Display(1); });
  game.Run(3);
  game.Step([] { UI_Display_Background::viewer->Close(); });
  game.Run(3);
  game.Report("decoration");
}

/// All panels if `names` is empty, each opened for a second, and then each again in the same order.
void TimePanels(SettingsStore& store, const std::vector<std::string>& names) {
  TimedGame game(store, SceneType::fishmap);
  game.Load("the home");
  for (const std::string_view opening : {"", " again"}) {
    for (const PanelKind& kind : std::vector(MyUiManager::Registered())) {
      if (!names.empty() && std::ranges::find(names, kind.name) == names.end()) continue;
      game.Step([&] { MyUiManager::OpenUI(kind.name); });
      game.Run(1);
      game.Report(fmt::format("{}{}", kind.name, opening));
      for (MyUIBase* panel : MyUiManager::ShownPanels()) MyUiManager::CloseUI(*panel);
    }
  }
}

/// One of the makers' map scenes, dragged a screen at a time away from its start and back, as its fish swim
/// and its lights play: up and down for the maps, across for the castle's pager.
void TimeMapScene(SettingsStore& store, const std::string& name) {
  constexpr int kDrags = 4;
  constexpr int kDragFrames = 12;
  store.SetInt(UserData::DB_PassLevel.key, 150);
  TimedGame game(store, {.first_scene = name});
  game.Load(fmt::format("the {}", name));
  game.Run(1);
  const Vec2 window(TimedGame::windowSize);
  const Vec2 away = name == "castle" ? Vec2{-0.6f, 0} : Vec2{0, 0.6f};
  for (const float way : {1.f, -1.f}) {
    for (int drag = 0; drag < kDrags; ++drag) {
      game.Drag(window * (Vec2{.5f, .5f} - way * away / 2.f), window * (Vec2{.5f, .5f} + way * away / 2.f),
                kDragFrames);
      game.Run(1);
    }
  }
  game.Report(name);
}

/// The level editor on a copy of the busiest shipped level: loading it, test play, and back to editing.
void TimeEditor(SettingsStore& store, const std::string& folder, int level) {
  const std::string levels = folder + "/levels";
  std::filesystem::create_directories(levels);
  TimedGame game(store, {.first_scene = "fishedit", .data_folder = folder, .editor_levels = levels});
  const std::optional<std::string> shipped =
      services().files.Read(fmt::format("{}/{}", kLevelFolder, LevelFileName(level)));
  if (!shipped) Fail("there is no level {}", level);
  level_folder::WriteFile(level_folder::PathOf(level), *shipped);
  game.Load("the editor");
  game.Run(1);
  game.Step([&] {
    GameEditor::gameEditor->setLevel->SetText(std::to_string(level));
    GameEditor::gameEditor->ApplyLevel();
  });
  game.Run(2);
  game.Step([] { GameEditor::gameEditor->Play(); });
  game.Run(4);
  game.Step([] { GameEditor::gameEditor->Stop(); });
  game.Run(2);
  game.Report("editor");
}

/// The older engine's scene on a packaged fixture, swapping its hints as soon as the board takes input, as a
/// player's drag would.
void TimeLegacy(SettingsStore& store, int fixture) {
  TimedGame game(store, {.first_scene = ""});
  legacy::LevelManager::SetLevel(fixture);
  LoadScene(std::string_view(legacy::kLegacySceneName));
  game.Load("the older board");
  constexpr int kMoves = 12;
  constexpr int kMostFrames = 60 * kFramesPerSecond;
  int moves = 0;
  for (int frame = 0; frame < kMostFrames && moves < kMoves; ++frame) {
    game.Step([&] {
      legacy::GameManager& manager = *legacy::TheLevel().gameManager;
      if (!manager.setupError.empty()) Fail("{}", manager.setupError);
      if (MyUiManager::GetUICount() > 0 || !manager.IsPlaying() || manager.wait || !manager.IsBoardQuiet() ||
          legacy::Ulti::gethaomiao() - manager.uptime < legacy::GameManager::kTouchPauseMs)
        return;
      Ref<legacy::Obj> first;
      Ref<legacy::Obj> second;
      std::vector<legacy::Obj*> highlight;
      if (!manager.FindHint(first, second, highlight)) return;
      // As a drag onto the partner does.
      if (!legacy::TheLevel().objGeneration->RuleChecker(*first, *second)) return;
      manager.jiaohuanstate = true;
      manager.ObjWait();
      ++moves;
    });
  }
  if (moves == 0) Fail("the older board took no swap on fixture {}", fixture);
  game.Run(1);
  game.Report("older board");
}

void TimeLevel(SettingsStore& store, int level) {
  TimedGame game(store, SceneType::tilvamatch3);
  UserData::DB_SelectLevel.Set(level);
  game.Load("the level");
  const Outcome outcome = Bot([&] { game.Step(); }).PlayLevel();
  if (!outcome.stuck.empty()) Fail("{}", outcome.stuck);
  game.Report(fmt::format("level {}", level));
}

}  // namespace
}  // namespace tilva

int main(int argc, char** argv) {
  using namespace tilva;

  std::string data_folder;
  int level = 0;
  std::vector<std::string> panel_names;
  CLI::App program("Times the game's frames in a window. bench/window/run starts it.", "tilva-timed-game");
  program.add_option("--data-dir", data_folder, "An empty folder for the store")->required();
  program.require_subcommand(1);
  const auto* splash = program.add_subcommand("splash", "The first frame");
  const auto* home = program.add_subcommand("home", "A full tank");
  const auto* level_map = program.add_subcommand("map", "The level map's eased scroll");
  const auto* hub = program.add_subcommand("hub", "The tab hub and its world leaderboard");
  const auto* decoration = program.add_subcommand("decoration", "The decorated home and its viewer");
  auto* panels =
      program.add_subcommand("panels", "Every panel's first opening, over the home, and then its second");
  panels->add_option("names", panel_names, "Only these panels");
  program.add_subcommand("level", "The bot plays a level")
      ->add_option("number", level)
      ->check(LevelNumber())
      ->required();
  std::string map_scene;
  program.add_subcommand("scene", "One of the map scenes")
      ->add_option("name", map_scene)
      ->check(CLI::IsMember({"fishlevelmap", "sagamap", "castle"}))
      ->required();
  int editor_level = 0;
  program.add_subcommand("editor", "The editor loads and test-plays a level")
      ->add_option("level", editor_level)
      ->check(LevelNumber())
      ->required();
  int fixture = 0;
  program.add_subcommand("legacy", "The older board plays a fixture")
      ->add_option("fixture", fixture)
      ->check(CLI::PositiveNumber)
      ->required();
  program.add_flag("--debug", TimedGame::debugMode, "Debug mode, with its panel and the level's bar");
  std::optional<Vec2i> size;
  AddSizeOption(program, size, "The window's size (default: 540x960)");
  std::string rest_scene;
  double rest_seconds = 5;
  auto* rest =
      program.add_subcommand("rest", "A scene left alone in the game's own loop: the cores it keeps busy");
  rest->add_option("scene", rest_scene)
      ->check(CLI::IsMember({"home", "level map", "hub", "decoration", "level"}))
      ->required();
  rest->add_option("--seconds", rest_seconds, "How long it is measured");
  bool unfocused = false;
  rest->add_flag("--unfocused", unfocused, "The window loses the keyboard's focus before it is left alone");

  return RunProgram(program, argc, argv, [&] {
    if (size) TimedGame::windowSize = *size;
    SqliteStore store(data_folder);
    FurnishTank(store, kFishCount);
    if (*splash) TimeSplash(store);
    if (*home) TimeHome(store);
    if (*level_map) TimeLevelMap(store);
    if (*hub) TimeHub(store);
    if (*decoration) TimeDecoration(store);
    if (*panels) TimePanels(store, panel_names);
    if (level > 0) TimeLevel(store, level);
    if (!map_scene.empty()) TimeMapScene(store, map_scene);
    if (editor_level > 0) TimeEditor(store, data_folder, editor_level);
    if (fixture > 0) TimeLegacy(store, fixture);
    if (*rest) TimeAtRest(store, rest_scene, rest_seconds, unfocused);
    return ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  });
}
