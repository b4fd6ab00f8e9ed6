/*
 * Tests the hub's sideways pager, the scrolling lists nested in it, and the plain functions that
 * lay out tabs, pages and map areas. The pager keeps a page number, which changes at the request,
 * and a scroll position from 0 to 1, which may glide there over later frames; many checks compare
 * the two. With five pages the step is .25, so page 3 rests at .75. Nested parts hold references
 * to both the scroll view and the pager, so that they can stop either while a finger is on them.
 */
#include <gmock/gmock.h>

#include "home/hub/hub_layout.h"
#include "home/hub/map_areas.h"
#include "tests/home/pager_fixture.h"

namespace tilva {
namespace {

/// A list on the first page that scrolls up and down.
class HubPagerTest : public PagerTest {
 protected:
  // The inner list shows 400 of its 1200 units and so has room to scroll. It is wired to the
  // pager, along with the callback that records the pages reached, before the first frame runs.
  HubPagerTest() {
    auto& list = scroll->content().AddChild("list").SetSize({400, 400}).Add<ScrollView>();
    list.content().SetSize({400, 1200});
    child = list;
    pager->childScrollView = child;
    pager->funChangePage = [this](int page) { reached.push_back(page); };
    game.Step();
  }

  Ref<ScrollView> child;
  std::vector<int> reached;
};

TEST_F(HubPagerTest, StartsOnTheMiddlePageAndGlidesToPagesItIsAskedFor) {
  EXPECT_EQ(pager->GetPageNum(), 2);
  game.Run(1);
  EXPECT_NEAR(Position(), .5f, 1e-3);

  // Requests outside 0 to 4 are clamped: 5 and 9 give page 4, -3 gives page 0. The callback gets
  // the clamped page, not the one asked for.
  const struct { int asked, page; } kRequests[] = {{4, 4}, {5, 4}, {9, 4}, {1, 1}, {0, 0}, {-3, 0}, {3, 3}};
  for (const auto& [asked, page] : kRequests) {
    SCOPED_TRACE(asked);
    pager->ChangePage(asked, true);
    EXPECT_EQ(pager->GetPageNum(), page);
    game.Run(1);
    EXPECT_FLOAT_EQ(Position(), .25f * static_cast<float>(page));
    EXPECT_EQ(reached.back(), page);
  }
}

TEST_F(HubPagerTest, APageWithoutAGlideIsThereAtOnceAndAFrozenPagerStaysPut) {
  pager->ChangePage(1, false);
  EXPECT_FLOAT_EQ(Position(), .25f);
  // While stopped, the pager drops requests instead of keeping them for later: page 1 is still
  // current afterwards, with or without a glide.
  pager->SetStop(true);
  EXPECT_FALSE(scroll->IsEnabled());
  pager->ChangePage(4, false);
  pager->ChangePage2(0);
  EXPECT_EQ(pager->GetPageNum(), 1);
  EXPECT_FLOAT_EQ(Position(), .25f);
  pager->SetStop(false);
  // The 7 is clamped to 4 at once, but no frame has run since, so the position is still that of
  // page 1.
  pager->ChangePage2(7);
  EXPECT_EQ(pager->GetPageNum(), 4);
  EXPECT_FLOAT_EQ(Position(), .25f);
}

TEST_F(HubPagerTest, OnlyTheFirstPageTurnsTheInnerListOn) {
  child->SetEnabled(false);
  pager->ChangePage(1, true);
  EXPECT_FALSE(child->IsEnabled());
  // -1 is clamped to page 0, the one that holds the list, and the list is enabled again.
  pager->ChangePage(-1, true);
  EXPECT_TRUE(child->IsEnabled());
}

// The pager first settles on page 2 at .5, so that the drags are measured from rest. A finger
// moving left goes on to the next page; the short drag back springs to page 3.
TEST_F(HubPagerTest, ADragTurnsThePageOnlyWhenItEndsFarEnoughAway) {
  game.Run(1);
  // A quarter of a page is two eighths: far enough.
  Drag({100, 0}, {0, 0});
  game.Run(1);
  EXPECT_EQ(pager->GetPageNum(), 3);
  EXPECT_NEAR(Position(), .75f, 1e-3);
  // An eighth of a page is not.
  Drag({0, 0}, {50, 0});
  game.Run(1);
  EXPECT_EQ(pager->GetPageNum(), 3);
  EXPECT_NEAR(Position(), .75f, 1e-3);
}

TEST_F(HubPagerTest, WithNoDragNeededEvenAStillDragTurnsThePageForwards) {
  game.Run(1);
  // With a threshold of 0, no movement at all reaches it, and a movement of zero counts as
  // forwards: 2 becomes 3.
  pager->m_dragNum = 0;
  pager->Snap();
  EXPECT_EQ(pager->GetPageNum(), 3);
}

// After the first call page 2 lies at .5, which is 2 * .25, the step of five pages. The second
// call spreads three pages over the whole strip, with a step of .5, so page 2 ends at 1.
TEST_F(HubPagerTest, ANewCountOfPagesKeepsTheOldDistance) {
  pager->InitManager(3, 2, false);
  EXPECT_EQ(pager->GetPageNum(), 2);
  EXPECT_FLOAT_EQ(Position(), .5f);
  pager->InitManager(3, 0.f, 2);
  game.Run(1);
  EXPECT_FLOAT_EQ(Position(), 1);
}

// Both the scroll view and the pager must stop, or one would go on moving the page under the
// finger. A frame has to run after each change of the button for it to take effect.
TEST_F(HubPagerTest, AFingerOnTheHoldFreezesThePagerUntilItIsLifted) {
  Object& hold = scroll->content().AddChild("hold").SetSize({100, 100});
  auto& nested = hold.Add<Nested_No>();
  nested.anotherScrollRect = scroll;
  nested.anotherLevelScrollView = pager;
  game.Run(1);
  input().MovePointer(kMiddle);
  input().SetButton(PointerButton::kPrimary, true);
  game.Step();
  EXPECT_FALSE(scroll->IsEnabled());
  EXPECT_FALSE(pager->IsEnabled());
  input().SetButton(PointerButton::kPrimary, false);
  game.Step();
  EXPECT_TRUE(scroll->IsEnabled());
  EXPECT_TRUE(pager->IsEnabled());
}

// The drag begins two frames into the glide to page 1, between two pages. Which page wins is left
// open; what counts is that the position ends on the page the pager reports.
TEST_F(HubPagerTest, AnInnerListsDragStopsTheGlideAndItsEndSettlesOnAPage) {
  auto& nested = child->object().Add<NestedScrollRect>();
  nested.anotherScrollRect = scroll;
  nested.anotherLevelScrollView = pager;
  pager->ChangePage(0, false);
  pager->ChangePage(1, true);
  game.Step(2);
  Drag({0, 0}, {0, 150});
  game.Run(1);
  EXPECT_NEAR(Position(), .25f * static_cast<float>(pager->GetPageNum()), 1e-3);
}

// Five tabs share six slots 120 apart. Selected tab 2 takes -60 and 60 and stands between them at
// 0, so tab 3 moves on to 180. A separator lies at a tab's right edge, as at 60 + 60 = 120 for the
// selected one, and the last tab has none.
TEST(HubLayout, TheSelectedTabTakesTwoSlotsAndTheOthersCloseUp) {
  std::vector<Vec2> slots;
  for (const float x : {-300, -180, -60, 60, 180, 300}) slots.push_back({x, 20});
  const auto tabs = LayTabs(2, slots);
  std::vector<float> xs, seconds;
  for (const TabPlace& tab : tabs) xs.push_back(tab.position.x);
  EXPECT_THAT(xs, testing::ElementsAre(-300, -180, 0, 180, 300));
  EXPECT_TRUE(tabs[2].selected);
  EXPECT_EQ(tabs[0].separator_x, -240);
  EXPECT_EQ(tabs[2].separator_x, 120);
  EXPECT_EQ(tabs[3].separator_x, 240);
  EXPECT_EQ(tabs[4].separator_x, std::nullopt);
  EXPECT_FLOAT_EQ(tabs[0].seconds, .3f);
  EXPECT_FLOAT_EQ(tabs[4].seconds, .4f);

  const auto last = LayTabs(4, slots);
  EXPECT_FLOAT_EQ(last[4].position.x, 240);
  EXPECT_EQ(last[4].separator_x, std::nullopt);
  EXPECT_EQ(last[3].separator_x, 120);
}

// At .5625 and narrower the page stays 720 wide and grows in height: 720 / .45 = 1600. Wider
// screens widen it instead: 1280 * .75 = 960. The outer places lie one page beyond the first and
// last: -1440 - 720 = -2160.
TEST(HubLayout, PagesAreAScreenWideAndAsHighAsTheScreen) {
  const PageLayout upright = LayPages(.5625f);
  EXPECT_EQ(upright.page, Vec2(720, 1280));
  EXPECT_EQ(upright.strip, Vec2(3600, 1280));
  EXPECT_THAT(upright.page_x, testing::ElementsAre(-1440, -720, 0, 720, 1440));
  EXPECT_EQ(upright.left_x, -2160);
  EXPECT_EQ(upright.right_x, 2160);
  EXPECT_EQ(LayPages(.45f).page, Vec2(720, 1600));

  const PageLayout wide = LayPages(.75f);
  EXPECT_FLOAT_EQ(wide.page.x, 960);
  EXPECT_FLOAT_EQ(wide.strip.x, 4800);
  EXPECT_FLOAT_EQ(wide.page_x[0], -1920);
  EXPECT_FLOAT_EQ(wide.left_x, -2880);
  EXPECT_FLOAT_EQ(wide.right_x, 2880);
}

// With five stages done the hint needs no stars, unless the area is the last, 2, where even 999 do
// not show it. Before that the stars must reach the next stage's price: 5 for the first of area 0,
// 45 for its fifth, 65 for the first of area 2.
TEST(HubMapAreas, TheNextStageHintFollowsTheAreaTheStagesAndTheFishStars) {
  const struct {
    int area, stages, stars;
    bool shown;
  } kCases[] = {{0, 0, 4, false},  {0, 0, 5, true},  {0, 5, 0, true},  {1, 5, 0, true},  {2, 5, 999, false},
                {2, 0, 64, false}, {2, 0, 65, true}, {0, 4, 45, true}, {0, 4, 44, false}};
  for (const auto& [area, stages, stars, shown] : kCases) {
    EXPECT_EQ(ShowsTaskTip(area, stages, stars), shown) << area << ", " << stages << ", " << stars;
  }
  EXPECT_FLOAT_EQ(MapAreaScale(.5625f), (.5625f - .562f) * 1.45f + 1.1f);
  // The formula would give about .94 here; the scale does not drop below 1.1.
  EXPECT_FLOAT_EQ(MapAreaScale(.45f), 1.1f);
}

}  // namespace
}  // namespace tilva
