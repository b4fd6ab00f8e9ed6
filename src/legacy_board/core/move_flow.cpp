// The touch, the swap partner, the spent move with its assistance meter, and the end of the moves.

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/tables/legacy_tables.h"
#include "legacy_board/core/board_guide.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/pool_manager.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/specials.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "meta/cat/cat_tasks.h"
#include "meta/level_end/out_of_moves_panel.h"

namespace tilva::legacy {
namespace {

constexpr float kHundredths = 0.01f;
// Added to LevelManager::DropCreateSkill each time NoChangeskill reaches kMovesWithoutSpecial.
constexpr float kMeterForFourMoves = 1;
constexpr int kMovesWithoutSpecial = 4;
constexpr float kBaseCap = 2;
constexpr float kCapPerLoss = 0.5f;
constexpr float kOfferFirstWait = 1.5f;
constexpr float kOfferSecondWait = 0.2f;
constexpr float kOfferLookAgain = 0.5f;
constexpr float kSettleLook = 0.1f;
/// How often the offer looks again while colour bombs go off.
constexpr float kOfferChainLook = 0.3f;
/// The tutorial step that waits for a booster's piece.
/// The tutorial step number that waits a moment after a move on the level that opens the third booster.
constexpr int kGuideWaitingStep = 4;

bool TableMovable(const Obj& piece) {
  return DataGameObj::Instance().Flag(piece.data.key(), DataGameObjType::b_Change);
}

// Outside a tutorial each partner is accepted. During one, the guide decides, and a missing guide
// object refuses the swap.
bool GuideTakesSwapTo(const LegacyLevel& level, const Obj& piece) {
  if (!BoardGuide::isGuideIng) return true;
  return level.boardGuide && level.boardGuide->TakesSwapTo(piece.data.row(), piece.data.col());
}

bool Covered(const LegacyLevel& level, const Obj& piece) {
  return level.topGeneration->At(piece.data.row(), piece.data.col());
}

/// The meter's step for a move made with `moves_left` still to make.
float MeterStep(int gamend, int moves_left) {
  float step = static_cast<float>(gamend) * kHundredths;
  if (moves_left <= 2) return step * 2;
  if (moves_left <= 5) return step * 1.5f;
  if (moves_left <= 10) return step * 1.3f;
  return step;
}

}  // namespace

// Turns the pointer into at most one action per touch. While the pointer is held, Selection runs
// each frame until a swap stands or a booster is used; on release, a special that was tapped
// rather than swapped goes off, and the selection is dropped.
void GameManager::OnUpdate() {
  const double now = Ulti::gethaomiao();
  // For kTouchPauseMs after a handled release nothing is read, the debug keys included.
  if (now - uptime < kTouchPauseMs) return;
  if (Configuration::debugmode) DebugKeys();
  if (wait || gamePaused || shufflePlayIng || skillPlayIng || IsWon() || ownLevel().boardScreen->IsPaused())
    return;
  const Input& in = input();
  if (in.WentDown()) jiaohuanstate = false;
  if (in.IsHeld() && !jiaohuanstate && !isUseskill) isUseskill = Selection(in.pointer());
  if (!in.WentUp()) return;
  // A booster has already spent this touch, so the release only clears the flag; otherwise it
  // could go on to fire a special.
  if (isUseskill) {
    isUseskill = false;
    return;
  }
  uptime = now;
  // The row brush keeps the touch until it has its piece.
  if (BoosterReady() && ownLevel().boardScreen->GetCurrentPropsSkillType() == PropsSkillType::PropsSkill_2)
    return;
  // jiaohuanstate is set once a swap stands, so the release that ends a swap does not also fire a
  // special.
  if (Obj* piece = selectObj.get(); piece && !jiaohuanstate && piece->data.skillType != SkillType::None) {
    // The move is spent only if FireSpecial reports that the special went off.
    if (ownLevel().objGeneration->FireSpecial(*piece)) {
      selectObj = nullptr;
      ObjWait();
    }
  }
  jiaohuanstate = false;
  ClearSelect();
}

// Called once per frame while the pointer is held. It returns true only when a booster step took
// the touch; a successful swap also returns false and is signalled through jiaohuanstate instead.
bool GameManager::Selection(Vec2 pointer) {
  ObjGeneration& board = *ownLevel().objGeneration;
  if (!selectObj) {
    selectObj = board.GetTouchObj(pointer);
    if (!selectObj) return false;
    // An armed booster comes before the movable and cover tests, so it can be aimed at pieces that
    // could not be swapped.
    if (BoosterReady() && BoosterStep(*selectObj)) return true;
    if (!TableMovable(*selectObj) || Covered(ownLevel(), *selectObj) ||
        selectObj->data.objState != ObjState::None)
      return false;
    startFingerPos = pointer;
  }
  // One partner per drag: after a swap that bounced, nextObj stays set and blocks another try
  // until the selection is cleared.
  if (nextObj) return false;
  Obj& first = *selectObj;
  if (Covered(ownLevel(), first) || !first.data.b_Change) return false;
  if (debugDes) {
    board.ClearCell(first);
    first.object().Destroy();
    selectObj = nullptr;
    return false;
  }
  if (DebugTurnsIntoSpecial(first)) return false;
  nowFingerPos = pointer;
  const Vec2i step = DragStep();
  // The finger has not passed the threshold yet; the selection stays and the next frame measures
  // again.
  if (step == Vec2i{0, 0}) return false;
  Obj* partner = board.At(first.data.row() + step.x, first.data.col() + step.y);
  if (partner == nullptr) {
    ClearSelect();
    return false;
  }
  nextObj = partner;
  // A partner that falls, merges or is being removed cannot take part in a swap, nor one that a tutorial
  // step does not mark. The swap rules look at no state: a falling partner would be given another cell
  // while its fall takes its picture to the old one, and one being removed would leave with the line that
  // the swap made, taking the player's piece's place.
  const bool partner_moves = partner->data.b_Change && TableMovable(*partner) &&
                             !Covered(ownLevel(), *partner) && partner->data.objState == ObjState::None &&
                             GuideTakesSwapTo(ownLevel(), *partner);
  if (partner_moves) {
    TrySwap(first, *partner);
    return false;
  }
  // A partner that could move but is barred for now ends the selection. One that is fixed only
  // frees nextObj, so the same drag can still pick another direction.
  if (partner->data.b_Change) {
    ClearSelect();
  } else {
    nextObj = nullptr;
  }
  return false;
}

// The first mode that is on wins, and DebugKeys keeps at most one on. Returning true tells
// Selection to stop before it looks for a swap.
bool GameManager::DebugTurnsIntoSpecial(Obj& first) {
  const std::pair<bool, SkillType> kModes[] = {
      {debugC_Skill, SkillType::C_SKILL}, {debugH_Skill, SkillType::H_SKILL},
      {debugV_Skill, SkillType::V_SKILL}, {debugL_Skill, SkillType::L_SKILL},
      {debugT_Skill, SkillType::T_SKILL}, {debugX_Skill, SkillType::X_SKILL}};
  for (const auto& [on, type] : kModes) {
    if (!on) continue;
    first.ChangeToSkill(type, true, 1, false, false);
    selectObj = nullptr;
    return true;
  }
  return false;
}

// The result holds a row step in x and a column step in y, the reverse of the pointer's axes. A
// drag of (-50, 20) counts as horizontal and gives {0, -1} if 50 is beyond kDragPixels. Equal
// distances count as vertical, and a drag upward raises the row.
Vec2i GameManager::DragStep() {
  const Vec2 moved = nowFingerPos - startFingerPos;
  xMoveDis = std::abs(moved.x);
  yMoveDis = std::abs(moved.y);
  Vec2i step{0, 0};
  if (xMoveDis > yMoveDis) {
    if (moved.x > kDragPixels) step = {0, 1};
    if (moved.x < -kDragPixels) step = {0, -1};
  } else {
    if (moved.y > kDragPixels) step = {1, 0};
    if (moved.y < -kDragPixels) step = {-1, 0};
  }
  return step;
}

// RuleChecker carries the swap out and tells whether it stands. A swap that stands spends a move,
// and its tutorial step advances later, in WaitMoveEndIE; one that bounces spends nothing and
// advances the tutorial here.
void GameManager::TrySwap(Obj& first, Obj& partner) {
  ObjGeneration& board = *ownLevel().objGeneration;
  if (!board.DistanceChecker(first, partner)) return;
  const bool stands = board.RuleChecker(first, partner);
  if (BoardGuide::isGuideIng && ownLevel().boardGuide) {
    // The lifted cells come down with the swap; one that bounces moves the tutorial on, to a step that
    // then shows.
    ownLevel().boardGuide->ClearGridHightLayer();
    if (!stands) ownLevel().boardGuide->ClickNextStep();
  }
  if (stands) {
    // Set before the move is spent, to stop Selection from starting a second swap under the same
    // held finger.
    jiaohuanstate = true;
    ObjWait();
  }
}

bool GameManager::BoosterReady() const { return ownLevel().gameManager->propsSkillReadyIng; }

// Returns true when the touch is used up, which keeps Selection from treating it as the start of a
// drag. Only a booster type without a case here returns false and lets the ordinary selection go
// on.
bool GameManager::BoosterStep(Obj& piece) {
  BoardScreen& ui = *ownLevel().boardScreen;
  // The booster is not spent on a piece that skills cannot remove; it stays armed for another
  // touch.
  if (!piece.data.b_RemoveBySkill) {
    selectObj = nullptr;
    return true;
  }
  if (BoardGuide::isGuideIng && ownLevel().boardGuide &&
      ownLevel().boardGuide->GuideType == GuideStep::BoosterOnBoard &&
      ownLevel().boardGuide->CellMark(piece.data.row(), piece.data.col()) == GuideMark::Tap) {
    ownLevel().boardGuide->ClickNextStep();
  }
  const PropsSkillType type = ui.GetCurrentPropsSkillType();
  Specials* skills = ownLevel().specials.get();
  switch (type) {
    case PropsSkillType::PropsSkill_2:
      skills->StartSequence(skills->Skill_LittleHV_PropsSkillUse(piece, true));
      break;
    case PropsSkillType::PropsSkill_1:
      skills->StartSequence(skills->Skill_LittleHV_PropsSkillUse(piece, false));
      break;
    case PropsSkillType::PropsSkill_0:
      skills->StartSequence(skills->Skill_PointRemove(piece));
      break;
    default:
      return false;
  }
  selectObj = nullptr;
  // On the level that opens this booster its use is free; elsewhere one is taken from the player's
  // stock.
  if (UserData::DB_SelectLevel.Get() != UserData::GetPropsOpenLevel(type))
    UserData::DB_PropsSkill(type, true, -1);
  ui.CloseLastPropsSkill();
  // A booster costs no move, and its tutorial step has gone on already.
  DataManager::SetMoveStep(DataManager::moveStep() + 1);
  // ObjWait takes one move off, which the move added above balances: with 1 left the count goes to
  // 2 and back to 1, so the last-move test in ClearAllData does not fire. The flag is read while
  // ObjWait runs, when it starts WaitMoveEndIE, so it can be cleared straight after.
  boosterMove = true;
  ObjWait();
  boosterMove = false;
  if (CatTaskManager::instance) CatTaskManager::instance->UseProp();
  return true;
}

// Waits for the board to come to rest, then clears the screen's move display and advances the
// tutorial. `guide_goes_on` is false after a booster, because BoosterStep has already advanced the
// guide.
Sequence GameManager::WaitMoveEndIE(bool guide_goes_on) {
  do {
    co_await Seconds(kSettleLook);
  } while (!IsBoardQuiet());
  ownLevel().boardScreen->StartSequence(ownLevel().boardScreen->Clear());
  BoardGuide* guide = ownLevel().boardGuide.get();
  if (!guide_goes_on || !BoardGuide::isGuideIng || guide == nullptr) co_return;
  // On the level that opens the third booster, the step after the third comes a moment later.
  if (guide->stepNumber == kGuideWaitingStep &&
      LevelManager::level() == UserData::GetPropsOpenLevel(PropsSkillType::PropsSkill_2)) {
    guide->StartSequence(guide->Wait());
  } else {
    guide->ClickNextStep();
  }
}

// The common path for a swap, a fired special and a booster. It clears the per-move state, runs
// the last-move test, feeds the meter, lowers the move count and starts the sequences that follow
// the cascade.
void GameManager::ObjWait() {
  ClearWarn();
  ownLevel().topGeneration->Clear();
  ownLevel().objGeneration->Clear();
  ownLevel().removeManager->Clear();
  // Must come before the count is lowered: ClearAllData, reached from here, takes a count of 1 to
  // mean that this is the last move.
  StartWait(false);
  ++NoChangeskill;
  const int moves_left = DataManager::moveStep();
  const float step = MeterStep(ownLevel().levelManager->gamend, moves_left);
  // NoChangeskill goes up by one per move, so the fourth in a row adds a whole point on top of the
  // regular step and the count starts again.
  if (NoChangeskill >= kMovesWithoutSpecial) {
    NoChangeskill = 0;
    LevelManager::DropCreateSkill += kMeterForFourMoves;
  }
  LevelManager::DropCreateSkill += step;
  const int losses = UserData::DB_LoseGame.Get();
  // Each recorded loss raises the ceiling: 3 losses allow 2 + 0.5 * 3 = 3.5.
  const float cap = losses == 0 ? kBaseCap : kBaseCap + kCapPerLoss * static_cast<float>(losses);
  if (LevelManager::DropCreateSkill >= cap) LevelManager::DropCreateSkill = cap;
  DataManager::SetMoveStep(moves_left - 1);
  ++DataManager::alreadyMoveStep;
  ownLevel().boardScreen->RefreshMoveStep();
  ownLevel().boardScreen->PD_AdFreeCSkillIsShow(input().pointer());
  // Input stops at once, but the win is looked at only after the cascade has settled, since the
  // last move's removals may still complete the level.
  if (DataManager::moveStep() == 0) {
    gamePaused = true;
    StartSequence(IECheckWinSettled());
  }
  const LevelManager& level = *ownLevel().levelManager;
  if (level.isNQW || level.isdeng || level.isHDJ || level.isDL)
    stepChangeCor = StartSequence(IEmoveStepChangeState());
  ownLevel().removeManager->comboCount = 0;
  comboCor = StartSequence(IECombo());
  StartSequence(WaitMoveEndIE(!boosterMove));
}

// `wait` blocks OnUpdate. When the winning move has ended it stays true, so the board takes no
// more touches; the other two paths release it, and only the last goes on to test for the end of
// the moves.
void GameManager::StartWait(bool isPdBz) {
  wait = true;
  ClearSelect();
  if (ownLevel().boardScreen->IsWinMoveEnd()) {
    ownLevel().boardScreen->WinNextOpenPlay();
    return;
  }
  if (isPdBz) {
    wait = false;
    return;
  }
  ClearAllData();
}

void GameManager::ClearAllData() {
  wait = false;
  const int moves_left = DataManager::moveStep();
  // On this kind of level, using up the moves is the win, so the last move sets the flags.
  // Elsewhere the last move pauses the game and schedules the offer, unless the level is already
  // won.
  if (LevelManager::levelsType == LevelsType::_11) {
    if (moves_left == 1) {
      levelWon = true;
      isWin = true;
    }
  } else if (moves_left <= 1 && !IsWon()) {
    gamePaused = true;
    OpenLoseBuyStepPanel();
  }
  ownLevel().poolManager->EndClear();
}

void GameManager::OpenLoseBuyStepPanel() {
  if (!IsWon()) StartSequence(IEOpenLoseBuyStepPanel());
}

// Waits through the effects in a fixed order before offering more moves. The two opening waits
// alone take 1.5 + 0.2 = 1.7 seconds, and by the final test ObjWait has lowered the count, which
// is why that test looks for 0 and not 1.
Sequence GameManager::IEOpenLoseBuyStepPanel() {
  co_await Seconds(kOfferFirstWait);
  co_await Seconds(kOfferSecondWait);
  if (bwinsendskill) co_await Seconds(kOfferSecondWait);
  // A single extra pause, not a loop; the open-ended waiting is done by the loops below.
  if (!NoBoardEffect()) co_await Seconds(kOfferLookAgain);
  const Specials& skills = *ownLevel().specials;
  while (skills.skillXFlying) co_await Seconds(kSettleLook);
  while (skills.isCCSillIng) co_await Seconds(kOfferChainLook);
  while (skills.loseCSkill) co_await Seconds(kOfferChainLook);
  while (AnyPlainPieceBusy()) co_await Seconds(kOfferLookAgain);
  // A level won by the last move's cascade gets no offer.
  if (!IsWon() && DataManager::moveStep() == 0) MyUiManager::OpenUI<LoseBuyStepPanel>();
}

// Looks for the first time only after one interval, which gives the last move time to set the
// board in motion.
Sequence GameManager::IECheckWinSettled() {
  do {
    co_await Seconds(kSettleLook);
  } while (!IsBoardQuiet());
  ownLevel().boardScreen->EndWhenWon();
}

void GameManager::DebugKeys() {
  const Input& in = input();
  const auto pressed = [&in](char key) { return in.WentDown(KeyOf(key)); };
  const auto clear = [this] {
    debugMove = debugDes = debugC_Skill = debugH_Skill = debugV_Skill = debugL_Skill = debugT_Skill =
        debugX_Skill = false;
  };
  // Clears the other modes before setting one, so two can never be on together.
  const auto only = [&clear](bool& mode) {
    clear();
    mode = true;
  };
  if (pressed('0')) clear();
  if (pressed('M')) only(debugMove);
  if (pressed('K')) only(debugDes);
  if (pressed('C')) only(debugC_Skill);
  if (pressed('H')) only(debugH_Skill);
  if (pressed('V')) only(debugV_Skill);
  if (pressed('L')) only(debugL_Skill);
  if (pressed('T')) only(debugT_Skill);
  if (pressed('X')) only(debugX_Skill);
  // Leaves a single move, so the next one runs the end-of-moves path, with X_SKILL pieces on the
  // board to try it with.
  if (pressed('1')) {
    DataManager::SetMoveStep(1);
    ownLevel().objGeneration->RangeChangeSkill(SkillType::X_SKILL);
  }
  if (pressed('2')) ownLevel().objGeneration->RangeChangeSkill(SkillType::L_SKILL);
  if (pressed('3')) UserData::DB_QelCrownNumber.Set(3);
  if (pressed('4')) DataManager::SetMoveStep(1);
  constexpr std::pair<char, int> kLevelKeys[] = {{'7', 1},  {'8', 10},  {'9', 100},
                                                 {'Y', -1}, {'U', -10}, {'I', -100}};
  for (const auto& [key, change] : kLevelKeys) {
    if (!pressed(key)) continue;
    if (change < 0 && LevelManager::level() <= 1) continue;
    // The level number is stored before the scene is loaded again, so that the new scene starts on
    // it.
    LevelManager::SetLevel(LevelManager::level() + change);
    LoadScene("legacy");
  }
}

}  // namespace tilva::legacy
