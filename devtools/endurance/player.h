#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tilva {

class HeadlessGame;

/// Finds the way through the real screens, spends nothing, and lets the bot play the boards. Its calls throw
/// when the way is barred or the game has logged an error.
class Player {
 public:
  explicit Player(HeadlessGame& game) : game_(game) {}

  /// From wherever the game is, to a home that is at rest and uncovered. A level is played to its end.
  void GoHome();
  /// From the home through one try at the next level, and home again.
  void TryNextLevel();

  /// A tap skips the win bonus of a level that is won.
  bool skips_win_bonus = false;

 private:
  void Repeat(void (Player::*act)(), const std::function<bool()>& done, std::string_view aim);
  void StepTowardsHome();
  void StepTowardsLevel();
  void PlayBoard();
  /// False if no button of that name can be reached.
  bool Press(std::string_view button);

  HeadlessGame& game_;
  int backs_ = 0;
};

/// The home's main page is there, uncovered, and takes taps.
bool IsAtHome();
/// A level's board is there, and no change of scene is under way.
bool IsInLevel();
/// The scene, the panels and the buttons, for a report.
std::string DescribeScreen();
/// Throws the first error that the game has logged, if any.
void FailOnLoggedError();

}  // namespace tilva
