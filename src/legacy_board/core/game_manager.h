#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_static.h"
#include "engine/core/math.h"
#include "foundation/player/level_handover.h"
#include "foundation/store/store_seams.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Animator;
}

namespace tilva::legacy {

class Obj;
class Obj_WJJ;
class obj_deng;
class Obj_EScript;
class obj_GT;

/// The older engine's level controller: the set-up chain, the touch, the moves and what follows them.
class GameManager final : public LegacyMoves, public tilva::GameManager, public LevelPart<GameManager> {
 public:
  /// The old-format text that the next legacy scene plays, when a maker has given one.
  static inline std::optional<std::string>& levelText = GameStatic<std::optional<std::string>>();
  /// What stopped the set-up of the level in play; empty when it started.
  static inline std::string& setupError = GameStatic<std::string>();

  static constexpr double kTouchPauseMs = 400;
  static constexpr float kDragPixels = 40;
  static constexpr int kMovesBought = 5;

  GameManager();

  void StartGame();
  void ShakeCamera();
  void ChangeSkill() { NoChangeskill = 0; }
  void ClearSelect();
  void ObjWait();
  void StartWait(bool isPdBz);
  void ClearAllData();
  void OpenLoseBuyStepPanel();
  static void winclearLose();
  void AddFive() override;

  // After a move.
  void combosound();
  void ClearWarn();
  void GuideWarn();

  /// The swap that the hint shows: a special pair, a new special, or any line. False when there is none.
  bool FindHint(Ref<Obj>& first, Ref<Obj>& second, std::vector<Obj*>& highlight) const;
  /// No board effect plays.
  bool NoBoardEffect() const;
  /// The set-up has run and input is taken.
  bool IsPlaying() const;
  /// No piece moves, no sweep or drop pass runs, no plane flies and no effect plays.
  bool IsBoardQuiet() const;
  /// A goal that is done takes its last pieces off the board.
  bool GoalSweeping() const;
  /// Whether what follows the last move is still to come: its praise, its per-move changes or its jumps.
  bool AfterMoveRunning() const { return comboCor || stepChangeCor || tiao; }

  // The state of play.
  bool wait = false;
  bool skillPlayIng = false;
  int skillPlayTwoBombIng = 0;
  bool shufflePlayIng = false;
  bool gamePaused = true;
  bool propsSkillIng = false;
  bool debugMove = false, debugDes = false, debugC_Skill = false, debugH_Skill = false, debugV_Skill = false,
       debugL_Skill = false, debugT_Skill = false, debugX_Skill = false;
  bool started = false;
  /// The level is won: the in-level screen decides it, and type 11 by its last move.
  bool levelWon = false;
  /// The win bonus sends the moves left as specials, which then come silently and fly coins for their goal
  /// credits. The in-level screen sets it.
  bool bwinsendskill = false;
  /// The screen has begun the win: the moves stop, and the boosters take no more taps.
  bool isWin = false;
  /// Until when, in milliseconds of the clock, the win bonus's coins are still flying.
  double winflytime = 0;
  /// Puts off the end of the win bonus until a coin now sent, taking `ms` to fly, has landed.
  void SetWinflytime(int ms);
  /// A colour collector's line is under way: the next fall waits for it, and takes the flag down.
  bool wjjing = false;
  /// When a pan last broke, in milliseconds of the clock: falls and shuffles wait a moment after it.
  double nttime = 0;
  /// The player has skipped the win bonus: what is left of it ends at once, and its coins fly no more.
  bool isSkip = false;
  /// A booster has been chosen and waits for the cell that it is used on.
  bool propsSkillReadyIng = false;
  bool IsWon() const;

  // The touch.
  Ref<Obj> selectObj;
  Ref<Obj> nextObj;
  Vec2 startFingerPos{};
  Vec2 nowFingerPos{};
  float xMoveDis = 0;
  float yMoveDis = 0;
  bool jiaohuanstate = false;
  double uptime = 0;
  bool isUseskill = false;
  /// The move under way is a booster's.
  bool boosterMove = false;

  // After a move and the hint.
  bool soundf = true;
  bool tiao = false;
  int NoChangeskill = 0;
  /// The last move's praise and per-move changes, after which its jumpers jump.
  Ref<RunningSequence> comboCor;
  Ref<RunningSequence> stepChangeCor;
  Ref<RunningSequence> warnCor;
  Ref<Obj> warnObj1;
  Ref<Obj> warnObj2;
  Ref<Object> warnKuang1;
  Ref<Object> warnKuang2;
  std::vector<Ref<Obj>> warnObjs;

  Ref<Animator> cameraAnim;
  std::vector<Ref<Obj_WJJ>> allwjj;
  std::vector<Ref<obj_deng>> alldeng;
  std::vector<Ref<Obj_EScript>> allEmail;
  std::vector<Ref<obj_GT>> allGT;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  Sequence InitAllData();
  Sequence IECenter();
  Sequence IEOpenLoseBuyStepPanel();
  /// The last move may credit nothing, so that no flight asks whether the level is won: it is asked once
  /// the board has settled.
  Sequence IECheckWinSettled();
  /// Once the board has settled after a move: the screen's count of the goal is taken again, and a running
  /// tutorial goes on when `guide_goes_on`. Not at once: the count of the building pieces on the board would
  /// take in those that the move's lines are about to remove, and the next tutorial step would light the
  /// cells before the pieces that it points at have fallen into them.
  Sequence WaitMoveEndIE(bool guide_goes_on);
  Sequence IECombo();
  Sequence IEmoveStepChangeState();
  Sequence IETiao();
  Sequence tiptishiie();

  /// Reads the level that the scene plays; false, with the error kept, when it cannot.
  bool ReadLevel();
  void ClipToBoard();
  void DebugKeys();
  bool Selection(Vec2 pointer);
  /// A debug mode turns the touched piece into its special in place of a move.
  bool DebugTurnsIntoSpecial(Obj& first);
  /// The neighbour that the finger has dragged towards since it came down, or none yet.
  Vec2i DragStep();
  void TrySwap(Obj& first, Obj& partner);
  /// A booster waits for its piece in the in-level screen.
  bool BoosterReady() const;
  /// Fires the waiting booster on `piece`; true when it took the touch.
  bool BoosterStep(Obj& piece);
  void TestQW();
  void setQWState();
  bool AnyPlainPieceBusy() const;
};

}  // namespace tilva::legacy
