/*
 * Gives a debug build's player shortcuts to progress: single keys that change counters, open
 * panels or alter the game's speed, and a staged level win. The keys write to the same stored
 * values and live widgets as the game does, so widgets that may be absent are tested before use.
 * The staged win changes the stored values at once and lets stars and coins fly afterwards for
 * show.
 */
#include "tools/debug/cheat_keys.h"

#include "effects/tutorials/guide_layer.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"
#include "engine/ui/text_input.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "home/counters/gold.h"
#include "home/counters/star.h"
#include "home/data/home_data.h"
#include "home/flights/animation_layer.h"
#include "home/flights/star_flights.h"
#include "home/flights/straight_flights.h"
#include "home/level_map/main_page_animation_show.h"
#include "home/star_map/map_chest_panel.h"
#include "home/widgets/flipbook.h"
#include "meta/chests/chest_widgets.h"
#include "meta/lives/heart.h"
#include "tools/debug/debug_widgets.h"

namespace tilva {
namespace {

constexpr int kStarsAdded = 10;
constexpr int kLevelsAdded = 20;
constexpr float kFastSpeed = 5;

// Tied to the number of coins below: 15 coins that show 20 each make 300, so changing one of the
// three alone would make the number shown differ from what was added.
constexpr int kWinCoins = 300;
/// Each adds its default value to the number shown, which makes the 300.
constexpr int kFlyingCoins = 15;
/// Pixels round the start of the coins.
constexpr int kCoinScatter = 150;
// Added once more for each further coin, so the first has no extra delay and the last, with index
// 14, has 1.4.
constexpr float kCoinInterval = .1f;
constexpr float kCoinSpeed = .5f;
constexpr float kCoinSpin = 15;

bool Pressed(char key) { return input().WentDown(KeyOf(key)); }

}  // namespace

void GMCodeTool::OnUpdate() {
  // A stray key of a player, or one typed into a field, means nothing.
  if (!Configuration::debugmode || IsTyping()) return;
  if (Pressed('D')) OpenDebugPanel();
  if (Pressed('A') && Star::star) Star::star->AddStar(kStarsAdded);
  if (Pressed('U')) UserData::DB_PassLevel.Add(kLevelsAdded);
  if (Pressed('B')) MyUiManager::OpenUI<BoxAnimationPanel>();
  if (Pressed('P') && Heart::heart) Heart::UseHeart();
  if (Pressed('O') && Heart::heart) Heart::heart->AddHeart(1);
  // Switches between normal and fast: any scale above 1 goes back to 1, and any other, even a
  // slowed one, becomes 5.
  if (Pressed('9')) SetTimeScale(TimeScale() > 1 ? 1 : kFastSpeed);
}

void GMCodeTool::UpLevel() {
  MainPageAnimationShow* map = MainPageAnimationShow::mainPage;
  AnimationLayer* layer = AnimationLayer::animationLayer;
  // Comes before any value is changed, so that without the map or the layer no half of a win is
  // recorded.
  if (!map || !map->mapNode || !layer) return;
  Object& flights = *map->animationLayer;
  // Gives back the star so that the caller can still set what happens when its flight ends.
  const auto fly = [&](Object& goal) -> StarAni& {
    StarAni& star = flights.Spawn("star", StarAni::Build);
    star.New(*map->a, *map->b, goal);
    return star;
  };

  StarAni& to_counter = fly(*map->c);
  UserData::DB_NewStar.Add(1);
  UserData::DB_CatLevelValue.Add(1);
  UserData::DB_QelStarBoxCount.Add(1);
  UserData::DB_PassLevel.Add(1);
  // Has to follow the addition to DB_PassLevel, whose new value it copies: from 41 passed levels,
  // both end at 42.
  UserData::DB_QelLevelBoxNumber.Set(UserData::DB_PassLevel.Get());
  // Captures nothing and looks the widgets up when it runs, since either may have gone by then.
  const auto show_stars = [] {
    if (Star::star) Star::star->UpdateStarText();
    if (StarBox::instance) StarBox::instance->Refresh();
  };
  to_counter.end = {&to_counter, show_stars};
  if (SimulateData::simulateData) SimulateData::simulateData->UpdateLevel();
  fly(*layer->starBoxTransform);

  if (Gold::gold) Gold::gold->AddGold(kWinCoins, false);
  Random& random = LooksRandom();
  for (int index = 0; index < kFlyingCoins; ++index) {
    GoldAni& coin = flights.Spawn("coin", GoldAni::Build);
    const Vec2 scatter(random.Int(-kCoinScatter, kCoinScatter), random.Int(-kCoinScatter, kCoinScatter));
    // The scatter goes through the start point's transform, so it turns and scales with that
    // point.
    coin.object().SetWorldPosition(map->goldStartPoint->WorldTransform().Point(scatter));
    coin.target = layer->goldButton;
    coin.speed = kCoinSpeed;
    coin.stopTime += kCoinInterval * static_cast<float>(index);
    coin.animating->speed = kCoinSpin;
  }
}

std::string GMCodeTool::getGuideKey(std::string_view LevelID_Index) { return GuideText(LevelID_Index); }

void GMCodeTool::ToTest1Scene() { LoadScene(SceneType::fishhome); }

}  // namespace tilva
