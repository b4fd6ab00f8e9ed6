// The older board's screen: its set-up, the moves and score, the boosters bought before the level and
// the pause menu.

#include "legacy_board/screen/game_ui.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/draw/camera.h"
#include "engine/draw/label.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/tables/legacy_tables.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/colour_collector.h"
#include "legacy_board/objects/slot_boxes.h"
#include "legacy_board/screen/crack_fish.h"
#include "legacy_board/screen/guide_ui.h"
#include "legacy_board/screen/legacy_scene.h"
#include "legacy_board/screen/star_bar.h"
#include "legacy_board/screen/target_item.h"
#include "level/broken_level_panel.h"

namespace tilva::legacy {
namespace {

constexpr float kGuideDelay = 2.5f;
// Width over height; `shipei` enlarges the background on a screen wider than this.
constexpr float kScreenRatio = 0.562f;
constexpr float kTallWindow = 1.86f;
constexpr int kMostGoalCount = 999;
constexpr int kTimedBoosterSeconds = 2;

/// The goals whose pictures are in the goals' sheet, by their place in it.
struct GoalPicture {
  std::string_view key;
  /// Every key that begins with `key`.
  bool family;
  // Place in `MyResources::R4SPrites`; past the end of that list the goal gets an empty picture.
  size_t index;
};

constexpr GoalPicture kGoalPictures[] = {
    {"NPANZI", false, 0}, {"NE", false, 1},    {"NTM", false, 2},  {"NYS", false, 3},    {"NCX", false, 4},
    {"NZZ1", false, 6},   {"NXN", false, 7},   {"NXDJ", true, 12}, {"NDJ", true, 8},     {"NBZ", false, 11},
    {"NBZ2", false, 11},  {"NCD", true, 13},   {"NNT", false, 14}, {"NNT2", false, 14},  {"NBP", false, 15},
    {"NNW", false, 16},   {"NBS1", false, 17}, {"NGT", false, 18}, {"NHDJ1", false, 19}, {"NYZ", false, 20},
};

/// The flags that a goal of a multi-goal level raises.
constexpr std::pair<std::string_view, bool LevelManager::*> kGoalFlags[] = {{"NNT", &LevelManager::isNT},
                                                                            {"NHDJ1", &LevelManager::isHDJ},
                                                                            {"NHDJ2", &LevelManager::isHDJ},
                                                                            {"NDL1", &LevelManager::isDL}};

/// The picture of a goal of a multi-goal level.
Picture GoalIcon(LegacyLevel& level, const std::string& key) {
  // Tries the rows of kGoalPictures, then the kinds with a fixed picture, then the data tables.
  // "NDJ3" begins with the family key "NDJ" and takes picture 8. "NBS2" matches no row, because
  // "NBS1" must match whole, and goes on to the kinds below.
  const MyResources& art = *level.myResources;
  const auto r4 = [&art](size_t index) -> Picture {
    return index < art.R4SPrites.size() ? Picture(art.R4SPrites[index]) : Picture();
  };
  // The data tables' `type` is used as an index here, so a negative one or one past the list gives
  // an empty picture instead of a bad read.
  const auto of = [](const std::vector<std::string>& list, int index) -> Picture {
    return index >= 0 && index < static_cast<int>(list.size()) ? Picture(list[index]) : Picture();
  };
  for (const GoalPicture& row : kGoalPictures) {
    if (row.family ? key.starts_with(row.key) : key == row.key) return r4(row.index);
  }
  const ObjKind piece = PieceKind(key);
  const ObjKind cover = CoverKind(key);
  const ObjKind under = UnderKind(key);
  if (piece == kinds::kLastRock || piece == kinds::kRock) return of(art.objSprites, 51);
  if (under == kinds::kSpreadingJelly) return art.GetDownImg(8);
  if (piece == kinds::kOpenBowTie) return of(art.objSprites, 134);
  if (cover == kinds::kTileCover || cover == kinds::kNet) {
    return of(art.topSprites, DataGameTop::Instance().GetKeyAndType_Int(key, DataGameTopType::type));
  }
  if (under == kinds::kLastGrass || under == kinds::kGrass || under == kinds::kShortGrass) {
    return of(art.downSprites, DataGameDown::Instance().GetKeyAndType_Int(key, DataGameDownType::type));
  }
  return of(art.objSprites, DataGameObj::Instance().GetKeyAndType_Int(key, DataGameObjType::type));
}

/// Whether the screen can show and count the level's goals and stars.
bool Playable(const LevelManager& level) {
  if (level.levelMasteryScore3 <= 0) return false;
  if (!SlotColoursValid(level) || !CollectorValuesValid(level)) return false;
  // A single-goal level has one count to check. A multi-goal level must also fit its goals into
  // the slots, since ShowNewTargets would leave out those beyond them.
  if (!LevelManager::checkNew()) return level.ObjTarget_Queue.value <= kMostGoalCount;
  if (static_cast<int>(level.NewTarget.size()) > GameUI::kGoalSlots) return false;
  return std::ranges::all_of(level.NewTarget,
                             [](const LevelObject& goal) { return goal.value <= kMostGoalCount; });
}

// The draw runs from 0 to 2, so each direction comes up about half the time.
SkillType RandomLine() { return RulesRandom().Float(0, 2) < 1 ? SkillType::H_SKILL : SkillType::V_SKILL; }

void MakeSpecial(LegacyLevel& level, SkillType skill) { level.objGeneration->RangeChangeSkill(skill); }

}  // namespace

GameUI::GameUI() { BuildView(); }

void GameUI::OnCreate() {
  ownLevel().gameUI = *this;
  ownLevel().boardScreen = *this;
  current = *this;
  // A tutorial left running in another level must not reach this one.
  GuideUI::isGuideIng = false;
  GuideUI::click11 = false;
  debug1->SetActive(false);
  debug2->SetActive(false);
  // Read once as the screen is created; ClickPaused uses it to decide whether the two debug
  // objects follow the menu.
  debugstate = tlivamatchAPI::getDebug() == 1;
}

void GameUI::OnStart() {
  // The same condition makes ClickBack ignore its press, so change both together.
  if (UserData::DB_PassLevel.Get() < tlivamatchAPI::configexit) Paused3img->SetColor(Color::Hex(0xb8c4d8));
  lookads = 0;
  NewTargetWin->SetActive(false);
  SendSkillObjX->SetActive(false);
  nowplaylevel = LevelManager::level();
  sendSelectInskill();
  if (!tilva::LevelManager::hd100) StartSequence(ShowGuide());
  shipei();
  tlivamatchAPI::InitGa();
  for (const Ref<Object>& hidden : winreadhide) {
    if (hidden) hidden->SetActive(false);
  }
  // A screen twice as tall as it is wide has room to bring the bar down from its edge.
  if (GetFullWindow()) tween::MoveAnchored(*topTrs, kTallTopBar, 0.01f);
  // Together with the `max` below, this keeps the index within the three pictures of `bgsp`: a
  // stored 5 becomes 2 and a stored -1 becomes 0.
  const int map = std::min(services().store.GetInt("tilvaNewMapID", 0), 2);
  bgimage->SetPicture(bgsp[std::max(map, 0)]);
}

Sequence GameUI::ShowGuide() {
  co_await Seconds(kGuideDelay);
  if (GuideUIObj) GuideUIObj->SetActive(true);
}

void GameUI::sendSelectInskill() {
  // Cleared as it is used, so that the special is given for one level start and not again at the
  // next.
  if (DataManager::adPlay) {
    MakeSpecial(ownLevel(), SkillType::C_SKILL);
    DataManager::adPlay = false;
  }
  // These three go by the time left and use nothing up. With 1 second left nothing is given, with
  // 2 it is. The list below is handled separately, so a level can get the same special from both.
  if (UserData::GetSkillTime(10) >= kTimedBoosterSeconds) MakeSpecial(ownLevel(), SkillType::T_SKILL);
  if (UserData::GetSkillTime(11) >= kTimedBoosterSeconds) MakeSpecial(ownLevel(), RandomLine());
  if (UserData::GetSkillTime(12) >= kTimedBoosterSeconds) MakeSpecial(ownLevel(), SkillType::C_SKILL);
  for (const PlayPropsSkillType booster : DataManager::playUsePropsList) {
    switch (booster) {
      case PlayPropsSkillType::PlayPropsSkill_0:
        MakeSpecial(ownLevel(), SkillType::T_SKILL);
        break;
      case PlayPropsSkillType::PlayPropsSkill_1:
        MakeSpecial(ownLevel(), RandomLine());
        break;
      case PlayPropsSkillType::PlayPropsSkill_2:
        MakeSpecial(ownLevel(), SkillType::C_SKILL);
        break;
      default:
        break;
    }
  }
  // The list belongs to DataManager and outlives the screen; left filled, it would give the same
  // specials again at the next level start.
  DataManager::playUsePropsList.clear();
}

void GameUI::shipei() {
  const Vec2 screen = ScreenSize();
  const float ratio = screen.x / screen.y;
  // A screen 3 wide by 4 tall has a ratio of 0.75, so the scale is (0.75 - 0.562) * 1.45 + 1,
  // about 1.27. At or below 0.562 the background keeps its size.
  const float scale = ratio > kScreenRatio ? (ratio - kScreenRatio) * 1.45f + 1 : 1;
  bgimage->object().SetScale(scale);
}

bool GameUI::IsWin() const { return ownLevel().gameManager->isWin; }

bool GameUI::IsWon() const { return ownLevel().gameManager->isWin; }

bool GameUI::GetFullWindow() const {
  const Vec2 screen = ScreenSize();
  // A whole-number ratio, as the game always had it.
  return static_cast<int>(screen.y / screen.x) > kTallWindow;
}

void GameUI::ShowBoardMeter() {
  ObjGeneration& board = *ownLevel().objGeneration;
  // The labels are tested when a signal arrives, because they can be null.
  board.skillDrawn.Connect(this, [this](const std::string& drawn) {
    if (LastCreateSkill) LastCreateSkill->SetText(drawn);
  });
  board.meterPaid.Connect(this, [this](float meter) {
    if (DropCreateSkillText) DropCreateSkillText->SetText(fmt::format("{}", meter));
  });
}

void GameUI::ShowNewTargets(LevelManager& level) {
  targetItemPrefab->object().SetActive(false);
  NewTargetListObj->SetActive(true);
  // Fills one item per goal and raises the flags of kGoalFlags. CalcDown must come last: it reads
  // the counts from the items and uses the flags to choose which quotas to work out.
  const int count = std::min<int>(static_cast<int>(level.NewTarget.size()), kGoalSlots);
  for (int i = 0; i < count; ++i) {
    const LevelObject& goal = level.NewTarget[i];
    TargetItem& item = *newtargetObjList[i];
    item.object().SetActive(true);
    // In level type 11 coins are collected upwards from 0, and TargetCut adds to them; other goals
    // start at their full value and go down to 0.
    item.numberint = IsLevelType(11) && PieceKind(goal.key) == kinds::kCoin ? 0 : goal.value;
    item.ShowNumber(item.numberint);
    item.key = goal.key;
    item.image->SetPicture(GoalIcon(ownLevel(), goal.key));
    for (const auto& [key, flag] : kGoalFlags) {
      if (goal.key == key) level.*flag = true;
    }
  }
  // Place the goals that the level has side by side.
  for (int i = 0; i < count; ++i) newtargetObjList[i]->object().At(kit::Spread(i, count, 130), 0);
  CalcDown();
}

void GameUI::Init() {
  ShowBoardMeter();
  winBgRect->SetSize({winBgRect->Size().x, object().Size().y});
  levelText->SetText(fmt::format("Lv.{}", UserData::DB_SelectLevel.Get() + UserData::PassLevelOld1.Get()));
  // Just a Win is set back; any other end state is kept.
  if (GameManager::gameEndState == GameEndState::Win) GameManager::gameEndState = GameEndState::No;
  GameManager::gameEndData.coin = 0;
  GameManager::gameEndData.star = 0;
  GameManager::gameEndData.key = 0;
  GameManager::gameEndData.jingzhuCoin = 0;
  const int selected = LevelManager::level();
  // The map holds the losses of one level at a time. Starting another level empties it and begins
  // at 0, while playing the same level again keeps its count.
  if (!level_LoseCount.contains(selected)) {
    level_LoseCount.clear();
    level_LoseCount[selected] = 0;
  }
  Transition::currentSceneType = SceneType::tilvamatch3;

  LevelManager& level = *ownLevel().levelManager;
  if (!Playable(level)) {
    // The goals could not be shown or counted; the level is refused as the live board refuses one.
    ownLevel().gameManager->gamePaused = true;
    MyUiManager::OpenUI<BrokenLevelPanel>();
    return;
  }
  if (LevelManager::checkNew()) {
    ShowNewTargets(level);
  } else {
    NewTargetListObj->SetActive(false);
    targetItemPrefab->object().SetActive(true);
    // A working copy. RefreshTargetNumber_FlyEnd lowers the count here and writes it back to
    // `ObjTarget_Queue`, so both must be kept equal.
    currentTarget = level.ObjTarget_Queue;
    // The item is stored in both copies, so a queue that already has one skips this. `levelsType`
    // counts from 1 and the sprites from 0: type 4 takes sprite 3.
    if (!currentTarget.targetItem) {
      targetItemPrefab->Init(
          static_cast<int>(LevelManager::levelsType), currentTarget.value,
          ownLevel().myResources->GetTargetSprite(static_cast<int>(LevelManager::levelsType) - 1));
      currentTarget.targetItem = targetItemPrefab;
      level.ObjTarget_Queue.targetItem = targetItemPrefab;
    }
    // Counts the tokens that have yet to leave the board, while `currentTarget.value` counts those
    // that have yet to land.
    currentCountLs = currentTarget.value;
  }
  RefreshMoveStep();
  gameStarTop->Init();
  gameStarTop->RefreshFill();
  pausedSRed->SetActive(!AudioManage::orMusicEffect());
  pausedERed->SetActive(!AudioManage::orMusic());
}

void GameUI::RefreshMoveStep() {
  // Level type 10 shows a time in place of the moves. The starting text is written on the first
  // call; later calls must not set the label back to it.
  if (IsLevelType(10)) {
    if (showtime) {
      timetext->SetText("01:00");
      showtime = false;
    }
    return;
  }
  stepText->SetNumber(DataManager::moveStep());
}

void GameUI::AddScore(int n) {
  DataManager::score += n;
  gameStarTop->RefreshFill();
}

void GameUI::RefreshScore() { gameStarTop->RefreshFill(); }

void GameUI::PlayGoods(std::string_view name) {
  if (!animation_Good) return;
  if (auto* praise = animation_Good->Get<Animator>()) praise->Play(name);
}

void GameUI::SendSkill() {
  // The level-start send has nothing to send: its list of specials is empty.
}

void GameUI::ClickPaused() {
  // Neither opens nor closes the menu once the level is won or while `gamePaused` holds the game.
  if (ownLevel().gameManager->isWin || ownLevel().gameManager->gamePaused) return;
  AudioManage::Bt();
  isPaused = !isPaused;
  pausedMenu->SetActive(isPaused);
  if (debugstate) {
    debug1->SetActive(isPaused);
    debug2->SetActive(isPaused);
  }
}

void GameUI::ClickBack() {
  if (UserData::DB_PassLevel.Get() < tlivamatchAPI::configexit) return;
  AudioManage::Bt();
  // In this mode the map is loaded at once, with no exit panel to confirm it.
  if (tilva::LevelManager::hd100) {
    Transition::LoadLevel(SceneType::HomeMap);
    return;
  }
  MyUiManager::OpenUI(panel::kExitLevel);
  // ClickPaused is a toggle: with the menu open, this call closes it behind the exit panel.
  ClickPaused();
}

void GameUI::ClickE() {
  AudioManage::Bt();
  // The state to change to, not the present one. The red mark below shows when music is off, hence
  // `!on`.
  const bool on = !AudioManage::orMusic();
  AudioManage::orMusic(on);
  if (on) {
    AudioManage::PlayCurrentMg();
  } else {
    AudioManage::StopAllMg();
  }
  pausedERed->SetActive(!on);
}

void GameUI::ClickS() {
  AudioManage::orMusicEffect(!AudioManage::orMusicEffect());
  // Comes after the switch, so that the click is played under the new setting.
  AudioManage::Bt();
  pausedSRed->SetActive(!AudioManage::orMusicEffect());
}

void GameUI::clickdebugshow1() {
  // Stored before the scene is loaded again, so the value is in place when the new screen is
  // created. clikdebugide1 does the same with "0".
  services().store.SetString("tilvagamedebug", "1");
  LoadScene(kLegacySceneName);
}

void GameUI::clikdebugide1() {
  services().store.SetString("tilvagamedebug", "0");
  LoadScene(kLegacySceneName);
}

}  // namespace tilva::legacy
