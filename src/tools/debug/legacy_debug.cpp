#include "tools/debug/legacy_debug.h"

#include "engine/core/scene.h"
#include "engine/draw/label.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/legacy_scene.h"

namespace tilva::legacy {
namespace {

constexpr Vec2 kSmall{100, 80};
constexpr int kPerRow = 8;
constexpr float kPitch = 106;
/// The rows keep left of the pause menu's column, which opens at the right edge.
constexpr float kRowsCentre = -110;
constexpr float kFirstRow = 40;
constexpr float kSecondRow = -60;

float Column(int index) { return kRowsCentre + kit::Spread(index % kPerRow, kPerRow, kPitch); }

}  // namespace

GameDebug::GameDebug() {
  const kit::Box bar(object());
  object().SetSize({1040, 200});
  struct Action {
    std::string_view name, label;
    void (GameDebug::*act)();
  };
  static constexpr Action kActions[] = {
      {"level_down100", "-100", &GameDebug::LeftLevel100},
      {"level_down10", "-10", &GameDebug::LeftLevel10},
      {"level_down", "-1", &GameDebug::LeftLevel},
      {"level_up", "+1", &GameDebug::RightLevel},
      {"level_up10", "+10", &GameDebug::RightLevel10},
      {"level_up100", "+100", &GameDebug::RightLevel100},
      {"make_h", "H", &GameDebug::H},
      {"make_v", "V", &GameDebug::V},
      {"make_l", "L", &GameDebug::L},
      {"make_x", "X", &GameDebug::X},
      {"make_c", "C", &GameDebug::C},
      {"one_move", "1", &GameDebug::StepSub},
      {"shuffle", "Mix", &GameDebug::clickDebugXipai},
      {"win", "Win", &GameDebug::ClickWin},
      {"debug_panel", "Dbg", &GameDebug::clickshowdebugpanel},
  };
  for (size_t i = 0; i < std::size(kActions); ++i) {
    const Action& action = kActions[i];
    const float y = i < kPerRow ? kFirstRow : kSecondRow;
    bar.Button(action.name, action.label, {this, action.act}, kit::Tone::kPurple, kSmall)
        .At(Column(static_cast<int>(i)), y);
  }
  // The level, in the place left at the end of the second row.
  text = bar.Label("", 36, kSmall.x).At(Column(static_cast<int>(std::size(kActions))), kSecondRow);
}

void GameDebug::OnStart() {
  if (tlivamatchAPI::getDebug() != 1) {
    object().Destroy();
    return;
  }
  if (text) text->SetText(fmt::format("Lv {}", LevelManager::level()));
}

void GameDebug::clickshowdebugpanel() { MyUiManager::OpenUI(panel::kDebug); }

void GameDebug::Make(SkillType skill) {
  if (!ownLevel().objGeneration || ownLevel().objGeneration->RangeChangeSkill(skill) == nullptr) return;
  LevelManager::DropCreateSkill -= kMeterStep;
  if (ownLevel().gameUI && ownLevel().gameUI->DropCreateSkillText) {
    ownLevel().gameUI->DropCreateSkillText->SetText(fmt::format("{}", LevelManager::DropCreateSkill));
  }
}

void GameDebug::C() { Make(SkillType::C_SKILL); }
void GameDebug::H() { Make(SkillType::H_SKILL); }
void GameDebug::V() { Make(SkillType::V_SKILL); }
void GameDebug::L() { Make(SkillType::L_SKILL); }
void GameDebug::X() { Make(SkillType::X_SKILL); }

void GameDebug::M(bool o) {
  if (ownLevel().gameManager) ownLevel().gameManager->debugMove = o;
}

void GameDebug::StepSub() {
  DataManager::SetMoveStep(1);
  if (ownLevel().gameUI) ownLevel().gameUI->RefreshMoveStep();
}

void GameDebug::clickDebugXipai() {
  if (ownLevel().objGeneration) ownLevel().objGeneration->xipai();
}

void GameDebug::StepLevel(int step) {
  const int level = LevelManager::level();
  if (step != -1 || level > 1) LevelManager::SetLevel(level + step);
  // In this build the level scene of the older board is its own.
  LoadScene(kLegacySceneName);
}

void GameDebug::ClickWin() {
  GameManager::gameEndState = GameEndState::Win;
  GameEndData& result = GameManager::gameEndData;
  result.coin = 30;
  result.fish = 30;
  result.star = 3;
  result.key = 1;
  UserData::DB_PassLevel.Add(1);
  LoadScene(SceneName(SceneType::HomeMap));
}

void AddLegacyDebug(Object& screen) {
  screen.AddChild("legacy debug").SetAnchor(anchor::kBottom).At(0, 340).Add<GameDebug>();
}

}  // namespace tilva::legacy
