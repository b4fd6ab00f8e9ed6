#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "board/developer.h"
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
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "home/star_map/star_maps.h"
#include "level/load_level.h"

namespace tilva {
namespace {

constexpr int kActionsBetweenWaysHome = 250;
constexpr const char* kLanguages[] = {"English", "German", "Japanese", "Arabic"};
constexpr Vec2i kWindows[] = {{1080, 1920}, {1080, 2400}, {1920, 1080}};
/// The home and the levels bring most of what is new before this level.
constexpr int kEarlyLevels = 45;

HeadlessOptions AnyMachine(Random& random, int number, const StartOptions& start) {
  return {
      .start = start,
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
  for (const char* key : {UserData::DB_Coin.key, UserData::QelLoveCount.key}) {
    if (store.GetInt(key) < 0) Fail("{} is {}", key, store.GetInt(key));
  }
}

/// The win panel hands its coins over as it shows them, and the home pays them on the way to the next level.
void CheckNoCoinsAreLeftBehind(const SettingsStore& store) {
  const bool win_panel_shown = std::ranges::count(PanelNames(), panel::kWin) > 0;
  if (IsInLevel() && !win_panel_shown && store.GetInt(kCoinsForHomeKey) != 0)
    Fail("a level has begun before the last one's coins were paid");
}

std::string KindOfLevel() {
  if (LevelGuide::running) return "(tutorial)";
  if (TheBoard().IsBuildingLevel()) return "(buildings)";
  const auto& goals = TheBoard().collectionNode->cts;
  return !goals.empty() && goals.front()->IsCoinGoal() ? "(coins)" : "(goals)";
}

/// The names of the panels and kinds of level that were seen, and on a second line the fault, if there was
/// one.
std::string PlayOneGame(int number, int actions, bool trace, const StartOptions& start) {
  Random random(number);
  HeadlessGame game(AnyMachine(random, number, start));
  StoreAnyProgress(game.store(), random);
  std::set<std::string> seen;
  game.after_frame = [&] {
    for (const MyUIBase* panel : MyUiManager::ShownPanels()) seen.insert(panel->object().name());
  };
  game.Boot();
  if (UserData::DB_PassLevel.Get() > kEarlyLevels) StoreAnyDecorations(random);
  Monkey monkey(game, ~number);
  std::string fault;
  int action = 1;
  try {
    for (; action <= actions; ++action) {
      const std::string_view done = monkey.Act();
      if (trace) fmt::print(stderr, "{} {}: {}\n", action, done, DescribeScreen());
      FailOnLoggedError();
      CheckStocks(game.store());
      CheckNoCoinsAreLeftBehind(game.store());
      if (IsInLevel() && !TheBoard().completed) seen.insert(KindOfLevel());
      if (action % kActionsBetweenWaysHome != 0 && action != actions) continue;
      input().SetButton(PointerButton::kPrimary, false);
      Player(game).GoHome();
    }
  } catch (const GameError& error) {
    fault = fmt::format("action {}: {} ({})", action, error.what(), DescribeScreen());
    TakeErrors();
  }
  return fmt::format("{}\n{:.2000}", fmt::join(seen, " "), fault);
}

std::set<std::string> RegisteredPanels() {
  HeadlessGame game({.start = {.first_scene = ""}});
  game.Boot();
  std::set<std::string> names;
  for (const PanelKind& kind : MyUiManager::Registered()) names.insert(kind.name);
  return names;
}

}  // namespace

bool RunMonkeys(int first, int last, int actions, bool trace, const StartOptions& start) {
  int faults = 0;
  std::map<std::string, int> reached;
  const auto play = [=](int number) { return PlayOneGame(number, actions, trace, start); };
  for (const auto& [number, result] : RunOnEveryCore(first, last, play)) {
    const size_t line_end = result.find('\n');
    std::istringstream panels(result.substr(0, line_end));
    for (std::string panel; panels >> panel;) ++reached[panel];
    if (line_end + 1 == result.size()) continue;
    ++faults;
    fmt::print("game {}, {}\n", number, result.substr(line_end + 1));
  }
  std::set<std::string> missed = RegisteredPanels();
  fmt::print("kinds of level and panels reached, and in how many games:");
  for (const auto& [panel, games] : reached) {
    fmt::print(" {} {}", panel, games);
    missed.erase(panel);
  }
  fmt::print("\npanels not reached: {}\n", fmt::join(missed, " "));
  fmt::print("{} games of {} actions, {} with a fault\n", last - first + 1, actions, faults);
  return faults == 0;
}

}  // namespace tilva
