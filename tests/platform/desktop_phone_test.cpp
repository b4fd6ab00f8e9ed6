/*
 * Plays the game's side of the phone against DesktopPhone: purchases, video ads and shares are
 * asked for through the bridge, and answered on sheets whose buttons the tests press with a
 * simulated pointer. A RecordingListener notes what the game is told, and its order is what most
 * checks compare. The last two tests run a whole TestGame instead of the small fixture, one to buy
 * coins in the shop and one to fill the phone's log.
 */
#include "platform/phone/desktop_phone.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "devtools/pack/files.h"
#include "engine/input/input.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/tables/tables.h"
#include "tests/support/recording_listener.h"
#include "tests/support/test_game.h"
#include "tests/support/test_tables.h"

namespace tilva {
namespace {

using Bridge = tlivamatchAPI;
using testing::ElementsAre;
using testing::IsEmpty;

// Its close button shows whether the shop can be reached: it is missing from ButtonNames while a
// sheet covers the panel.
class ShopPanel final : public MyUIBase {
  void BuildView() override { kit::Dialog(*this, "Shop", {800, 800}).CloseButton(); }
};

class DesktopPhoneTest : public testing::Test {
 protected:
  // The products are in the table before the phone is installed and the bridge added; the two
  // frames at the end give the prices time to arrive.
  DesktopPhoneTest() {
    SetTableRows(game, "DataShopProduct", "box|Big box|0.99|||||sku.box\nbag|Bag|4.99|||||sku.bag");
    DesktopPhone::Install(PhoneLog());
    listener = KeptRoot().AddChild("listener").Add<RecordingListener>();
    SceneRoot().AddChild("bridge").Add<Bridge>();
    game.Step(2);
  }

  void Press(std::string_view button) {
    input().MovePointer(PointOfButton(button));
    input().SetButton(PointerButton::kPrimary, true);
    input().SetButton(PointerButton::kPrimary, false);
    game.Run(0.3f);
  }

  // Empties the record as it reads it, so each check sees only what came since the last one.
  std::vector<std::string> Heard() { return std::exchange(listener->heard, {}); }

  TestEngine game;
  Ref<RecordingListener> listener;
};

TEST_F(DesktopPhoneTest, PricesArriveUnasked) { EXPECT_EQ(Bridge::GetPayPrice("sku.bag"), "$4.99"); }

TEST_F(DesktopPhoneTest, APurchaseAskedForTwiceIsSoldOnceOnASheetThatCoversTheGame) {
  MyUiManager::OpenUI<ShopPanel>();
  Bridge::Pay("box", false);
  Bridge::Pay("box", false);
  // Pay tells the game nothing by itself; the sheet is looked for only after a frame.
  EXPECT_THAT(Heard(), IsEmpty());
  game.Step();
  EXPECT_THAT(ButtonNames(), ElementsAre("cancel", "buy"));
  EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Test store", "Big box", "$0.99"}));

  Press("buy");
  game.Run(1);
  EXPECT_THAT(Heard(), ElementsAre("pause", "resume", "grant box"));
  EXPECT_THAT(ButtonNames(), ElementsAre("ShopPanel/close"));
}

TEST_F(DesktopPhoneTest, CancelAndBackBuyNothingAndLeaveTheShopOpen) {
  MyUiManager::OpenUI<ShopPanel>();
  Bridge::Pay("box", true);
  game.Step();
  Press("cancel");
  Bridge::Pay("box", true);
  game.Step();
  // The first sheet went by its button, this one goes by Escape; both end in a pause and a resume
  // with no grant.
  input().SetKey(Key::kEscape, true);
  game.Run(1);
  EXPECT_THAT(Heard(), ElementsAre("pause", "resume", "pause", "resume"));
  EXPECT_THAT(ButtonNames(), ElementsAre("ShopPanel/close"));
}

TEST_F(DesktopPhoneTest, OnlyAVideoThatIsWatchedToItsEndRewards) {
  Bridge::ShowVideoAd("sign");
  game.Run(1);
  Press("close");
  // Runs well past the length of the video, so that a late reward would be heard.
  game.Run(5);
  EXPECT_THAT(Heard(), ElementsAre("ad", "pause", "resume"));

  Bridge::debugins();
  game.Run(5);
  EXPECT_THAT(Heard(), ElementsAre("pause", "resume"));

  Bridge::ShowVideoAd("sign");
  game.Run(5);
  EXPECT_THAT(Heard(), ElementsAre("ad", "pause", "resume", "reward sign"));
  EXPECT_THAT(ButtonNames(), IsEmpty());
}

TEST_F(DesktopPhoneTest, AShareCountsOnTheReturnToTheGame) {
  int shares = 0;
  Bridge::share_completed.Connect([&] { ++shares; });
  Bridge::sharefacebookvantor();
  EXPECT_EQ(shares, 0);
  // The share has not counted inside the call. It counts once as the game runs on, even with
  // debugins called in between.
  game.Step(3);
  Bridge::debugins();
  game.Run(5);
  EXPECT_EQ(shares, 1);
  EXPECT_EQ(game.store.GetInt("tilvasharefacebook"), 1);
}

TEST(TestStore, SellsTheRealShopsCoins) {
  TestGame game({.start = {.first_scene = ""}});
  for (const char* step : {"open BuyGoldPanel", "press BuyGoldPanel/Shop_Gold1", "press buy"}) {
    // Checked before each step, so the coins can come only from the final press of "buy".
    EXPECT_EQ(game.store().GetInt("tilvaCoin"), 0);
    game.Do(step);
    game.Run(0.5);
  }
  EXPECT_EQ(game.store().GetInt("tilvaCoin"), DataProductS::Instance().GetList("Shop_Gold1").at(0).Count);
}

TEST(PhoneLog, TakesTheWholeGamesAnalyticsAndRemindersAndStaysBounded) {
  namespace fs = std::filesystem;
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / fmt::format("tilva-phone-{}", getpid());
  fs::create_directories(folder);
  {
    TestGame game({.data_folder = folder});
    game.store().SetInt("tilvaopenph", 1);
    game.Do("callback googletextpritilva sku.one#$1");
    // The line break is logged as a space, which keeps the entry on one line.
    tlivamatchAPI::clog("greeting", "two\nlines");
    SetAppPaused(true);
    const std::string log = pack::ReadFile(folder / "phone.log");
    for (const char* entry : {"values:sku.one#$1|", "values:two lines|", "reminder in 84600 s"}) {
      EXPECT_THAT(log, testing::HasSubstr(entry));
    }
    // Two million characters of values go in, to push the log to its bound.
    for (int i = 0; i < 1000; ++i) tlivamatchAPI::clog("filler", std::string(2000, 'x'));
  }
  size_t bytes = 0;
  // The game is gone by now, and the bound holds for all the .log files together, not for
  // phone.log alone.
  for (const fs::path& file : pack::FilesUnder(folder, ".log")) bytes += fs::file_size(file);
  EXPECT_LE(bytes, 2 * PhoneLog::kMostBytes);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tilva
