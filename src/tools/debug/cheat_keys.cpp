#include "tools/debug/cheat_keys.h"

#include "effects/tutorials/guide_layer.h"
#include "engine/input/input.h"
#include "engine/time/game_time.h"
#include "engine/ui/text_input.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "home/counters/star.h"
#include "home/star_map/map_chest_panel.h"
#include "meta/lives/heart.h"
#include "tools/debug/debug_widgets.h"

namespace tilva {
namespace {

constexpr int kStarsAdded = 10;
constexpr int kLevelsAdded = 20;
constexpr float kFastSpeed = 5;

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
  if (Pressed('9')) SetTimeScale(TimeScale() > 1 ? 1 : kFastSpeed);
}

std::string GMCodeTool::getGuideKey(std::string_view LevelID_Index) { return GuideText(LevelID_Index); }

void GMCodeTool::ToTest1Scene() { LoadScene(SceneType::fishhome); }

}  // namespace tilva
