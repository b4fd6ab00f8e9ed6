/*
 * Drives the paged home with a simulated finger and checks that the pages and the menu bar come to
 * rest on the same page. A gesture goes through PutFingerDown, MoveFinger and LiftFinger in that
 * order, and Swipe joins the three; tests cut in between with a lock, a panel or a change of
 * direction. Pages::pages holds the shared state, so a page reached by one swipe is where the next
 * one starts.
 */
#include "engine/core/object.h"
#include "engine/draw/screen.h"
#include "foundation/network/addresses.h"
#include "foundation/panels/toast.h"
#include "foundation/player/configuration.h"
#include "home/pager/mover.h"
#include "home/pages/settings_page.h"
#include "home/pages/shop_page.h"
#include "tests/home/home_test.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class PagerTest : public HomeTest {
 protected:
  // Boots on every call, even in a running game, and the page must survive that, as the swipe
  // table below goes on from page to page. The pointer moves before the button goes down, so the
  // press begins at the point and not as a drag from the last place.
  void PutFingerDown(Vec2 point = {540, 1000}) {
    game.Boot();
    input().MovePointer(point);
    input().SetButton(PointerButton::kPrimary, true);
    game.Step(2);
  }

  // Travel counts from where the pointer is, so calls can be chained. The frames set the speed:
  // 800 units take 40 a frame over 20 frames and 400 a frame over 2.
  void MoveFinger(Vec2 travel, int frames = 20) {
    for (int frame = 0; frame < frames; ++frame) {
      input().MovePointer(input().pointer() + travel / static_cast<float>(frames));
      game.Step();
    }
  }

  void LiftFinger() {
    input().SetButton(PointerButton::kPrimary, false);
    game.Run(3);
  }

  void Swipe(float travel, int frames = 20) {
    PutFingerDown({540 - travel / 2, 1000});
    MoveFinger({travel, 0}, frames);
    LiftFinger();
  }

  /// The page fills the screen, and the menu bar agrees.
  static void ExpectRestingOn(int page) {
    const Pages& pager = *Pages::pages;
    const int button = Pages::GetIndeInPages(page);
    EXPECT_EQ(pager.index, page);
    EXPECT_NEAR(pager.recs[page]->LocalPosition().x, 0, .1);
    EXPECT_EQ(pager.bar->index(), button);
    // The block moves 180 units a button with the third in the middle: button 0 gives -360, 2
    // gives 0 and 4 gives 360.
    EXPECT_NEAR(pager.bar->block->object().LocalPosition().x, 180 * button - 360, .1);
  }
};

TEST_F(PagerTest, SwipesAndFlicksChooseThePage) {
  constexpr int kSlow = 20, kFlick = 2;
  const struct {
    float travel;
    int frames;
    int page;
  } kSwipes[] = {
      {500, kSlow, kMainPage},       {800, kSlow, kShopPage},   {900, kFlick, kShopPage},
      {-800, kFlick, kMainPage},     {-600, kFlick, kMainPage}, {-800, kFlick, kSettingsPage},
      {-900, kFlick, kSettingsPage}, {800, kSlow, kMainPage},
  };
  // The order of the rows matters, as each starts on the page the last one left. A slow 500 falls
  // back to the main page and a slow 800 reaches the shop, where 900 more finds no further page.
  // Flicked back, -800 gives the main page, -600 is too short to leave it, and the next -800
  // reaches the settings.
  for (const auto& [travel, frames, page] : kSwipes) {
    SCOPED_TRACE(testing::Message() << travel << " in " << frames << " frames");
    Swipe(travel, frames);
    ExpectRestingOn(page);
  }
}

TEST_F(PagerTest, APressThatLeavesUpwardsNeverSwipesAndASwipeClicksNoButton) {
  PutFingerDown({100, 900});
  MoveFinger({0, 100});
  // As a swipe, 900 sideways would reach the shop, but the first 100 upwards have already settled
  // what this press is.
  MoveFinger({900, 0});
  LiftFinger();
  ExpectRestingOn(kMainPage);

  PutFingerDown(PointOfButton("play"));
  MoveFinger({120, 0});
  LiftFinger();
  EXPECT_THAT(PanelNames(), IsEmpty());
}

TEST_F(PagerTest, ASwipeStartsThirtyWindowPixelsFromThePress) {
  game.Boot();
  SetWindowSize({540, 960});
  PutFingerDown();
  const float start = Pages::pages->sliderPosition->LocalPosition().x;
  const float units_per_pixel = 1 / PixelScale();
  // The swipe begins at 40 pixels, so the pages follow the last 80 at two units a pixel.
  MoveFinger({20 * units_per_pixel, 0}, 2);
  // Steps of 10 pixels: the first move ends at 20, short of the threshold, and this one goes on to
  // 120. Following from 40 leaves 80 pixels, hence 160 units.
  MoveFinger({100 * units_per_pixel, 0}, 10);
  EXPECT_NEAR(Pages::pages->sliderPosition->LocalPosition().x - start, 160, .1);
  LiftFinger();
  SetWindowSize({1080, 1920});
}

TEST_F(PagerTest, APressDuringALockStaysRefusedWhenTheLockEnds) {
  Swipe(60);
  Pages::pages->AddControl();
  EXPECT_THAT(ButtonNames(), IsEmpty());
  PutFingerDown({100, 1000});
  Pages::pages->RemoveControl();
  // Free, this drag would turn the page. The press was made under the lock, so the page must not
  // move at all, hence the exact 0 below.
  MoveFinger({900, 0});
  EXPECT_EQ(Pages::pages->recs[kMainPage]->LocalPosition().x, 0);
  LiftFinger();
  ExpectRestingOn(kMainPage);
}

TEST_F(PagerTest, ASwipeThatAPanelCutsShortGoesBack) {
  PutFingerDown({100, 1000});
  MoveFinger({800, 0});
  Open("GetStarPanel");
  LiftFinger();
  ExpectRestingOn(kMainPage);
}

TEST_F(PagerTest, SwipingOutlivesToastsAndBack) {
  game.Boot();
  ShowToast("Hello");
  game.Run(3);
  Press("stars");
  Back();
  MyUiManager::CloseUI<GetStarPanel>();
  Swipe(-800);
  ExpectRestingOn(kSettingsPage);
}

TEST_F(PagerTest, TheCoinCounterLeadsToTheShopWhoseFirstBundleGoesOnceBought) {
  Press("coins");
  game.Run(3);
  ExpectRestingOn(kShopPage);
  const float second_card = PointOfButton("Shop_box2").y;

  Press("Shop_box1");
  Press("buy");
  ASSERT_TRUE(game.RunUntil(IsAtRest));
  game.Run(3);
  ExpectRestingOn(kMainPage);
  EXPECT_EQ(ShownCoins(), std::to_string(Stored("tilvaCoin")));

  Swipe(800);
  EXPECT_THAT(ButtonNames(), Not(Contains("Shop_box1")));
  EXPECT_NEAR(PointOfButton("Shop_box2").y, second_card + 500, 1);
  Press("more");
  EXPECT_THAT(ButtonNames(), Contains("Shop_box3"));
}

TEST_F(PagerTest, TeamModeHasFivePagesAndTheBarMakesRoom) {
  game.Boot();
  Configuration::teamMode = true;
  game.Do("scene fishmap");
  Swipe(800);
  ExpectRestingOn(1);
  std::vector<long> places;
  for (MenuButton* button : Pages::pages->bar->buttons)
    places.push_back(std::lround(button->object().LocalPosition().x));
  // The gaps are 270, 270, 180 and 180. Place -180 also fits 180 * button - 360 for button 1,
  // which lets ExpectRestingOn serve here.
  EXPECT_THAT(places, ElementsAre(-450, -180, 90, 270, 450));
}

TEST_F(PagerTest, ATallScreenLowersThePagesTopsOnce) {
  game.Boot();
  const float usual = ShopPage::shopPage->topBlock->Size().y;
  SetWindowSize({1080, 2400});
  // Reads the screen once more by hand: the 100 units must not be added twice, and going back to
  // 1920 must take them off again.
  Pages::pages->ReadDevisCode();
  EXPECT_EQ(ShopPage::shopPage->topBlock->Size().y, usual + 100);
  SetWindowSize({1080, 1920});
  EXPECT_EQ(SettingPage::settingPage->topBlock->Size().y, usual);
}

TEST_F(PagerTest, OnATallScreenTheShopAndTheSettingsFillTheirPages) {
  // What is left between the foot of the lowest thing shown and the top of the menu bar, in the page's units.
  const auto room_below = [](const SidePage& page, const Object& lowest) {
    const Rect body = page.body->WorldRect();
    // The gap over the body's world height is a share, and the body's own size turns it into page
    // units. It is negative when the lowest thing hangs below the page, and that passes an upper
    // bound.
    return (lowest.WorldRect().min.y - body.min.y) / body.size().y * page.body->Size().y;
  };
  const auto lowest_card = [] {
    const Object* lowest = nullptr;
    for (const Object* card : ShopPage::shopPage->buy->children()) {
      if (card->IsActive() && (!lowest || card->WorldRect().min.y < lowest->WorldRect().min.y)) lowest = card;
    }
    return lowest;
  };
  for (const int height : {1920, 2400}) {
    SCOPED_TRACE(height);
    game.Boot();
    SetWindowSize({1080, height});
    game.Run(1);
    const Object& card = *SettingPage::settingPage->body->FindDescendant("buttons")->parent();
    EXPECT_LT(room_below(*SettingPage::settingPage, card), 60);
    // The shop's list runs on below the page, or the page holds every offer that fits it whole.
    EXPECT_LT(room_below(*ShopPage::shopPage, *lowest_card()), 200);
    Store("tilvapayokShop_box1", 1);
    ShopPage::shopPage->UpdateBox1();
    game.Run(1);
    EXPECT_LT(room_below(*ShopPage::shopPage, *lowest_card()), 200);
    game.Restart();
  }
}

TEST_F(PagerTest, TheSettingsPageSwitchesMusicWritesMailAndShares) {
  Press("menu_settings");
  game.Run(3);
  Press("music");
  EXPECT_EQ(game.audio().music, "");
  Press("music");
  EXPECT_NE(game.audio().music, "");

  // Without an address or a server, each says so.
  Press("mail");
  EXPECT_THAT(game.device().opened, IsEmpty());
  EXPECT_THAT(VisibleTexts(), Contains("Support is not available"));
  addresses.support_mail = "help@example.org";
  Press("mail");
  EXPECT_THAT(game.device().opened, ElementsAre("mailto:help@example.org?subject=&body=-------------%0D%0A"));
  game.Run(2);
  Press("save");
  EXPECT_THAT(VisibleTexts(), Contains("Saving online is not available"));
  game.Run(2);
  addresses.progress_server = "http://127.0.0.1:9";
  Press("save");
  EXPECT_THAT(VisibleTexts(), Contains("Progress saved"));

  // The share says that it went through. The list closes up under the switches, but only once the page is
  // left, for a tap that follows at once must still reach the button that was under it.
  const Vec2 language = PointOfButton("language");
  const Vec2 save = PointOfButton("save");
  const Vec2 share = PointOfButton("share");
  Press("share");
  EXPECT_TRUE(game.RunUntil([] { return std::ranges::count(VisibleTexts(), "Thanks for sharing!") > 0; }));
  EXPECT_THAT(ButtonNames(), Not(Contains("share")));
  EXPECT_EQ(PointOfButton("save"), save);
  Press("menu_tank");
  game.Run(2);
  Press("menu_settings");
  game.Run(3);
  EXPECT_THAT(ButtonNames(), Not(Contains("share")));
  EXPECT_EQ(PointOfButton("language"), language);
  EXPECT_EQ(PointOfButton("save"), share);
  EXPECT_EQ(PointOfButton("skip"), save);
}

}  // namespace
}  // namespace tilva
