#include "devtools/endurance/player.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/developer.h"
#include "board/ending/complete_or_failure.h"
#include "devtools/bot/bot.h"
#include "devtools/drive/headless_game.h"
#include "devtools/drive/screen_contents.h"
#include "devtools/endurance/monkey.h"
#include "effects/booster_bar/booster_bar.h"
#include "effects/tutorials/level_guide.h"
#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "engine/draw/screen.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/loading_overlay.h"
#include "foundation/scenes/transition.h"
#include "home/hub/hub.h"
#include "home/pager/pages.h"
#include "level/win_bonus/win_bonus.h"

namespace tilva {
namespace {

constexpr int kMostSteps = 200;
constexpr float kStepSeconds = .7f;
/// Where a tap on the screen meets no button.
constexpr Vec2 kAwayFromButtons{540, 1100};
/// Longer than the home waits before it opens a panel by itself.
constexpr float kRestSeconds = 2;

/// The buttons that lead on where the Back key does not.
constexpr std::string_view kWaysOn[] = {"cancel", "WINUIPanel/continue", "tongyiPanel/accept"};

bool CanReach(std::string_view button) { return std::ranges::count(ButtonNames(), button) > 0; }

bool IsUndecided() {
  return CompleteOrFailure::self && CompleteOrFailure::self->verdict() == CompleteOrFailure::Verdict::kNone;
}

}  // namespace

bool IsAtHome() {
  const bool in_a_home = Pages::pages || LevelSceneUI::instance;
  return !LoadingObj::instance && in_a_home && PanelNames().empty() && CanReach("play");
}

bool IsInLevel() { return !LoadingObj::instance && Developer::developer && TheBoard().cellMatrix; }

std::string DescribeScreen() {
  return fmt::format("scene {}, level {}, panels [{}], buttons [{}]", LoadedSceneName(),
                     UserData::DB_SelectLevel.Get(), fmt::join(PanelNames(), " "),
                     fmt::join(ButtonNames(), " "));
}

void FailOnLoggedError() {
  if (ErrorCount() > 0) Fail("{}", TakeErrors().front());
}

void Player::GoHome() {
  const auto stays_at_home = [this] {
    if (!IsAtHome()) return false;
    game_.Run(kRestSeconds);
    return IsAtHome();
  };
  Repeat(&Player::StepTowardsHome, stays_at_home, "home");
}

void Player::TryNextLevel() {
  if (UserData::GetUserLoveCount() <= 0) game_.clock().Advance(UserData::iLoveMaxAll * UserData::ResLoveTime);
  Repeat(&Player::StepTowardsLevel, IsInLevel, "into the level");
  GoHome();
}

void Player::Repeat(void (Player::*act)(), const std::function<bool()>& done, std::string_view aim) {
  // A button that has just been tapped is yet to act.
  game_.Run(kStepSeconds);
  for (int steps = 0; !done(); ++steps) {
    if (steps == kMostSteps) Fail("there is no way {}", aim);
    if (!LoadingObj::instance) (this->*act)();
    game_.Run(kStepSeconds);
    FailOnLoggedError();
  }
}

void Player::StepTowardsHome() {
  if (std::ranges::any_of(kWaysOn, [this](std::string_view button) { return Press(button); })) return;
  // The debug panel can show the prompt to leave a level in a home, where Back passes it by.
  if (!IsInLevel() && Press("ExitPanel/stay")) return;
  if (IsAppPaused() || !PanelNames().empty()) {
    // Some panels are deaf to the key, and wait for a touch.
    ++backs_ % 4 == 0 ? game_.Tap({540, 40}) : game_.PressKey(Key::kEscape);
  } else if (IsInLevel()) {
    if (IsUndecided()) PlayBoard();
    if (skips_win_bonus && GoldCoinSkill::self && GoldCoinSkill::self->IsEnabled())
      game_.Tap(kAwayFromButtons);
  } else if (std::ranges::count(kMakersScenes, LoadedSceneName()) > 0) {
    // Makers open these scenes by name and leave them the same way; some have no way on.
    LoadScene(HomeSceneType());
  } else if (!IsAtHome()) {
    if (!Press("menu_tank") && !Press("tab_home") && !Press("clickgoGame")) game_.Tap(kAwayFromButtons);
  }
}

void Player::StepTowardsLevel() {
  if (!Press("PlayPanel/play") && !Press("play")) StepTowardsHome();
}

void Player::PlayBoard() {
  if (CanReach("music") && Press("settings")) return;
  // The debug bar's strip, unfolded, lies over the top rows.
  if (CanReach("clickgoedit") && Press("debugbar")) return;
  Bot bot([this] { game_.Step(); });
  if (Skill_UI::self->useing && !LevelGuide::running) {
    // A tap away from the board calls the booster off.
    game_.Tap({10, 10});
    return;
  }
  const Outcome outcome = bot.PlayLevel();
  // A panel that was on its way may have come between the bot and the board.
  if (!outcome.stuck.empty() && PanelNames().empty() && !IsAppPaused()) Fail("{}", outcome.stuck);
}

bool Player::Press(std::string_view button) {
  if (!CanReach(button)) return false;
  game_.Tap(PointOfButton(button));
  return true;
}

}  // namespace tilva
