// The end of a level on the older board: the win, its bonus, the skip, the loss and the way out.
#include "engine/animation/animator.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/time/random.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/geometry/steady_pace.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/target_item.h"
#include "legacy_board/screen/win_panels.h"
#include "legacy_board/skills/skill_manager.h"
#include "meta/level_end/win_booking.h"
#include "meta/level_end/win_panel.h"

namespace tilva::legacy {
namespace {

constexpr float kWinDelay = 0.5f;
constexpr float kSettleSeconds = 2.3f;
constexpr float kSendPause = 0.3f;
constexpr float kSetOffPause = 0.05f;
constexpr double kFlightGraceMs = 1000;
constexpr int kSkipCoinsEach = 5;
constexpr int kRatingPassLevel = 10;
constexpr float kSkipBelowBoard = 0.5f;

/// The pieces on the board, row by row from the bottom, that stand under no cover.
std::vector<Ref<Obj>> UncoveredPieces(LegacyLevel& level) {
  std::vector<Ref<Obj>> pieces;
  const Size size = level.levelManager->GribVisibleSize;
  for (int row = 0; row < size.height; ++row) {
    for (int col = 0; col < size.width; ++col) {
      const Ref<Obj>* cell = level.objGeneration->objArray.Find(row, col);
      if (cell == nullptr || !*cell) continue;
      const Ref<TopObj>* cover = level.topGeneration->TopObjArray.Find(row, col);
      if (cover != nullptr && *cover) continue;
      pieces.push_back(*cell);
    }
  }
  return pieces;
}

/// The pieces that the moves left over are sent to, in a random order: plain pieces and the shells.
std::vector<Ref<Obj>> WinSendCandidates(LegacyLevel& level) {
  std::vector<Ref<Obj>> candidates;
  for (const Ref<Obj>& piece : UncoveredPieces(level)) {
    const Obj::Data& data = piece->data;
    const bool plain = data.skillType == SkillType::None && data.objState == ObjState::None && data.type <= 5;
    if (plain || data.kind() == kinds::kCoin) candidates.push_back(piece);
  }
  Ulti::UpsetArr(candidates);
  return candidates;
}

}  // namespace

void GameUI::TargetEnd() {
  // A level given up or lost stays so, whatever the pieces still moving go on to meet.
  if (tilva::LevelManager::hd100 || lossRecorded) return;
  ownLevel().gameManager->isWin = true;
  // The board takes no more input and makes no offer of moves.
  ownLevel().gameManager->levelWon = true;
  for (const Ref<Object>& shown : WinSkelo) {
    if (shown) shown->SetActive(true);
  }
  AudioManage::PlayME("rw1");
  if (MyUIBase* offer = MyUiManager::GetUI(panel::kOutOfMoves)) MyUiManager::CloseUI(*offer);
  if (!targetEnded) {
    targetEnded = true;
    // Stored now, so that neither the bonus nor a panel after it can lose the win.
    pass_level_at_win_ = UserData::DB_PassLevel.Get();
    win_booking::Book();
  }
  // `Win` acts once, however many credits come after the goals are met.
  StartSequence(IEWin());
}

Sequence GameUI::IEWin() {
  co_await Seconds(kWinDelay);
  Win();
}

void GameUI::Win() {
  if (winSkill) return;
  AudioManage::Play3DME("ui_win");
  GameManager::winclearLose();
  winSkill = true;
  winAnim->SetActive(true);
  for (const Ref<Object>& shown : WinSkelo) {
    if (shown) shown->SetActive(true);
  }
  AudioManage::StopAllMg();
  winCor = StartSequence(WinSkillingIE());
  SetUserData();
  AdFreeC_SkillObj->SetActive(false);
}

void GameUI::SetUserData() {
  GameManager::gameEndState = GameEndState::Win;
  GameManager::gameEndData.star = DataManager::star;
  GameManager::gameEndData.jingzhuCoin = 200;
  UserData::DB_QelKeyWinCount.Add(1);
  const int level = UserData::DB_SelectLevel.Get();
  if (DataManager::star > UserData::DB_LevelStar(level))
    UserData::DB_LevelStar(level, true, DataManager::star);
  // A replay: the level lies below the pass level as it was before the win was stored.
  const int pass_level = pass_level_at_win_ != 0 ? pass_level_at_win_ : UserData::DB_PassLevel.Get();
  if (level < pass_level) GameManager::gameEndState = GameEndState::Win2;
  // The selected level becomes the pass level once the win panel has shown. Made here, at the win, the panel
  // would be titled with the next level's number instead of the one just won, since the pass level has moved
  // on as the win was stored, and it would choose where to go on from that number too.
  StartSequence(PassOnOnceTheWinIsShown());
  if (!UserData::DB_Hot_TodayOpenState.Get() && UserData::DB_PassLevel.Get() > 11) {
    if (UserData::DB_GameDayCount.Get() % 2 == 1) {
      UserData::StartHot2();
    } else {
      UserData::StartHot1();
    }
  }
}

Sequence GameUI::PassOnOnceTheWinIsShown() {
  for (;;) {
    const MyUIBase* win = MyUiManager::GetUI(panel::kWin);
    if (win != nullptr && win->isOpenIng()) break;
    co_await NextFrame();
  }
  UserData::DB_SelectLevel.Set(UserData::DB_PassLevel.Get());
}

void GameUI::ShowWinNumber(int number) { NewTargetWinText->SetNumber(number); }

Vec2 GameUI::WinCoinTarget() const { return NewTargetWinGB->WorldPosition(); }

int GameUI::WinNumberShown() const {
  // The coins are read back from the counter: in type 11 it shows the first goal's count, which the flights'
  // counter never had.
  if (!NewTargetWinText) return NewTargetWinNumber;
  return TryParseInt(NewTargetWinText->text()).value_or(NewTargetWinNumber);
}

void GameUI::winGold() {
  if (IsLevelType(11) && newtargetObjList[0]) ShowWinNumber(newtargetObjList[0]->numberint);
  NewTargetWin->SetActive(true);
  NewTargetListObj->SetActive(false);
  targetItemPrefab->object().SetActive(false);
  skipAnim->SetActive(true);
  // Its top edge half a unit below the middle of the board's bottom row.
  skipAnim->SetPivot(anchor::kTop);
  const float below = DataManager::GetPositionByRowCol(ownLevel(), 0, 0).y - kSkipBelowBoard;
  skipAnim->SetWorldPosition({skipAnim->WorldPosition().x, below});
}

Sequence GameUI::WinSkillingIE() {
  winGold();
  if (IsLevelType(11)) {
    ClickSkip();
    co_return;
  }
  ownLevel().dropManager->StartDetectDrop(false);
  co_await Seconds(kSettleSeconds);
  if (ownLevel().gameManager->isSkip) co_return;

  ownLevel().gameManager->bwinsendskill = true;
  co_await SendLeftMovesIE(WinSendCandidates(ownLevel()));
  // A skip while the moves were sent ends the celebration here.
  if (ownLevel().gameManager->isSkip) co_return;
  co_await Seconds(1);
  if (ownLevel().gameManager->isSkip) co_return;

  const Size size = ownLevel().levelManager->GribVisibleSize;
  SteadyPace setting_off(kSetOffPause);
  for (int row = 0; row < size.height; ++row) {
    for (int col = 0; col < size.width; ++col) {
      if (ownLevel().gameManager->isSkip) co_return;
      const Ref<Obj>* cell = ownLevel().objGeneration->objArray.Find(row, col);
      if (cell == nullptr || !*cell || (*cell)->data.skillType == SkillType::None) continue;
      ownLevel().skillManager->RemoveObj(cell->get(), nullptr, SkillType::None, "0");
      co_await setting_off.Next();
    }
  }
  co_await Seconds(1);
  if (ownLevel().gameManager->isSkip) co_return;

  ownLevel().gameManager->SetWinflytime(0);
  isWinMoveEnd = true;
  while (Ulti::gethaomiao() - ownLevel().gameManager->winflytime <= kFlightGraceMs) {
    co_await Seconds(0.1f);
    if (ownLevel().gameManager->isSkip) co_return;
  }
  GameManager::gameEndData.coin = WinNumberShown();
  CLickauto = true;
  if (!IsLevelType(10) && !tilva::LevelManager::hd100) ClickSkip();
}

Sequence GameUI::SendLeftMovesIE(std::vector<Ref<Obj>> candidates) {
  winLeftStep = DataManager::moveStep();
  SteadyPace sending(kSendPause);
  for (int i = 0;
       i < static_cast<int>(candidates.size()) && i < winLeftStep && !ownLevel().gameManager->isSkip; ++i) {
    if (DataManager::moveStep() > 0) DataManager::SetMoveStep(DataManager::moveStep() - 1);
    RefreshMoveStep();
    AddScore(100 * (i + 1));
    AudioManage::Play3DME("madness_collect_fly");
    if (candidates[i]) {
      ownLevel().flyGeneration->sendSkillWin(stepText->object(), candidates[i].get());
    }
    if (ownLevel().gameManager->isSkip) co_return;
    co_await sending.Next();
  }
}

void GameUI::vantorclickSkip() {
  if (IsLevelType(10) || tilva::LevelManager::hd100) return;
  ClickSkip();
}

void GameUI::ClickSkip() {
  if (bClickSkip) return;
  bClickSkip = true;
  if (!CLickauto) {
    ownLevel().gameManager->bwinsendskill = true;
    int specials = 0;
    for (const Ref<Obj>& piece : UncoveredPieces(ownLevel()))
      specials += piece->data.skillType != SkillType::None;
    GameManager::gameEndData.coin = (specials + DataManager::moveStep()) * kSkipCoinsEach + WinNumberShown();
    NewTargetWinNumber = GameManager::gameEndData.coin;
    ShowWinNumber(NewTargetWinNumber);
  }
  ownLevel().gameManager->isSkip = true;
  if (winCor) winCor->Stop();
  openwinui();
}

void GameUI::openwinui() {
  // The pass level as it was before the win was stored.
  const int pass_level = pass_level_at_win_ != 0 ? pass_level_at_win_ : UserData::DB_PassLevel.Get();
  MyUiManager::OpenUI(pass_level == kRatingPassLevel ? panel::kRating : panel::kWin);
}

Sequence GameUI::TriggerWinObjSkill(Ref<Obj> piece) {
  co_await Seconds(1);
  if (piece && piece->IsOnBoard() && piece->data.objState == ObjState::None) {
    ownLevel().skillManager->RemoveObj(piece.get(), nullptr, SkillType::None, "0");
  }
}

void GameUI::WinVideoReward() {
  if (qelWinPanel* panel = MyUiManager::GetUI<qelWinPanel>(); panel && panel->isOpenIng()) {
    panel->Reward();
    return;
  }
  if (MyUIBase* win = MyUiManager::GetUI(panel::kWin)) {
    // The live win panel doubles what this level counted.
    if (auto* live = dynamic_cast<WINUIPanel*>(win)) live->rewardwinads2gold();
  }
}

Sequence GameUI::WaitOpenWinIE() {
  if (ownLevel().gameManager->cameraAnim) ownLevel().gameManager->cameraAnim->SetTrigger("Win");
  ownLevel().objGeneration->object().SetActive(false);
  co_await Seconds(1);
  for (const Ref<Obj>& piece : ownLevel().objGeneration->objArray) {
    if (piece) piece->object().Destroy();
  }
  MyUiManager::OpenUI<qelWinPanel>({DataManager::star});
}

void GameUI::Lose() {
  LoseData();
  AudioManage::PlayME("ui_lose");
  MyUiManager::OpenUI(panel::kLose);
}

void GameUI::LoseData() {
  if (lossRecorded) return;
  lossRecorded = true;
  GameManager::isLose = true;
  ++GameManager::isLoseCount;
  UserData::DB_QelCrownNumber.Set(0);
  UserData::DB_QelLastCrownNumber.Set(0);
}

void GameUI::Exit() {
  LoseData();
  Transition::LoadLevel(SceneType::HomeMap);
}

void GameUI::ReStart() {
  LoseData();
  MyUiManager::OpenUI(panel::kLose);
}

}  // namespace tilva::legacy
