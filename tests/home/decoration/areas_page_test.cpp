/*
 * Drives the decoration page through a running test game and checks its cards, its full-screen
 * viewer, the celebration of a finished area and the single area manager. The fixture stores a
 * player's progress, boots the home and closes the panels that opened, so a test begins with the
 * page free to use. From there the tests press, tap and drag as a player would, let game time
 * pass, and read the result from the page's own static pointers.
 */
#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/widgets/progress_bar.h"
#include "home/decoration/areas_completed_panel.h"
#include "home/decoration/areas_page.h"
#include "home/decoration/background_viewer.h"
#include "home/decoration/scene_display.h"
#include "home/flights/animation_layer.h"
#include "home/pager/pages.h"
#include "tests/support/screen_test.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::Not;

/// The slider home with its decoration and team pages, of a player on level 30.
class AreasPageTest : public testing::Test {
 protected:
  // Progress is stored before `Boot`, so that the home starts from it: area 2 is the current one,
  // with index 3 in it. The card test relies on these two numbers.
  AreasPageTest() {
    game.store().SetInt("tilvafishgame", 1);
    game.store().SetInt("tilvaPassLevel", 30);
    game.store().SetInt("tilvaquenbrol_Main_Guide_1", 1);
    game.store().SetInt("tilvaBackground_Unlock", 2);
    game.store().SetInt("tilvaBackground_Unlock_Index", 3);
    game.Boot();
    game.Run(3);
    CloseAll();
  }

  void CloseAll() {
    // One Escape and half a second for a panel to close; the bound of ten tries keeps a panel that
    // stays open from hanging the test.
    for (int tries = 0; !PanelNames().empty() && tries < 10; ++tries) {
      game.PressKey(Key::kEscape);
      game.Run(.5);
    }
  }

  /// Two taps at `point`, `gap` seconds apart.
  void DoubleTap(Vec2 point, float gap) {
    // The second of rest at the end separates this pair from the next, so that its last tap cannot
    // pair up with the first of another call.
    game.Tap(point);
    game.Run(gap);
    game.Tap(point);
    game.Run(1);
  }

  static const SceneCard& Card(int area) { return *AreasPage::areasPage->cards[area]; }
  static bool Shows(const Ref<Object>& part) { return part->IsActive(); }
  static float Zoom() { return UI_Display_Background::viewer->stage->scale().x; }

  TestGame game{{.start = {.first_scene = "fishmap", .home = HomeKind::hub, .team_mode = true}}};
};

TEST_F(AreasPageTest, EachTeamPagesTabSaysWhatItsPageIsCalled) {
  for (const auto& [tab, title] : {std::pair{"menu_ranks", "Ranking"}, {"menu_team", "Areas"}}) {
    game.Do(std::string("press ") + tab);
    game.Run(2);
    // The selected tab shows its name, and the page its title.
    EXPECT_EQ(std::ranges::count(VisibleTexts(), title), 2) << tab;
  }
}

// With area 2 stored as current, cards 0 and 1 are done, card 2 shows its progress, and 3 to 5 are
// locked with a tinted photo.
TEST_F(AreasPageTest, CardsShowTheAreasDoneTheCurrentOneAndThoseToCome) {
  ASSERT_TRUE(AreasPage::areasPage);
  for (int area : {0, 1}) {
    EXPECT_TRUE(Shows(Card(area).completed));
    EXPECT_TRUE(Card(area).view->IsActive());
    EXPECT_FALSE(Card(area).progress->object().IsActive());
  }
  EXPECT_TRUE(Card(2).progress->object().IsActive());
  EXPECT_FALSE(Shows(Card(2).completed));
  EXPECT_EQ(Card(2).progress->text->text(), "25%");
  for (int area : {3, 4, 5}) {
    EXPECT_NE(Card(area).scenePhoto->color(), kWhite);
    EXPECT_TRUE(Shows(Card(area).lockImage));
  }

  // The box flag alone turns card 2 to completed, although the stored area is still 2 and its
  // index 3. `UpdateScene` makes the cards follow the changed store.
  game.store().SetInt("tilvaBackground_Unlocked_Box_2", 1);
  AreasPage::areasPage->UpdateScene();
  EXPECT_TRUE(Shows(Card(2).completed));
  EXPECT_TRUE(Card(2).view->IsActive());
}

TEST_F(AreasPageTest, TheViewerFollowsTheFingerZoomsOnADoubleTapAndTakesEveryTouch) {
  Card(0).viweButton->Click();
  game.Run(.5);
  EXPECT_TRUE(UI_Display_Background::viewer->object().IsActive());
  EXPECT_THAT(ButtonNames(), Not(Contains("menu_tank")));
  const Vec2 point{700, 1200};

  // Taps .3 s apart are too slow to count as a double tap and leave the zoom at 1; at .15 s one
  // pair zooms to 2 and the next goes back to 1.
  DoubleTap(point, .3f);
  EXPECT_FLOAT_EQ(Zoom(), 1);
  DoubleTap(point, .15f);
  EXPECT_FLOAT_EQ(Zoom(), 2);
  DoubleTap(point, .15f);
  EXPECT_FLOAT_EQ(Zoom(), 1);

  // The drag goes 200 right and 200 down. Just the signs are checked, as the stage need not move
  // by the same amount as the finger.
  const Vec2 before = UI_Display_Background::viewer->stage->WorldPosition();
  game.Drag({300, 900}, {500, 700});
  game.Run(.5);
  const Vec2 moved = UI_Display_Background::viewer->stage->WorldPosition() - before;
  EXPECT_GT(moved.x, 0);
  EXPECT_LT(moved.y, 0);

  game.Do("press viewer_close");
  game.Run(.5);
  EXPECT_FALSE(UI_Display_Background::viewer->object().IsActive());
  EXPECT_EQ(Pages::pages->control, 0);
}

// The panel goes away between the third and fifth second without a press, and the scene of area 0
// takes over. That scene stays up, with `playScene` set, until its continue button is pressed.
TEST_F(AreasPageTest, AFinishedAreaIsCelebratedAndItsScenePlaysUntilThePlayerGoesOn) {
  MyUiManager::OpenUI<AreasCompletedPanel>();
  game.Run(3);
  EXPECT_THAT(PanelNames(), Contains("AreasCompletedPanel"));
  game.Run(2);
  EXPECT_THAT(PanelNames(), Not(Contains("AreasCompletedPanel")));
  SceneItemAnimation& scene = *AnimationLayer::animationLayer->scenes[0];
  EXPECT_TRUE(scene.object().IsActive());
  EXPECT_TRUE(Pages::pages->playScene);
  game.Run(8);
  EXPECT_FALSE(scene.first);
  game.Do("press scene_continue");
  game.Run(1);
  EXPECT_FALSE(scene.object().IsActive());
  EXPECT_FALSE(Pages::pages->playScene);
}

// The first manager needs a moment to run before the second arrives. The second takes its whole
// object with it, and `self` still points to the first.
TEST_F(AreasPageTest, ASecondAreaManagerRemovesItself) {
  Object& first = SceneRoot().AddChild("areas");
  auto& manager = first.Add<AreaManager>();
  game.Run(.1f);
  ASSERT_TRUE(manager.current);
  Object& second = SceneRoot().AddChild("areas again");
  second.Add<AreaManager>();
  game.Run(.1f);
  EXPECT_EQ(AreaManager::self.get(), &manager);
  EXPECT_EQ(SceneRoot().Find("areas again"), nullptr);
}

}  // namespace
}  // namespace tilva
