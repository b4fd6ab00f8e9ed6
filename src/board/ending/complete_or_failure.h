#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace tilva {

/// The win: a celebration, and then the win bonus.
class GameCompleted final : public Component {
 public:
  static inline Ref<GameCompleted> self;

  void Active();
  /// Shows the celebration with its sound and the closing mask, or hides it.
  void Celebrate(bool on);

  /// Shown during the celebration; the level scene's to supply.
  Ref<Object> particle;
  /// Starts the win bonus; the level scene's to supply.
  Callback<> goldCoinSkill;

 private:
  void OnCreate() override { self = this; }
  Sequence Run();
};

/// Out of moves: the offer of five more.
class GameFailure final : public Component {
 public:
  static inline Ref<GameFailure> self;

  void Active();

 private:
  void OnCreate() override { self = this; }
};

/// The end of a coin level, which is won when its moves run out.
class CoinLevelComplete final : public Component {
 public:
  void Active();
};

/// Opens the win panel, or the rating prompt that takes its place once: on the win of the pass level that it
/// names, reckoned as it was before the win was stored.
void OpenWinPanel();

/// The arbiter: it hears that the goals are met or the moves are gone, waits for the board, and starts an
/// ending.
class CompleteOrFailure final : public Component {
 public:
  enum class Verdict { kNone, kWon, kCoinLevelOver, kOutOfMoves };

  static inline Ref<CompleteOrFailure> self;

  /// Adds the three endings to its object.
  CompleteOrFailure();

  /// Every goal is met, or the last building is down.
  void Completed();
  /// The moves have changed; it acts when none is left.
  void Failure(int moves);
  /// Play goes on with five moves and a free propeller.
  void AddFive();
  /// The player has given the level up: it stays lost, whatever the pieces still moving go on to meet.
  void GiveUp();

  bool IsComplete() const { return complete; }
  bool IsOutOfMoves() const { return active; }
  /// Which ending it has started.
  Verdict verdict() const { return verdict_; }

  /// The pass level as it was when the level was found won, before the win is stored; 0 before.
  int PassLevelAtWin() const { return pass_level_at_win_; }
  /// The level found won had not been won before: only such a win pays coins.
  bool FirstClear() const { return first_clear_; }

  /// Raised once, as the goals are met.
  Signal<> goalsMet;
  /// Raised as a win or the end of a coin level is decided; the goals may have been met before.
  Signal<> won;

 private:
  void OnCreate() override { self = this; }
  void OnLateUpdate() override;
  void Decide(Verdict verdict);
  void NotePassLevel();

  Ref<GameCompleted> gameCompleted;
  Ref<GameFailure> gameFailure;
  Ref<CoinLevelComplete> coinComplete;
  Verdict verdict_ = Verdict::kNone;
  bool complete = false;
  bool active = false;
  /// The board has been found at rest once.
  bool first = false;
  bool isCoinLevel = false;
  bool given_up_ = false;
  bool first_clear_ = false;
  int pass_level_at_win_ = 0;
  float sendTime = 1;
  float wait = 0;
};

}  // namespace tilva
