/*
 * Plays a headless game by drawing one weighted random action at a time and letting a few frames
 * pass after it. The weights depend on whether an uncovered board is in front, and the drawn
 * action is called through a member pointer. Every choice comes from the one generator, so a draw
 * added or removed anywhere changes all that follows it in a game. Taps and drags get their places
 * from two helpers that steer clear of the makers' spots.
 */
#include "devtools/endurance/monkey.h"

#include "board/developer.h"
#include "board/rest_check.h"
#include "devtools/bot/bot.h"
#include "devtools/drive/headless_game.h"
#include "devtools/drive/screen_contents.h"
#include "devtools/endurance/holdings.h"
#include "devtools/endurance/player.h"
#include "effects/tutorials/level_guide.h"
#include "effects/tutorials/step_runner.h"
#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "engine/draw/screen.h"
#include "engine/ui/ui_queries.h"
#include "foundation/panels/panel_manager.h"
#include "tools/debug/debug_gesture.h"
#include "tools/debug/debug_panel.h"
#include "tools/editor/editor_scene.h"

namespace tilva {
namespace {

// In seconds.
constexpr int kHour = 60 * 60, kDay = 24 * kHour;
// The last two turn the clock back, as a player may do in the phone's settings.
constexpr int kClockJumps[] = {60,       kHour / 2, 3 * kHour, 13 * kHour, kDay,
                               4 * kDay, 35 * kDay, -kHour,    -2 * kDay};
/// Tries at a point that is not a maker's.
constexpr int kPointTries = 20;

/// The debug panel's grants would spoil the count of what is owned, and the hidden pattern would turn debug
/// mode on: a player reaches neither.
bool IsMakersOnly(const Object* target) { return target && target->GetInParents<UI_GM>(); }

// 15 stands twice, so it is drawn twice as often as any other pause.
constexpr int kPauseFrames[] = {0, 1, 3, 8, 15, 15, 30, 45};
// Blank, separator, markup, format, emoji, right-to-left and overlong text, each of which may
// upset a field or whatever stores it.
constexpr const char* kWords[] = {
    "Ann", " ", "a|b,c:d#", "<b>{}*%s", "魚🐟", "مرحبا", "a name that is far too long"};
constexpr Key kEditingKeys[] = {Key::kBackspace, Key::kEnter, Key::kLeft, Key::kDelete, Key::kHome};
/// No button of the fish tank's home leads to these.
constexpr std::string_view kUnlinkedPanels[] = {
    "BuyFishWarnPanel", "BuyHotSale1Panel",    "BuyHotSale2Panel",   "ChooseLogoPanel", "CrownPanel",
    "GetLifePanel",     "KeyBoxPanel",         "PhbNamePanel",       "TimeGuidePanel",  "UnlockPanel",
    "huodong100Panel",  "huodong100losePanel", "huodong100winPanel", "qelWarnUI",       "tongyiPanel"};
/// The homes' cheat keys in debug mode.
constexpr char kCheatKeys[] = {'D', 'A', 'U', 'B', 'P', 'O', '9'};
/// How often a makers' monkey leaves the debug panel open for the next action.
constexpr float kDebugPanelStays = .7f;

}  // namespace

std::string_view Monkey::Act() {
  // The hidden runs of taps on the home's pages open it; a player leaves it at once.
  if (DebugPanel* panel = MyUiManager::GetUI<DebugPanel>();
      panel && panel->isOpenIng() && !(makers_ && random_.Chance(kDebugPanelStays))) {
    // The chance is drawn only when the panel is open and the monkey is a makers' one; for a
    // player's the panel is closed without a draw.
    MyUiManager::CloseUI(*panel);
  }
  struct Habit {
    std::string_view name;
    void (Monkey::*act)();
    /// How often, relative to the others, in front of a board and elsewhere.
    int at_board, elsewhere;
    bool makers_only = false;
  };
  // Only the ratio of a weight to its column's total counts. At a board a player's weights add up
  // to 456, so a move is played in 250 of 456 actions. A weight of 0 is never drawn.
  static constexpr Habit kHabits[] = {
      {"press button", &Monkey::PressButton, 30, 250},
      {"tap twice", &Monkey::TapTwice, 5, 40},
      {"tap anywhere", &Monkey::TapAnywhere, 60, 50},
      {"drag anywhere", &Monkey::DragAnywhere, 60, 40},
      {"hold or let go", &Monkey::HoldOrLetGo, 8, 8},
      {"play move", &Monkey::PlayMove, 250, 0},
      {"press back", &Monkey::PressBack, 5, 40},
      {"type", &Monkey::Type, 1, 10},
      {"wait", &Monkey::Wait, 30, 30},
      {"move clock", &Monkey::MoveClock, 3, 8},
      {"visit background", &Monkey::VisitBackground, 3, 3},
      {"restart", &Monkey::Restart, 1, 3},
      {"open unlinked panel", &Monkey::OpenUnlinkedPanel, 0, 8},
      {"press cheat key", &Monkey::PressCheatKey, 2, 10, true},
      {"open makers' scene", &Monkey::OpenMakersScene, 1, 3, true},
  };
  // A board under a panel counts as elsewhere, where buttons matter most and no move is played.
  const auto column = IsInLevel() && PanelNames().empty() ? &Habit::at_board : &Habit::elsewhere;
  const auto weight = [&](const Habit& habit) { return habit.makers_only && !makers_ ? 0 : habit.*column; };
  int total = 0;
  for (const Habit& habit : kHabits) total += weight(habit);
  const Habit* habit = kHabits;
  // Walks down the table, taking off each weight until the lot falls within one. At a board, a lot
  // of 100 loses 30, 5 and 60, and the 5 left lie within the 60 of "drag anywhere". The lot must
  // stay below the total, or the walk would leave the table.
  for (int lot = random_.Int(0, total); lot >= weight(*habit); ++habit) lot -= weight(*habit);
  (this->*habit->act)();
  game_.Step(random_.Pick(kPauseFrames));
  return habit->name;
}

void Monkey::PressButton() { game_.Tap(AnyButton()); }

void Monkey::TapTwice() {
  const Vec2 first = AnyButton();
  // Chosen before the first tap, so the button may have moved or gone by the time it is tapped.
  const Vec2 second = random_.Chance(.5f) ? first : AnyButton();
  game_.Tap(first);
  game_.Step(random_.Int(0, 8));
  game_.Tap(second);
}

void Monkey::TapAnywhere() { game_.Tap(AnyPoint()); }

void Monkey::DragAnywhere() {
  const Vec2 from = AnyPoint();
  // Goes only a random part of the way to the second point, which makes short drags common: a
  // quarter of the way from (100, 100) to (500, 900) ends at (200, 300).
  game_.Drag(from, Lerp(from, AnyPoint(), random_.Float(0, 1)));
}

void Monkey::HoldOrLetGo() {
  input().MovePointer(random_.Chance(.5f) ? AnyButton() : AnyPoint());
  // The button stays as it is set here when the action ends, so later actions can meet a pointer
  // that is still down.
  input().SetButton(PointerButton::kPrimary, random_.Chance(.7f));
}

void Monkey::PlayMove() {
  Bot bot([this] { game_.Step(); });
  // While a tutorial waits for a certain move, that move is made instead of a ranked one.
  if (LevelGuide::running && LevelGuideOperate::self && LevelGuideOperate::self->step()) {
    const TutorialStep& step = *LevelGuideOperate::self->step();
    return bot.Make({step.a, step.b});
  }
  if (random_.Chance(.5f)) game_.RunUntil([] { return !IsInLevel() || IsStill(TheBoard()); }, 5);
  // The wait above may have ended because the level was left, and then there is no board to rank
  // moves on.
  if (!IsInLevel()) return;
  const std::vector<Move> moves = RankMoves(TheBoard());
  // The random pick can hit the first move as well: with five moves it is made in .7 + .3 / 5 =
  // .76 of the cases.
  if (!moves.empty()) bot.Make(random_.Chance(.7f) ? moves.front() : random_.Pick(moves));
}

void Monkey::PressBack() { game_.PressKey(Key::kEscape); }

void Monkey::Type() {
  game_.Type(random_.Pick(kWords));
  game_.PressKey(random_.Pick(kEditingKeys));
}

void Monkey::Wait() { game_.Run(random_.Float(1, 4)); }

void Monkey::MoveClock() { game_.clock().Advance(random_.Pick(kClockJumps)); }

void Monkey::VisitBackground() {
  // Otherwise the last line would end a pause that was not begun here.
  if (IsAppPaused()) return;
  SetAppPaused(true);
  if (random_.Chance(.5f)) MoveClock();
  SetAppPaused(false);
}

void Monkey::Restart() {
  game_.Restart();
  // Read before the arrival is run, so that anything the start itself grants or takes shows up as
  // a difference.
  const Holdings before = HoldingsIn(game_.store());
  if (random_.Chance(.5f)) MoveClock();
  // Half the time the next action falls into the arrival, and nothing is compared.
  if (random_.Chance(.5f)) return;
  game_.Run(kArrivalSeconds);
  const std::string changes = Differences(before, HoldingsIn(game_.store()));
  if (!changes.empty()) Fail("a restart has changed {}", changes);
}

void Monkey::OpenUnlinkedPanel() {
  // Away from an uncovered home this does nothing, though the action still counts and is reported.
  if (IsAtHome()) MyUiManager::OpenUI(random_.Pick(kUnlinkedPanels));
}

void Monkey::PressCheatKey() { game_.PressKey(KeyOf(random_.Pick(kCheatKeys))); }

void Monkey::OpenMakersScene() {
  if (IsSceneRequested()) return;
  // With the three scenes sharing the other .75, each of the four comes up a quarter of the time.
  if (random_.Chance(.25f)) return LoadScene(kEditorScene);
  LoadScene(random_.Pick(kMakersScenes));
}

Vec2 Monkey::AnyPoint() {
  Vec2 point;
  // Draws again while the point lies on a makers' spot; the limit keeps a screen full of them from
  // holding the monkey forever.
  for (int tries = 0; tries < kPointTries; ++tries) {
    point = {random_.Float(0, ScreenSize().x), random_.Float(0, ScreenSize().y)};
    if (!IsMakersOnly(TargetAt(point))) return point;
  }
  // The makers' spots are small: this is all but never reached.
  return {ScreenSize().x / 2, ScreenSize().y / 2};
}

Vec2 Monkey::AnyButton() {
  std::vector<ReachableButton> buttons = ReachableButtons();
  // Holds for a makers' monkey too, as `makers_` is not asked.
  std::erase_if(buttons, [](const ReachableButton& button) { return IsMakersOnly(button.object); });
  return buttons.empty() ? AnyPoint() : random_.Pick(buttons).screen_point;
}

}  // namespace tilva
