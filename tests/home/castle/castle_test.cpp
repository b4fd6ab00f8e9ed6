/*
 * Drives the castle scene by named button presses and by direct calls to its managers, then reads
 * the labels, star count and list entries. Buying goes through the list: it opens, an entry is
 * pressed, stars are paid one at a time, and the part is marked built before a later refresh drops
 * its entry. Animations and tips need game time, so nearly every action is followed by a run long
 * enough for it. The managers are singletons of the scene, reachable only after it has started.
 * Screen fitting is checked at the design's size and on taller screens.
 */
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/label.h"
#include "engine/draw/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "home/castle/castle_building.h"
#include "home/castle/castle_shell.h"
#include "home/castle/screen_fit.h"
#include "home/decoration/scene_display.h"
#include "tests/support/screen_test.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::Not;

NetGameScene& Scene() { return *NetGameScene::Instance; }
CastleManager& List() { return *CastleManager::Instance; }

// Finds an entry by the name of the part it sells, not by its own name. Parts that are built lose
// their entry at a refresh, so null is a normal result that callers must expect for them.
Castle_part* EntryOf(std::string_view part) {
  for (Castle_part* entry : List().castle_Parts) {
    if (entry->targetNowAreasPart->object().name() == part) return entry;
  }
  return nullptr;
}

class CastleTest : public testing::Test {
 protected:
  // Half a second is run before each test so that the scene is up and its singletons exist when
  // the body begins.
  explicit CastleTest(Vec2i size = {1080, 1920}) : game({.start = {.first_scene = "castle"}, .size = size}) {
    game.Run(.5);
  }

  std::string Tip() const {
    // The line's parent is what is switched on and off, so the label's text counts only while the
    // parent is active.
    return Scene().TipText->object().parent()->IsActive() ? Scene().TipText->text() : "";
  }
  /// Opens the list and buys `part`.
  void Buy(std::string_view part) {
    // The run between the presses gives the list time to open. Nothing is run after the second
    // press, so a caller can watch the payment from its first frame.
    game.Do("press build");
    game.Run(.3);
    game.Do("press buy_" + std::string(part));
  }

  /// A press acts once the button's bump is over.
  void PressAndSettle(std::string_view button) {
    game.Do("press " + std::string(button));
    game.Run(kPressSeconds);
  }

  static constexpr double kPressSeconds = .2;

  TestGame game;
};

TEST_F(CastleTest, ItOpensOnTheCastleWithItsStarsAndThePartsBuiltAlreadyCounted) {
  EXPECT_EQ(Scene().StarCount, 25);
  EXPECT_EQ(Scene().netGameScrollView->m_nowId, 0);
  // Pages are numbered from -2 to 2, so page 0 lies in the middle of the scroll range.
  EXPECT_NEAR(Scene().netGameScrollView->scrollRect->NormalisedPosition().x, .5f, 1e-3);
  EXPECT_EQ(List().barText->text(), "1/6");
  EXPECT_EQ(List().maxTaskCount, 6);
  EXPECT_EQ(List().object().scale(), Vec2(0, 0));
  // The built gate has no entry, but keeps its slot: the tower after it stands two slots down.
  EXPECT_EQ(EntryOf("gate"), nullptr);
  // The first slot is at -122 and slots are 274 apart, which puts the tower in the second one at
  // -396.
  EXPECT_EQ(EntryOf("left_tower")->object().LocalPosition().y, -122 - 274);
  EXPECT_EQ(EntryOf("left_tower")->Cname->text(), "Left tower");
  EXPECT_EQ(EntryOf("left_tower")->price->text(), "2.5");
  // Unbuilt parts are faded.
  EXPECT_LT(EntryOf("keep")->targetNowAreasPart->object().alpha(), 1);
}

TEST_F(CastleTest, APartIsPaidStarByStarRoundedUpAndTheListClosesOnItsOwn) {
  Buy("left_tower");
  // The price of 2.5 is rounded up to 3 stars, so the count goes 25, 24, 23, 22. A value is
  // recorded only when it differs from the last, whatever the number of frames between.
  std::vector<int> shown{25};
  for (int frame = 0; frame < 60; ++frame) {
    if (shown.empty() || shown.back() != Scene().StarCount) shown.push_back(Scene().StarCount);
    game.Step();
  }
  EXPECT_THAT(shown, testing::ElementsAre(25, 24, 23, 22));
  EXPECT_EQ(Scene().StarText->text(), "22");
  // Each spent star flies to the entry, and is gone after its flight.
  EXPECT_EQ(List().object().FindDescendant("spent_star"), nullptr);
  game.Run(.5);
  EXPECT_TRUE(EntryOf("left_tower")->targetNowAreasPart->isBuild);
  EXPECT_EQ(EntryOf("left_tower")->targetNowAreasPart->object().alpha(), 1);
  EXPECT_EQ(List().object().scale(), Vec2(0, 0));

  game.Run(1.5);
  // The counter moves to 2/6 and the tick appears when the list is opened again, not when the
  // build ends. The entry stays for a moment with its tick before it goes.
  PressAndSettle("build");
  EXPECT_EQ(List().barText->text(), "2/6");
  EXPECT_TRUE(EntryOf("left_tower")->tick->IsActive());
  game.Run(.4);
  EXPECT_EQ(EntryOf("left_tower"), nullptr);
}

TEST_F(CastleTest, AStarFliesItsPathInFourTenthsOfASecond) {
  List().openCastleAsync();
  List().useConstar({0, -400}, 0);
  // The star exists as soon as the call returns, with no step in between. The pointer is read only
  // during the next 20 frames, while the star is still in flight.
  Object* star = List().object().FindDescendant("spent_star");
  ASSERT_NE(star, nullptr);
  // From the star counter's corner, bent to the left of the straight line on the way.
  EXPECT_EQ(star->LocalPosition(), CastleManager::kStarStart);
  float leftmost = star->LocalPosition().x;
  for (int frame = 0; frame < 20; ++frame) {
    // The smallest x over the whole flight is kept because the bend lies somewhere on the way,
    // where a single sample could miss it.
    game.Step();
    leftmost = std::min(leftmost, star->LocalPosition().x);
  }
  EXPECT_LT(leftmost, -50);
  game.Run(.2);
  EXPECT_EQ(List().object().FindDescendant("spent_star"), nullptr);
}

TEST_F(CastleTest, TooFewStarsOrABuildUnderWayOnlyShowATip) {
  // The keep costs 8 stars: with 7 nothing is taken, and with 8 the count ends at 0.
  Scene().StarCount = 7;
  Buy("keep");
  game.Run(kPressSeconds);
  EXPECT_EQ(Tip(), "Not enough stars");
  EXPECT_EQ(Scene().StarCount, 7);
  // The tip goes when its time is up.
  game.Run(.8);
  EXPECT_EQ(Tip(), "");

  Scene().StarCount = 8;
  PressAndSettle("buy_keep");
  // Called directly while the keep is still being built. The second purchase is refused with its
  // own tip, and the part is still unbuilt after the first has finished.
  EntryOf("sand_base")->clickFunction();
  EXPECT_EQ(Tip(), "Wait for the current build to finish");
  game.Run(3);
  EXPECT_EQ(Scene().StarCount, 0);
  EXPECT_FALSE(EntryOf("sand_base")->targetNowAreasPart->isBuild);
}

TEST_F(CastleTest, ANewerTipKeepsTheLineForItsOwnTime) {
  Scene().SetTipTextAsync("first", 1.5f);
  game.Run(.5);
  Scene().SetTipTextAsync("second", 1.5f);
  // A tip of this length is gone within 0.8 seconds. The first one's time is therefore up before
  // this check at 0.9, so a timer that cleared the line regardless of a newer tip would fail here.
  game.Run(.4);
  EXPECT_EQ(Tip(), "second");
  game.Run(.4);
  EXPECT_EQ(Tip(), "");
}

TEST_F(CastleTest, EachRefreshCountsOnePartAndNoPartTwice) {
  // Marks the parts built behind the list's back, so that the refreshes have two new ones to find
  // besides the gate already counted.
  for (const char* part : {"sand_base", "right_tower"}) EntryOf(part)->targetNowAreasPart->SetBuilt(true);
  // Two refreshes at once count the two parts, each once.
  List().openCastleAsync();
  EXPECT_EQ(List().barText->text(), "2/6");
  List().openCastleAsync();
  EXPECT_EQ(List().barText->text(), "3/6");
  game.Run(.6);
  // Six parts less three built ones leave three entries. The further refresh finds nothing new and
  // changes neither number.
  EXPECT_EQ(List().castle_Parts.size(), 3u);
  List().openCastleAsync();
  game.Run(.6);
  EXPECT_EQ(List().barText->text(), "3/6");
  EXPECT_EQ(List().castle_Parts.size(), 3u);
  // Closing takes effect at once; no time is run before the scale is read.
  List().closeCastle();
  EXPECT_EQ(List().object().scale(), Vec2(0, 0));
}

TEST_F(CastleTest, PageButtonsKeepWithinTheFivePages) {
  NetGameScrollView& pager = *Scene().netGameScrollView;
  // The first number is the page asked for, the second the page reached. Five pages span the
  // scroll range in quarters: -7 is held at -2 and gives 0, -1 gives 0.25, and 5 is held at 2 and
  // gives 1.
  const struct { int id, kept; } kCases[] = {{5, 2}, {3, 2}, {2, 2}, {-1, -1}, {-7, -2}, {0, 0}};
  for (const auto& [id, kept] : kCases) {
    SCOPED_TRACE(id);
    pager.changeButton(id, false, false);
    EXPECT_EQ(pager.m_nowId, kept);
    EXPECT_FLOAT_EQ(pager.scrollRect->NormalisedPosition().x, .25f * static_cast<float>(kept + 2));
  }
  pager.ChangeId2(9);
  EXPECT_EQ(pager.m_nowId, 2);
  // While onMove is false a page button is ignored, so the pager stays on 2 although -2 is a valid
  // page. It is set back before the real press below.
  pager.onMove = false;
  pager.changeButton(-2, false, false);
  EXPECT_EQ(pager.m_nowId, 2);
  pager.onMove = true;

  PressAndSettle("page_settings");
  game.Run(1);
  EXPECT_NEAR(pager.scrollRect->NormalisedPosition().x, 1, 1e-3);
  EXPECT_EQ(Scene().selectButtonId, 2);
}

TEST_F(CastleTest, TheSliderKeepsAwayFromItsEnds) {
  for (const auto& [value, kept] : {std::pair{.05f, .16f}, {.9f, .84f}, {.5f, .5f}, {.16f, .16f}}) {
    // The value is set without notifying, and the page callback is then called by hand, so the
    // correction can only come from that callback. Values are held within 0.16 and 0.84; those
    // inside, or on the edge, stay as they are.
    Scene().slider->SetValueSilently(value);
    Scene().OnNetGameScrollViewChangePageCallback(0);
    EXPECT_FLOAT_EQ(Scene().slider->value(), kept);
  }
}

TEST_F(CastleTest, TheOtherPagesWork) {
  // The areas: a button shows its area on the page of the scenes, which the pager goes to.
  PressAndSettle("page_areas");
  game.Run(1);
  AreasManager& areas = *AreasManager::Instance;
  EXPECT_FALSE(areas.areases[1]->ani->object().IsActive());
  PressAndSettle("area2");
  // Its decorations come in one after another.
  const auto shown_groups = [&] {
    int shown = 0;
    // Adds each group's active flag as 0 or 1. The groups of the second area are counted, since
    // its button has index 1 in the list.
    for (const SceneItmeGrop* group : areas.areases[1]->ani->grops) shown += group->object().IsActive();
    return shown;
  };
  EXPECT_EQ(shown_groups(), 1);
  game.Run(2);
  EXPECT_EQ(shown_groups(), std::ssize(areas.areases[1]->ani->grops));
  EXPECT_TRUE(areas.areases[1]->ani->object().IsActive());
  EXPECT_FALSE(areas.areases[0]->ani->object().IsActive());
  EXPECT_EQ(Scene().netGameScrollView->m_nowId, 1);
  // The three areas have indexes 0 to 2, so these calls lie just outside at either end. They only
  // have to return.
  areas.showAreas(3);
  areas.showAreas(-1);

  // The switches write flags that nothing reads.
  PressAndSettle("page_settings");
  game.Run(1);
  PressAndSettle("sound");
  // The press turns sound off and must leave the music flag alone.
  EXPECT_FALSE(Scene().isPlaySound);
  EXPECT_TRUE(Scene().isPlayMusic);

  // The leaderboard's tabs.
  PressAndSettle("page_ranking");
  game.Run(1);
  EXPECT_THAT(VisibleTexts(), Contains("Marisol"));
  PressAndSettle("tab_top");
  game.Run(.5);
  EXPECT_THAT(VisibleTexts(), Not(Contains("Marisol")));
}

TEST(CastleAreas, InEveryScriptTheAreasPictureStandsClearOfItsName) {
  for (const char* language : {"English", "Arabic", "Thai"}) {
    SCOPED_TRACE(language);
    TestGame game({.start = {.first_scene = "castle"}, .language = language});
    game.Run(.5);
    game.Do("press page_areas");
    game.Run(1);
    for (const char* name : {"area1", "area2", "area3"}) {
      const Object& button = *SceneRoot().FindDescendant(name);
      // The digit at the end of the button's name picks the picture: "area2" leads to "area_2".
      const Object& picture = *button.FindDescendant(fmt::format("area_{}", name[4] - '0'));
      Label& words = *button.GetAllInTree<Label>().front();
      // In the button's units: the text stands in the middle of its label.
      EXPECT_LE(picture.LocalPosition().x + picture.Size().x / 2,
                words.object().LocalPosition().x - words.TextSize().x / 2)
          << name;
    }
  }
}

TEST(CastleScreenFit, TheDesignsOwnScreenLeavesAllAsItIs) {
  TestGame game;
  game.Boot();
  Object& rect = SceneRoot().AddChild("rect").At(30, -40);
  InitUIScale::SetPositionAndSizeForScreen(rect, InitUIScale::kDesign);
  InitUIScale::SetPositionAndSizeForScreen2(rect, InitUIScale::kDesign);
  EXPECT_EQ(rect.scale(), Vec2(1, 1));
  EXPECT_EQ(rect.LocalPosition(), Vec2(30, -40));
  // The design is 750 by 1334, so a width of 1080 gives 1080 / 750 = 1.44. Height is scaled on its
  // own, by about 1.8, so the shape is not kept.
  InitUIScale::SetPositionAndSizeForScreen2(rect, {1080, 2400});
  EXPECT_FLOAT_EQ(rect.scale().x, 1.44f);
  EXPECT_FLOAT_EQ(rect.scale().y, 2400 / 1334.f);
}

class TallCastleTest : public CastleTest {
 protected:
  // The size must reach the base constructor, because the game is created and run there.
  TallCastleTest() : CastleTest({1080, 2340}) {}
};

TEST_F(TallCastleTest, ANarrowScreenKeepsTheWidthAndAUsualOneTheHeight) {
  // 1080 by 2340 is narrower than the design's shape; 1080 by 1920 is not.
  EXPECT_LT(1080.f / 2340, AutoCheckScreen::kDesignShape);
  // The shapes are about 0.46 and 0.5625, and the design's lies between them. The first screen is
  // therefore the one that counts as narrow.
  EXPECT_GT(1080.f / 1920, AutoCheckScreen::kDesignShape);
  // The list's block is stretched to the screen.
  const Vec2 stretched = List().object().parent()->scale();
  // Width and height are stretched separately, by 1.44 and by about 1.75.
  EXPECT_FLOAT_EQ(stretched.x, 1.44f);
  EXPECT_FLOAT_EQ(stretched.y, 2340 / 1334.f);
}

}  // namespace
}  // namespace tilva
