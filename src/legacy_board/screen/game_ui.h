#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/game_static.h"
#include "foundation/rewards/reward_types.h"
#include "foundation/store/store_seams.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Label;
class Rig;
class Sprite;
namespace kit {
class Box;
}  // namespace kit
}  // namespace tilva

namespace tilva::legacy {

class GameStarTop;
class PropsSkill;
class PropsSkillBG;
class Obj;
class TargetItem;
class fish10;

/// The older board's screen: the level, the moves, the goals, the stars, the boosters and the pause menu. It
/// keeps the goals' counts, tells when they are met and runs the end of the level.
class GameUI final : public BoardScreen, public LevelPart<GameUI> {
 public:
  static constexpr int kFreeColourBombMoves = 10;
  /// Where the top bar stands from the top of the screen, and on a tall screen.
  static constexpr Vec2 kTopBar{0, -245};
  static constexpr Vec2 kTallTopBar{0, -345};

  GameUI();

  void Init() override;

  // What the board tells it.
  void RefreshMoveStep() override;
  void AddScore(int n);
  void RefreshScore();
  bool IsTargetKey(const std::string& key) const;
  std::array<Ref<GoalItem>, kGoalSlots> Goals() const override;
  Vec2 GetTargetPos() override;
  void TargetCut(const std::string& key);
  void TargetAdd(const std::string& key, int n) override;
  void RefreshTargetNumber_FlyEnd(Vec2 position, const std::string& key) override;
  void EndWhenWon() override;
  /// The goals are met: the event's win panel, or the end of the level. Each credit that finds them met
  /// comes here again.
  void GoalsMet();
  bool checkwinstate() const;
  Sequence Clear() override;
  void VNewObj();
  void YUBuild();
  void CalcDown();
  int CalcFuncTion(const std::string& goalKey, const std::string& boardKey) const;
  void PlayGoods(std::string_view name) override;
  void SendSkill();
  bool GetFullWindow() const;
  void shipei();
  /// The count on the win coin panel.
  void ShowWinNumber(int number) override;
  Vec2 WinCoinTarget() const override;
  /// The goal item of `key` that still wants some; or null.
  TargetItem* FindTarget(const std::string& key) const;

  // The pause menu.
  void ClickPaused();
  void ClickBack();
  void ClickE();
  void ClickS();
  void clickdebugshow1();
  void clikdebugide1();

  // Boosters and the free colour bomb.
  void RefreshPropsSkill() override;
  void RefreshPropsSkillAnim();
  bool ShowProPsSkillUseBG(PropsSkillType type, PropsSkill& button);
  void ShowProPsSkillUseBG2(PropsSkillType type, PropsSkill& button);
  void CloseLastPropsSkill() override;
  void CloseGameManagerSelectObj();
  PropsSkillType GetCurrentPropsSkillType() const override;
  void SetTargetHightLayer();
  Vec2 SetPropsHightLayer(int i);
  void ClearHightLayer();
  void PD_AdFreeCSkillIsShow(Vec2 screen) override;
  void ShowAdFreeC_SkillObj(Vec2 screen);
  void ClickAdFreeC_Skill();
  void AdFreeC_SkillReward() override;

  // The end of the level.
  void TargetEnd();
  void Win();
  void SetUserData();
  void winGold();
  void vantorclickSkip();
  void ClickSkip();
  void openwinui();
  void WinNextOpenPlay() override { openwinui(); }
  void Lose() override;
  /// Records the loss once a level: the lose panel, the give-up and the restart all ask for it.
  void LoseData() override;
  void Exit();
  void ReStart();
  bool IsWin() const;
  bool IsWon() const override;
  void WinVideoReward() override;
  bool IsWinMoveEnd() const override { return isWinMoveEnd; }
  bool IsPaused() const override { return isPaused; }
  Sequence TriggerWinObjSkill(Ref<Obj> piece);
  /// The other ending: the board goes, and the older board's own win panel shows.
  Sequence WaitOpenWinIE();

  // The view, kept by `BuildView`.
  Ref<Label> levelText, stepText, timetext;
  Ref<TargetItem> targetItemPrefab;
  std::array<Ref<TargetItem>, kGoalSlots> newtargetObjList;
  Ref<Object> NewTargetListObj;
  Ref<GameStarTop> gameStarTop;
  Ref<fish10> fish10obj;
  Ref<Object> GuideUIObj;
  Ref<Sprite> bgimage;
  std::array<std::string, 3> bgsp;
  Ref<Object> topTrs, winBgRect;
  std::array<Ref<Object>, 2> winreadhide;
  Ref<Object> pausedMenu, pausedERed, pausedSRed, debug1, debug2;
  Ref<Sprite> Paused3img;
  Ref<Object> animation_Good;
  Ref<Label> DropCreateSkillText, LastCreateSkill, nd;
  Ref<Object> SendSkillObjX;
  Ref<Object> NewTargetWin, NewTargetWinGB;
  Ref<Label> NewTargetWinText;
  std::vector<Ref<Object>> WinSkelo;
  Ref<Object> winAnim, skipAnim;
  Ref<Object> AdFreeC_SkillObj;
  Ref<Rig> adFreeC_SkillAnimObj;
  std::vector<Ref<PropsSkill>> propsSkills;
  Ref<PropsSkillBG> propsSkillBG;

  // State.
  LevelObject currentTarget;
  int currentCountLs = 0;
  int nowplaylevel = 0;
  bool showtime = true;
  bool isPaused = false;
  bool debugstate = false;
  bool lossRecorded = false;
  /// The pass level as the level was won, before the win was stored; 0 before.
  int pass_level_at_win_ = 0;
  /// The win has begun and is stored: a credit after it celebrates again, but stores it no more.
  bool targetEnded = false;
  bool bwins = true;

  bool isWinMoveEnd = false;
  bool winSkill = false;
  bool CLickauto = false;
  bool bClickSkip = false;
  Ref<RunningSequence> winCor;
  int winLeftStep = 0;

  Ref<PropsSkill> lastPropsSkill;

 private:
  void OnCreate() override;
  void OnStart() override;
  void BuildView();
  void BuildBackdrop(const kit::Box& screen);
  /// The moves, the goals, the level and the stars; answers the goals' panel.
  kit::Box BuildTopBar(const kit::Box& screen);
  void BuildPraise(const kit::Box& screen);
  void BuildBoosterBar(const kit::Box& screen);
  void BuildPauseMenu(const kit::Box& bar);
  void BuildColourBombOffer(const kit::Box& screen);
  /// The win's ribbon and celebration, and the win coins in the goals' place.
  void BuildWin(const kit::Box& screen, const kit::Box& goals);
  /// The board's assistance meter, in the debug labels when they are built.
  void ShowBoardMeter();
  /// The goals of a level of the newer kind, side by side, each with its count and icon.
  void ShowNewTargets(LevelManager& level);
  void sendSelectInskill();
  int WinNumberShown() const;
  Sequence ShowGuide();
  Sequence IEWin();
  Sequence WinSkillingIE();
  /// The moves left over, one to each of `candidates` in turn, while there are both.
  Sequence SendLeftMovesIE(std::vector<Ref<Obj>> candidates);
  Sequence PassOnOnceTheWinIsShown();
  Sequence LaterVNewObj();
  Sequence FlyInFreeColourBomb();
};

}  // namespace tilva::legacy
