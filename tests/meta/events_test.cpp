// The festival, the weekend event, the sign-in and the chests, played through the home's screens.

#include <algorithm>
#include <set>

#include "engine/draw/label.h"
#include "foundation/player/user_data.h"
#include "home/counters/gold.h"
#include "home/home_manager.h"
#include "home/pager/pages.h"
#include "meta/chests/chest_rules.h"
#include "meta/chests/chest_widgets.h"
#include "meta/store/pay_manager.h"
#include "meta/task_events/festivals.h"
#include "tests/support/screen_test.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int kDay = 24 * 60 * 60;
// How long a chest's reveal runs before its texts can be read.
constexpr double kRevealTime = 4.2;
/// A Sunday, in the festival below.
constexpr CalendarTime kSpringTide{.year = 2027, .month = 3, .day = 21, .hour = 12};
// The key ends in the festival's date, so each festival counts its wins apart from the others.
constexpr char kSpringTideTasks[] = "myHuodongID20270321";
constexpr char kWeekendTasks[] = "tilvaZhouMoKey";
constexpr char kStars[] = "tilvaStarBoxCount";

int Coins() { return UserData::DB_Coin.Get(); }

/// Of each kind that the calendar gives: coins, rockets, hammers, colour balls and bombs.
std::vector<int> Owned() {
  using enum PlayPropsSkillType;
  using UserData::DB_PlayPropsSkill;
  // The order is that of the columns of kCalendar in SignIn; the two must change together.
  return {Coins(), DB_PlayPropsSkill(PlayPropsSkill_1), UserData::DB_PropsSkill(PropsSkillType::PropsSkill_0),
          DB_PlayPropsSkill(PlayPropsSkill_2), DB_PlayPropsSkill(PlayPropsSkill_0)};
}

bool IsShown(const std::string& button) { return std::ranges::count(ButtonNames(), button) > 0; }

/// The last day of the calendar gives several rewards; the others one each.
constexpr int kLastDay = 6;

class EventsTest : public ScreenTest {
 protected:
  // Stored before the game boots. A test that needs another level stores its own over it.
  EventsTest() { Store("tilvaPassLevel", 30); }

  /// Starts the game on the home, and leaves the panel that opens by itself.
  void GoHome() {
    // A restart makes the game read the clock and the store afresh, as on a new visit. The wait
    // ends only once the home has opened a panel by itself; leaving earlier would let that panel
    // appear over the test's next press.
    game.Restart();
    game.Do("scene fishmap");
    ASSERT_TRUE(game.RunUntil([] { return Pages::pages && Pages::pages->allOpenedUI > 0; }));
    LeavePanels();
  }

  void LeavePanels() {
    // The tries are limited because a panel may ignore Back, as a chest does during its reveal.
    for (int tries = 0; tries < 20 && !PanelNames().empty(); ++tries) Back();
    ASSERT_THAT(PanelNames(), IsEmpty());
    // Rewards that fly home cover the buttons.
    for (int tries = 0; tries < 10 && Pages::pages && !IsShown("play"); ++tries) game.Run(.5);
  }

  /// Books a win, and stays in the scene.
  void Win() {
    game.Boot();
    // Selecting the level the player has reached makes the win move the pass level on by one,
    // which the hundred-day test counts on.
    UserData::DB_SelectLevel.Set(UserData::DB_PassLevel.Get());
    MyUiManager::OpenUI("WINUIPanel").Hide();
  }

  /// Presses a button twice, leaves what follows, and gives the coins gained.
  int Claim(const std::string& button) {
    // The double tap is deliberate: a reward paid twice would show in the difference. A button
    // that only closes the panel gives 0.
    const int before = Coins();
    DoubleTap(button);
    LeavePanels();
    return Coins() - before;
  }

  /// Takes today's sign-in, and checks it against that day of the calendar, counted from 0.
  void SignIn(int day, bool with_video = false) {
    // One row a day, with columns in the order of Owned and missing ones 0. Day 4 is empty because
    // its reward is bomb time, checked further down. A video doubles the whole row.
    constexpr int kCalendar[7][5] = {{100}, {0, 1}, {200}, {0, 0, 1}, {}, {0, 0, 0, 1}, {500, 0, 1, 0, 1}};
    std::vector<int> owed = Owned();
    for (int kind = 0; kind < std::ssize(owed); ++kind) owed[kind] += kCalendar[day][kind] * (1 + with_video);
    // Adds up the plays of the sign-in chime so far; the difference across a claim tells how often
    // it rang.
    const auto chimes = [this] {
      int times = 0;
      for (const auto& [clip, count] : game.audio().played) times += clip.ends_with("ui_sign7") ? count : 0;
      return times;
    };
    const int chimes_before = chimes();
    Press("sign_in");
    DoubleTap(with_video ? "SignDayPanel/double" : "SignDayPanel/claim");
    if (with_video) WatchVideo();
    LeavePanels();
    EXPECT_EQ(Owned(), owed);
    // A day of one reward taken through a video is silent.
    EXPECT_EQ(chimes() - chimes_before, with_video && day != kLastDay ? 0 : 1);
    const int bomb_seconds = UserData::GetSkillTime(static_cast<int>(RewardType::TimeSkill10));
    if (day == 4) {
      // Day 4 gives 15 minutes, or 30 with a video. The bound is a minute lower, 840 or 1740
      // seconds, because the time already runs down while the panels are left.
      EXPECT_GT(bomb_seconds, (15 * (1 + with_video) - 1) * 60);
    }
    EXPECT_FALSE(IsShown("sign_in"));
  }

  /// Opens a full chest from the home, checks that the coins shown are the coins paid, and leaves.
  void OpenChest(const std::string& button, const std::string& panel) {
    const int before = Coins();
    Press(button);
    DoubleTap(panel + "/open");
    game.Run(kRevealTime);
    // The text must equal the coins really added, so a reveal that shows one sum and pays another
    // fails.
    EXPECT_THAT(VisibleTexts(), Contains("x" + std::to_string(Coins() - before)));
    LeavePanels();
  }

  // Ten seconds before midnight, so that a run of 12 seconds crosses into the next day.
  void SetClockToLastSecondsOf(CalendarTime day) {
    day.hour = 23;
    day.minute = 59;
    day.second = 50;
    game.clock().SetLocalTime(day);
  }
};

TEST_F(EventsTest, AHundredDaysPayEveryRewardExactlyOnce) {
  // Day 0 is Tuesday 2 March. The festivals are those of 21 March, 1 May and 8 June.
  const std::set<int> kFestivalDays = {18, 19, 20, 59, 60, 61, 97, 98, 99};
  constexpr int kWinsADay = 4;
  Store("tilvaPassLevel", 22);
  Store("tilvaLevelBoxPassNumber", 30);
  int visits = 0, weekend_coins = 0, festival_coins = 0, star_chests = 0, level_chests = 0;
  for (int day = 0; day < 100; ++day, game.clock().Advance(kDay)) {
    // Every Thursday is missed, 14 in all, which leaves 86 visits and proves that a missed day
    // costs no progress.
    if (day % 7 == 2) continue;
    SCOPED_TRACE(day);
    for (int win = 0; win < kWinsADay; ++win) Win();
    ASSERT_NO_FATAL_FAILURE(GoHome());
    ASSERT_EQ(IsShown("weekend"), day % 7 == 4 || day % 7 == 5);
    ASSERT_EQ(IsShown("festival"), kFestivalDays.contains(day));
    // The calendar moves by visits and not by dates: after a missed day the next reward in line is
    // due.
    SignIn(visits++ % 7);
    if (IsShown("weekend")) {
      Press("weekend");
      // A claim button appears once ten wins are gathered; otherwise the panel is closed, which
      // adds 0.
      weekend_coins += Claim(IsShown("zhoumoPanel/claim") ? "zhoumoPanel/claim" : "zhoumoPanel/close");
    }
    if (IsShown("festival")) {
      Press("festival");
      festival_coins += Claim(IsShown("jieriPanel/claim") ? "jieriPanel/claim" : "jieriPanel/close");
    }
    // A chest that fails to open stays full, so the loop also ends on a failure instead of running
    // forever.
    for (; kStarChest.IsFull() && !HasFailure(); ++star_chests) OpenChest("star_chest", "StarBoxPanel");
    for (; kLevelChest.IsFull() && !HasFailure(); ++level_chests) OpenChest("level_chest", "LevelBoxPanel");
    if (HasFailure()) return;
  }
  EXPECT_EQ(visits, 86);
  // Fourteen weekends of two days with four wins each make 112 wins. Whole tens pay, so 11 claims
  // of 500 give 5500, and wins left over carry on to the next weekend.
  EXPECT_EQ(weekend_coins, 28 * kWinsADay / 10 * 500);
  // Each festival covers three visits, 12 wins, enough for one claim.
  EXPECT_EQ(festival_coins, 600 + 600 + 1000);
  EXPECT_EQ(star_chests, visits * kWinsADay / 20);
  // The first chest is due at level 30. The player ends at 22 + 344 = 366, which makes the chests
  // of levels 30 to 360: 36 - 2 = 34.
  EXPECT_EQ(level_chests, (22 + visits * kWinsADay) / 10 - 2);
}

TEST_F(EventsTest, AClockSetBackAndAYearAwayPayNothingTwice) {
  game.clock().SetLocalTime(kSpringTide);
  // Nineteen wins allow one claim of ten. The remaining nine must never pay, however the clock
  // moves.
  Store(kSpringTideTasks, 19);
  const struct {
    int days;
    bool signs_in;
    int festival_coins;
  } kJumps[] = {{0, true, 600}, {1, true, 0},     {-1, false, 0},
                {366, true, 0}, {-366, false, 0}, {1, false, 0}};
  int sign_ins = 0;
  for (const auto& [days, signs_in, festival_coins] : kJumps) {
    SCOPED_TRACE(days);
    game.clock().Advance(days * kDay);
    ASSERT_NO_FATAL_FAILURE(GoHome());
    ASSERT_EQ(IsShown("sign_in"), signs_in);
    if (signs_in) SignIn(sign_ins++);
    Press("festival");
    EXPECT_EQ(Claim(IsShown("jieriPanel/claim") ? "jieriPanel/claim" : "jieriPanel/close"), festival_coins);
  }
  EXPECT_EQ(Stored(kSpringTideTasks), 9);
}

TEST_F(EventsTest, AFestivalRunsFromADayBeforeItsTimeUntilTwoDaysAfter) {
  game.Boot();
  // Seconds from midnight at the start of 21 March. Exactly a day before is still too early and
  // one second later it runs; it ends as 23 March begins.
  const std::pair<int, std::string> kCases[] = {
      {-kDay, ""}, {1 - kDay, "20270321"}, {2 * kDay - 1, "20270321"}, {2 * kDay, ""}};
  for (const auto& [seconds, running] : kCases) {
    game.clock().SetLocalTime({.year = 2027, .month = 3, .day = 21});
    game.clock().Advance(seconds);
    EXPECT_EQ(Datajieri::Instance().getHuodongID(true), running) << seconds;
  }
}

TEST_F(EventsTest, WinsCountForAFestivalThatBeginsWhileTheGameRunsAndNotAfterIt) {
  Win();
  game.clock().SetLocalTime(kSpringTide);
  Win();
  game.clock().Advance(3 * kDay);
  Win();
  EXPECT_EQ(Stored(kSpringTideTasks), 1);
  EXPECT_EQ(Stored(kWeekendTasks), 1);
  // A win outside a festival must not be booked under the bare key, which is what an empty
  // festival name would leave.
  EXPECT_EQ(Stored("myHuodongID"), 0);
}

struct TaskEventCase {
  std::string button;
  std::string panel;
  std::string tasks_key;
  std::string placement;
  int reward;
  // The day of March 2027 on which the event ends, at midnight.
  int last_day;
};

const TaskEventCase kTaskEvents[] = {{"festival", "jieriPanel", kSpringTideTasks, "jieriads", 600, 22},
                                     {"weekend", "zhoumoPanel", kWeekendTasks, "zhoumoads", 500, 21}};

TEST_F(EventsTest, AVideoDoublesAnEventsCoinsButPaysNothingAfterAPlainClaim) {
  game.clock().SetLocalTime(kSpringTide);
  for (const TaskEventCase& event : kTaskEvents) {
    SCOPED_TRACE(event.button);
    // Enough for two claims: ten go with the video, ten with the plain claim, and three stay.
    Store(event.tasks_key, 23);
    GoHome();
    const int before = Coins();
    Press(event.button);
    Press(event.panel + "/double");
    WatchVideo();
    LeavePanels();
    EXPECT_EQ(Coins(), before + 2 * event.reward);

    Press(event.button);
    EXPECT_EQ(Claim(event.panel + "/claim"), event.reward);
    // A video reported after the plain claim must add nothing. The total stays at three rewards,
    // two from the doubled claim and one from the plain one: 1800 coins for the festival.
    PayManager::Instance().VideoCallBack(event.placement);
    game.Run(5);
    EXPECT_EQ(Stored(event.tasks_key), 3);
    EXPECT_EQ(Coins(), before + 3 * event.reward);
    // The counter on the home must agree with the stock once the flying coins have landed.
    EXPECT_EQ(Gold::gold->goldCountText->text(), std::to_string(Coins()));
  }
}

TEST_F(EventsTest, AnEventThatEndsUnderItsPanelStopsAtZeroAndStillPaysOnce) {
  for (const TaskEventCase& event : kTaskEvents) {
    SCOPED_TRACE(event.button);
    SetClockToLastSecondsOf({.year = 2027, .month = 3, .day = event.last_day});
    Store(event.tasks_key, 10);
    GoHome();
    Press(event.button);
    // Two seconds past the event's end with its panel open: the timer must rest at zero and not go
    // below it, and the claim earned in time must still pay.
    game.Run(12);
    EXPECT_THAT(VisibleTexts(), Contains("00:00:00"));
    EXPECT_EQ(Claim(event.panel + "/claim"), event.reward);
    EXPECT_EQ(Stored(event.tasks_key), 0);
    EXPECT_FALSE(IsShown(event.button));
  }
}

TEST_F(EventsTest, AWeekOfVideosDoublesEverySignIn) {
  // One sign-in a day takes the calendar through its seven rows in turn, each doubled.
  for (int day = 0; day < 7; ++day, game.clock().Advance(kDay)) {
    SCOPED_TRACE(day);
    GoHome();
    SignIn(day, true);
  }
}

TEST_F(EventsTest, TheCalendarCountsItsRewardsWithAnXAndTakenDaysShowOnlyTheirMark) {
  GoHome();
  Press("sign_in");
  // The minutes are the label of the day whose reward is bomb time.
  EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"x100", "x200", "x500", "15m"}));
  LeavePanels();
  SignIn(0);
  game.clock().Advance(kDay);
  GoHome();
  // Today is the calendar's second day, so the first shows its mark in place of its amount.
  Open("SignDayPanel");
  EXPECT_THAT(VisibleTexts(), Not(Contains("x100")));
  EXPECT_THAT(VisibleTexts(), Contains("x200"));
}

TEST_F(EventsTest, AVideoThatEndsAfterAPlainSignInPaysNothing) {
  GoHome();
  SignIn(0);
  const std::vector<int> owned = Owned();
  // Reports a finished video although today's reward was taken without one. Neither the stock nor
  // the count of sign-ins may move.
  PayManager::Instance().VideoCallBack("SignDayVideo");
  EXPECT_EQ(Owned(), owned);
  EXPECT_EQ(Stored("tilvaSignNumber"), 1);
  Open("SignDayPanel");
  EXPECT_THAT(ButtonNames(), ElementsAre("SignDayPanel/close"));
}

TEST_F(EventsTest, ASignInAfterMidnightUnderItsPanelCountsForTheNewDayAlone) {
  SetClockToLastSecondsOf(kSpringTide);
  GoHome();
  Press("sign_in");
  // Passes midnight with the panel open. The claim is then booked for the new day, so after a
  // restart on that day there is nothing left to take.
  game.Run(12);
  EXPECT_EQ(Claim("SignDayPanel/claim"), 100);
  GoHome();
  EXPECT_FALSE(IsShown("sign_in"));
}

TEST_F(EventsTest, EveryChestOpensOnceMoreForAVideoAndNoMore) {
  // Five stars more than a chest needs. The count is 0 at the end, so opening empties it and does
  // not carry a surplus over.
  Store(kStars, 25);
  Store("tilvaKeyBoxCount", 10);
  Store("tilvaLevelBoxNumber", 10);
  const std::pair<std::string, const Chest*> kChests[] = {
      {"KeyBoxPanel", &kKeyChest}, {"LevelBoxPanel", &kLevelChest}, {"StarBoxPanel", &kStarChest}};
  for (const auto& [panel, chest] : kChests) {
    SCOPED_TRACE(panel);
    Open(panel);
    Press(panel + "/open");
    game.Run(kRevealTime);
    const int once = Coins();
    // The second tap lands after the claim has changed the panel, where it could hit the video
    // button.
    DoubleTap(panel + "/claim");
    ASSERT_TRUE(IsShown(panel + "/again")) << "the second tap started the video";
    Press(panel + "/again");
    WatchVideo();
    const int twice = Coins();
    EXPECT_GT(twice, once);
    // The same video is reported again, once during the second reveal and once after it; neither
    // may pay.
    PayManager::Instance().VideoCallBack(std::string(chest->placement));
    game.Run(kRevealTime + 1);
    PayManager::Instance().VideoCallBack(std::string(chest->placement));
    EXPECT_EQ(Coins(), twice);
    EXPECT_FALSE(chest->IsFull());
    EXPECT_EQ(PanelNames(),
              chest == &kKeyChest ? std::vector<std::string>() : std::vector<std::string>{"PlayPanel"});
    LeavePanels();
  }
  EXPECT_EQ(Stored(kStars), 0);
  EXPECT_EQ(Stored("tilvaLevelBoxPassNumber"), 20);
}

TEST_F(EventsTest, ARevealIgnoresBackAndKeepsItsRewardsIfTheGameEnds) {
  Store(kStars, 20);
  Open("StarBoxPanel");
  const int before = Coins();
  Press("StarBoxPanel/open");
  Back();
  EXPECT_THAT(PanelNames(), ElementsAre("StarBoxPanel"));
  // Ends the game in the middle of the reveal. The coins must be there afterwards, so they are
  // stored at the opening and not when the reveal finishes.
  game.Restart();
  Open("StarBoxPanel");
  EXPECT_GT(Coins(), before);
  EXPECT_THAT(VisibleTexts(), Contains("Collect 20 stars to open!"));
  EXPECT_THAT(ButtonNames(), ElementsAre("StarBoxPanel/close"));
}

TEST_F(EventsTest, TheStarOfAWinOnALevelMapMarksTheStarChestThatItFills) {
  // Looks for a visible "!" under the star chest's button; a label that exists but is switched off
  // does not count.
  const auto marked = [] {
    const std::vector<Label*> labels = StarBox::instance->object().GetAllInTree<Label>();
    return std::ranges::any_of(
        labels, [](Label* label) { return label->text() == "!" && label->object().IsActiveInScene(); });
  };
  GoHome();
  ASSERT_FALSE(marked());
  // Stored after the home was built, so the mark has to come from the win's return to the map and
  // not from the chest's first setup.
  Store(kStars, UserData::kStarChestStars);
  MapManagerUI::action->CheckWinGoMap();
  ASSERT_TRUE(game.RunUntil([] { return !PanelNames().empty(); }));
  EXPECT_TRUE(marked());
}

TEST_F(EventsTest, TheLastLevelChestOpensOnceAndThenLeavesTheHome) {
  Store("tilvaPassLevel", 5000);
  // Two chests are due, those of levels 4990 and 5000. With both opened no further one can come,
  // so the button must go at once and stay away after a restart.
  Store("tilvaLevelBoxPassNumber", 4990);
  GoHome();
  OpenChest("level_chest", "LevelBoxPanel");
  OpenChest("level_chest", "LevelBoxPanel");
  EXPECT_FALSE(IsShown("level_chest"));
  GoHome();
  EXPECT_FALSE(IsShown("level_chest"));
  Open("LevelBoxPanel");
  EXPECT_THAT(ButtonNames(), ElementsAre("LevelBoxPanel/close"));
}

}  // namespace
}  // namespace tilva
