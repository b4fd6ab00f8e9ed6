/*
 * Builds the object tree of the level scene and joins its parts by signals. `BuildLevelScene` adds
 * the camera, background, board and loader, then the bars, the tutorials and the delivery that use
 * them. Two signals carry control later: the loader's `loaded` dresses the screen for the level
 * just read, and the board's `started` begins either a tutorial or the delivery.
 */
#include "level/level_scene.h"

#include "board/ending/complete_or_failure.h"
#include "effects/booster_bar/booster_bar.h"
#include "effects/booster_bar/booster_button.h"
#include "effects/delivery/booster_chain.h"
#include "effects/delivery/low_moves_card.h"
#include "effects/tutorials/guide_layer.h"
#include "effects/tutorials/level_guide.h"
#include "engine/animation/animator.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/screen.h"
#include "foundation/panels/panel_manager.h"
#include "level/board_assembly.h"
#include "level/load_level.h"
#include "level/screen/background.h"
#include "level/screen/banners.h"
#include "level/screen/settings_popup.h"
#include "level/screen/top_bar.h"
#include "level/win_bonus/win_bonus.h"

namespace tilva {
namespace {

constexpr float kBoosterBarHeight = 230;
constexpr float kSettingsX = 448;

/// Binds the panels to this scene's camera.
class Game_Settings final : public Component {
  void OnStart() override { MyUiManager::Instance().SetUICamera(); }
};

Object& AddCanvas(Object& root, std::string_view name, Layer layer, int order = 0) {
  return root.AddChild(name).Add<Canvas>(layer, order).object();
}

Skill_UI& AddBoosterBar(Object& hud, Object& above_mask) {
  // Anchored to the bottom edge and raised by half its height, 115 of 230, so that the strip
  // stands on that edge.
  Object& strip = hud.AddChild("boosters").SetAnchor(anchor::kBottom).At(0, kBoosterBarHeight / 2);
  Skill_UI& bar = strip.Add<Skill_UI>(above_mask);
  strip.AddChild("settings").At(kSettingsX, 0).Add<UI_InGame_Setting>(bar);
  return bar;
}

void DressLoadedLevel(const LoadLevel& loader, Skill_UI& bar) {
  Game_Background::self->SetBackgroudn();
  if (loader.giftedBooster) bar.skills.at(*loader.giftedBooster)->AddFree(1);
  bar.UpdateSkillAll();
  ShowGoalBanner(*bar.noMaskUI);
  // `loaded` is raised for a damaged level too, and `LoadLevel` then adds no arbiter. Such a level
  // still gets its background, bar and banner, but nothing for a win.
  if (!CompleteOrFailure::self) return;
  GameCompleted::self->particle = AddCelebration(*bar.noMaskUI);
  GameCompleted::self->goldCoinSkill = GoldCoinSkill::Init;
}

}  // namespace

void BuildLevelScene(Object& root) {
  Object& camera = root.AddChild("camera").Add<Camera>().object();
  camera.Add<Game_Settings>();
  AddCanvas(root, "background", Layer::kBackground).Add<Game_Background>();

  Developer& board = AssembleBoard(root);
  board.cameraAnimator = camera.Add<Animator>("board/camera");
  // This serves later changes of size; `LoadLevel::OnStart` makes the first call itself.
  ScreenResized().Connect(&board, &Developer::ScreenScale);
  // Before the bars, so that they start on a loaded level.
  LoadLevel& loader = root.AddChild("loader").Add<LoadLevel>();

  Object& hud = AddCanvas(root, "hud", Layer::kHud);
  // The card takes the place of the player's, the one spot that covers neither a square nor a count.
  hud.AddChild("top bar")
      .Stretch()
      .Add<UI_Top_Auto>()
      .player_card()
      .AddChild("low moves")
      .At(0, 12)
      .Add<Game_RandomSkill>();
  Skill_UI& bar =
      AddBoosterBar(hud, AddCanvas(root, "above mask", kAboveMaskSorting.layer, kAboveMaskSorting.order));
  AddCanvas(root, "tutorial", kTutorialSorting.layer, kTutorialSorting.order).Add<GuideUIInGame>();
  // Comes after the bar, whose `noMaskUI` it is given.
  root.AddChild("delivery").Add<SendSkill>(*bar.noMaskUI);
  // The loader is captured by reference because its `level` is still 0 here and is set only when
  // it starts. Without a `cellMatrix` the level did not load, so neither a tutorial nor the
  // delivery begins; a level that has a tutorial gets no delivery.
  board.started.Connect(&loader, [&loader] {
    if (TheBoard().cellMatrix && !LevelGuide::SetCurrentLevel(loader.level)) SendSkill::self->Enabled();
  });
  // The loader was made before the bar, but it must not raise `loaded` before this connection
  // exists, or the level would stay undressed.
  loader.loaded.Connect(&bar, [&loader, &bar] { DressLoadedLevel(loader, bar); });
}

}  // namespace tilva
