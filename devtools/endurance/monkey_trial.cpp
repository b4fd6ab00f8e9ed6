#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <utility>

#include "board/developer.h"
#include "board/ending/complete_or_failure.h"
#include "board/goals/collection_node.h"
#include "devtools/drive/headless_game.h"
#include "devtools/drive/screen_contents.h"
#include "devtools/endurance/holdings.h"
#include "devtools/endurance/monkey.h"
#include "devtools/endurance/player.h"
#include "devtools/endurance/trials.h"
#include "devtools/levels/workers.h"
#include "effects/tutorials/level_guide.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "home/star_map/star_maps.h"
#include "level/load_level.h"
#include "tools/editor/editor_scene.h"

namespace tilva {
namespace {

constexpr int kActionsBetweenWaysHome = 250;
constexpr const char* kLanguages[] = {"English", "German", "Japanese", "Arabic"};
constexpr Vec2i kWindows[] = {{1080, 1920}, {1080, 2400}, {1920, 1080}};
/// The home and the levels bring most of what is new before this level.
constexpr int kEarlyLevels = 45;
/// The share of roaming games that are played in debug mode.
constexpr float kMakersGames = .25f;
/// The scenes that a run means to reach, besides the makers' own scenes.
constexpr std::string_view kPlayersScenes[] = {"fishhome", "fishmap", "HomeMap", "Scroll", "tilvamatch3"};

/// A roaming game picks its home, the team pages and debug mode; the players' fish tank comes most often.
StartOptions AnyStart(Random& random, StartOptions start) {
  constexpr HomeKind kHomes[] = {HomeKind::fish, HomeKind::fish, HomeKind::map, HomeKind::hub};
  start.home = random.Pick(kHomes);
  start.team_mode = start.home != HomeKind::fish && random.Chance(.5f);
  start.debug = start.debug || random.Chance(kMakersGames);
  return start;
}

HeadlessOptions AnyMachine(Random& random, int number, const StartOptions& start, bool roam) {
  return {
      .start = roam ? AnyStart(random, start) : start,
      .seed = static_cast<std::uint64_t>(number),
      .clock = ManualClock(
          {.year = 2027, .month = random.Int(1, 13), .day = random.Int(1, 29), .hour = random.Int(0, 24)}),
      .language = random.Pick(kLanguages),
      .size = random.Pick(kWindows),
      .drawing = random.Chance(.1f)};
}

/// A new player, or one who has come some way, rich or poor.
void StoreAnyProgress(SettingsStore& store, Random& random) {
  using namespace UserData;
  if (random.Chance(.1f)) return;
  const int level = random.Int(2, random.Chance(.5f) ? kEarlyLevels : kLastLevelFile + 50);
  store.SetInt("tilvafishgame", 1);
  store.SetInt(DB_PassLevel.key, level);
  store.SetInt(DB_SelectLevel.key, level - 1);
  store.SetInt(DB_Coin.key, random.Chance(.5f) ? random.Int(0, 1000) : 50'000);
  store.SetInt(DB_NewStar.key, random.Int(0, level));
  store.SetInt(DB_QelStarBoxCount.key, random.Int(0, 2 * kStarChestStars));
  store.SetInt(DB_QelLevelBoxNumber.key, random.Int(0, 11));
  store.SetInt(DB_FishCoin.key, random.Int(0, 5000));
  store.SetInt(DB_ZhouMoKey.key, random.Int(0, 30));
  store.SetInt(DB_PlayPropsSkill_OpenState.key, level > GetPlayPropsOpenLevel());
  for (int booster = 0; booster < 5; ++booster) {
    store.SetInt(fmt::format("tilvaPropsSkill{}", booster), random.Int(0, 6));
    store.SetInt(fmt::format("tilvaPlayPropsSkill{}", booster), random.Int(0, 3));
  }
}

/// Any of the star maps, often with little left to buy. The game must be running.
void StoreAnyDecorations(Random& random) {
  const StarMap map(random.Int(0, StarMap::allMapMaxIndex + 1));
  StarMap::kCurrentMap.Set(map.id());
  const int bought = random.Int(0, map.size() + 1);
  for (int item = 0; item < bought; ++item) {
    map.Unlock(item);
    map.UpdateOrder();
  }
}

void CheckStocks(const SettingsStore& store) {
  for (const auto& [key, count] : HoldingsIn(store)) {
    if (count < 0) Fail("{} is {}", key, count);
  }
  for (const char* key : {UserData::DB_Coin.key, UserData::QelLoveCount.key, kCoinsForHomeKey}) {
    if (store.GetInt(key) < 0) Fail("{} is {}", key, store.GetInt(key));
  }
}

/// A won level hands its coins over as it is won and as its bonus counts them, and the home pays them on the
/// way to the next level. The makers' maps, the editor and the debug bar's level buttons lead into levels
/// past the home, which pays what is owed when it is next reached; so does the start of a new player's first
/// run, which goes straight into level 1, once a maker has played from a map opened before it.
void CheckNoCoinsAreLeftBehind(const SettingsStore& store, std::string_view came_from) {
  const bool win_panel_shown = std::ranges::count(PanelNames(), panel::kWin) > 0;
  const CompleteOrFailure* arbiter = CompleteOrFailure::self;
  const bool won_here =
      arbiter && (arbiter->IsComplete() || arbiter->verdict() == CompleteOrFailure::Verdict::kCoinLevelOver);
  const bool past_the_home = std::ranges::count(kMakersScenes, came_from) > 0 || came_from == kEditorScene ||
                             (Configuration::debugmode && (came_from == SceneName(SceneType::tilvamatch3) ||
                                                           came_from == SceneName(SceneType::fishhome)));
  if (IsInLevel() && !win_panel_shown && !won_here && !past_the_home && store.GetInt(kCoinsForHomeKey) != 0)
    Fail("a level has begun before the last one's coins were paid");
}

std::string KindOfLevel() {
  if (LevelGuide::running) return "(tutorial)";
  if (TheBoard().IsBuildingLevel()) return "(buildings)";
  const auto& goals = TheBoard().collectionNode->cts;
  return !goals.empty() && goals.front()->IsCoinGoal() ? "(coins)" : "(goals)";
}

/// The names of the panels and kinds of level that were seen, on a second line the scenes, and on a third
/// the fault, if there was one.
std::string PlayOneGame(int number, int actions, bool trace, const StartOptions& start, bool roam) {
  Random random(number);
  const HeadlessOptions machine = AnyMachine(random, number, start, roam);
  HeadlessGame game(machine);
  StoreAnyProgress(game.store(), random);
  std::set<std::string> seen, scenes;
  // The scene before the one that is loaded, which may have had the same name: a level retried from a level
  // has not passed the home.
  std::string scene, came_from;
  Ref<Object> root;
  game.after_frame = [&] {
    for (const MyUIBase* panel : MyUiManager::ShownPanels()) seen.insert(panel->object().name());
    if (!root || root.get() != &SceneRoot()) {
      root = SceneRoot();
      came_from = std::exchange(scene, LoadedSceneName());
      scenes.insert(scene);
    }
    // Debug mode tells much as it goes; a run looks only at what went wrong.
    SetLogLevel(LogLevel::kWarning);
  };
  game.Boot();
  if (UserData::DB_PassLevel.Get() > kEarlyLevels) StoreAnyDecorations(random);
  Monkey monkey(game, ~number, machine.start.debug);
  std::string fault;
  int action = 1;
  try {
    for (; action <= actions; ++action) {
      const std::string_view done = monkey.Act();
      if (trace) fmt::print(stderr, "{} {}: {}\n", action, done, DescribeScreen());
      FailOnLoggedError();
      CheckStocks(game.store());
      CheckNoCoinsAreLeftBehind(game.store(), came_from);
      if (IsInLevel() && !TheBoard().completed) seen.insert(KindOfLevel());
      if (machine.start.debug && IsInLevel() && std::ranges::count(ButtonNames(), "clickgoedit") > 0)
        seen.insert("(debugbar)");
      if (action % kActionsBetweenWaysHome != 0 && action != actions) continue;
      input().SetButton(PointerButton::kPrimary, false);
      Player(game).GoHome();
    }
  } catch (const GameError& error) {
    fault = fmt::format("action {}: {} ({})", action, error.what(), DescribeScreen());
    TakeErrors();
  }
  if (machine.start.debug) seen.insert("(debug)");
  return fmt::format("{}\n{}\n{:.2000}", fmt::join(seen, " "), fmt::join(scenes, " "), fault);
}

/// Adds one to the count of each word of `words`.
void CountWords(std::string_view words, std::map<std::string, int>& counts) {
  std::istringstream stream{std::string(words)};
  for (std::string word; stream >> word;) ++counts[word];
}

/// Prints the counts, and the names of `wanted` that were not reached.
void PrintReached(std::string_view what, const std::map<std::string, int>& reached,
                  std::set<std::string> wanted) {
  fmt::print("{} reached, and in how many games:", what);
  for (const auto& [name, games] : reached) {
    fmt::print(" {} {}", name, games);
    wanted.erase(name);
  }
  fmt::print("\n{} not reached: {}\n", what, fmt::join(wanted, " "));
}

std::set<std::string> RegisteredPanels() {
  HeadlessGame game({.start = {.first_scene = ""}});
  game.Boot();
  std::set<std::string> names;
  for (const PanelKind& kind : MyUiManager::Registered()) names.insert(kind.name);
  return names;
}

}  // namespace

bool RunMonkeys(int first, int last, int actions, bool trace, const StartOptions& start, bool roam) {
  int faults = 0;
  std::map<std::string, int> reached, scenes;
  const auto play = [=](int number) { return PlayOneGame(number, actions, trace, start, roam); };
  for (const auto& [number, result] : RunOnEveryCore(first, last, play)) {
    const size_t panels_end = result.find('\n');
    const size_t scenes_end = result.find('\n', panels_end + 1);
    CountWords(std::string_view(result).substr(0, panels_end), reached);
    CountWords(std::string_view(result).substr(panels_end + 1, scenes_end - panels_end - 1), scenes);
    if (scenes_end + 1 == result.size()) continue;
    ++faults;
    fmt::print("game {}, {}\n", number, result.substr(scenes_end + 1));
  }
  PrintReached("kinds of level and panels", reached, RegisteredPanels());
  std::set<std::string> wanted_scenes(std::begin(kPlayersScenes), std::end(kPlayersScenes));
  if (start.debug || roam) {
    wanted_scenes.insert(std::begin(kMakersScenes), std::end(kMakersScenes));
    wanted_scenes.insert(kEditorScene);
  }
  PrintReached("scenes", scenes, wanted_scenes);
  fmt::print("{} games of {} actions, {} with a fault\n", last - first + 1, actions, faults);
  return faults == 0;
}

}  // namespace tilva
