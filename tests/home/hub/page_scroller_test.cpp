/*
 * Moves the pager of a five-page scroll view by code and by pointer, and checks both the page it
 * reports and where its position comes to rest. Pages 0 to 4 lie a quarter apart in normalised
 * position, so page 2 rests at .5 and page 4 at 1. A vertical list nested in the same content
 * shares the pointer with the pager, which lets the tests interrupt a glide from inside.
 */
#include "home/hub/page_scroller.h"

#include "tests/home/pager_fixture.h"

namespace tilva {
namespace {

/// A list across the pages that scrolls up and down.
class PageScrollerTest : public PagerTest {
 protected:
  // The inner content is as wide as its view but 1200 units taller, so it has room to travel only
  // up and down. The nested rect is given both the outer scroll view and the pager.
  PageScrollerTest() {
    // Across all the pages, so that the pointer always finds it.
    Object& list = scroll->content().AddChild("list").SetSize({2000, 400});
    inner = list.Add<ScrollView>();
    inner->content().SetSize({2000, 1600});
    nested = list.Add<NestedScrollRect>();
    nested->anotherScrollRect = scroll;
    nested->anotherLevelScrollView = pager;
    game.Step();
  }

  Ref<ScrollView> inner;
  Ref<NestedScrollRect> nested;
};

TEST_F(PageScrollerTest, WhereADragEndsTurnsThePageByHowManyEighthsItNeeds) {
  // Offsets of the pager's position from page 2, in shares of a page.
  const struct {
    int drag_num;
    float offset;
    int page;
  } kCases[] = {
      {0, 0, 3},    {0, -.01f, 1}, {0, .01f, 3}, {1, .1f, 2},   {1, .13f, 3}, {1, -.13f, 1}, {2, .2f, 2},
      {2, .26f, 3}, {2, -.26f, 1}, {4, .45f, 2}, {4, -.55f, 1}, {8, .9f, 2},  {8, -.99f, 2},
  };
  for (const auto& [drag_num, offset, page] : kCases) {
    SCOPED_TRACE(testing::Message() << drag_num << " " << offset);
    pager->ChangePage(2, false);
    pager->m_dragNum = drag_num;
    // The threshold is drag_num eighths of a page. With drag_num 1 it is .125, so .1 stays on page
    // 2 while .13 turns to page 3; with 8 even .99 stays. At 0 an offset of exactly 0 turns
    // forwards.
    scroll->SetNormalisedPosition({.5f + .25f * offset, 0});
    pager->Snap();
    EXPECT_EQ(pager->GetPageNum(), page);
    game.Run(1);
    EXPECT_NEAR(Position(), .25f * static_cast<float>(page), 1e-3);
  }
}

TEST_F(PageScrollerTest, PagesAreKeptWithinTheCount) {
  const struct { int asked, page; } kCases[] = {{5, 4}, {4, 4}, {40, 4}, {-1, 0}, {-9, 0}, {0, 0}, {2, 2}};
  for (const auto& [asked, page] : kCases) {
    SCOPED_TRACE(asked);
    pager->ChangePage(asked, false);
    EXPECT_EQ(pager->GetPageNum(), page);
    EXPECT_FLOAT_EQ(Position(), .25f * static_cast<float>(page));
  }
}

TEST_F(PageScrollerTest, AFrozenPagerNeitherGlidesNorTakesDragsUntilFreed) {
  game.Run(1);
  pager->ChangePage(4, true);
  game.Step(2);
  pager->SetStop(true);
  const float stopped = Position();
  game.Run(1);
  EXPECT_EQ(Position(), stopped);
  Drag({100, 0}, {-100, 0});
  // A page asked for while frozen is dropped, so page 4 from before the stop is still the target
  // when the pager is freed.
  pager->ChangePage(0, true);
  game.Run(1);
  EXPECT_EQ(Position(), stopped);
  EXPECT_EQ(pager->GetPageNum(), 4);

  pager->SetStop(false);
  EXPECT_TRUE(scroll->IsEnabled());
  game.Run(1);
  EXPECT_NEAR(Position(), 1, 1e-3);
}

TEST_F(PageScrollerTest, AnInnerDragDuringAGlideLetsItGoOnToItsPage) {
  game.Run(1);
  pager->ChangePage(0, false);
  pager->ChangePage(1, true);
  game.Step(3);
  // These bounds prove that the glide is still between its pages; without them the checks below
  // could pass on a finished glide.
  ASSERT_GT(Position(), .01f);
  ASSERT_LT(Position(), .2f);
  // The list is dragged upwards, which the pager does not hear: its glide stops there.
  input().MovePointer(kMiddle);
  input().SetButton(PointerButton::kPrimary, true);
  for (int step = 1; step <= 10; ++step) {
    input().MovePointer(kMiddle + Vec2(0, 20.f * step));
    game.Step();
  }
  const float held = Position();
  game.Step(5);
  EXPECT_EQ(Position(), held);
  EXPECT_FALSE(scroll->IsDragging());
  input().SetButton(PointerButton::kPrimary, false);
  game.Run(1);
  EXPECT_EQ(pager->GetPageNum(), 1);
  EXPECT_NEAR(Position(), .25f, 1e-3);
  EXPECT_FALSE(scroll->IsDragging());

  // Frozen, the pager stays where the drag left it.
  pager->ChangePage(3, true);
  game.Step(3);
  Drag({0, 0}, {0, 200});
  pager->SetStop(true);
  const float frozen = Position();
  Drag({0, 0}, {0, 200});
  game.Run(1);
  EXPECT_EQ(Position(), frozen);
}

}  // namespace
}  // namespace tilva
