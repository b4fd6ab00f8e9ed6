/*
 * Shows a won level's result, pays it, animates the payout and picks what opens next. Show settles
 * the coin reward in the shared GameManager::gameEndData and normally stores it through Pay at
 * once, so Click and Reward mainly launch the coin and star flights. Those flights run beside a
 * two-second timer that ends in Close, unless the star chest is full. Close moves the level on and
 * chooses between a booster unlock, the rating, a sale, the map and the play panel. The time-up
 * panel sets its own coins and hands over to the game screen.
 */
#include "legacy_board/screen/win_panels.h"

#include "engine/animation/animator.h"
#include "engine/draw/label.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/dialog.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/store/store_seams.h"
#include "foundation/text/text.h"
#include "foundation/util/saturating.h"
#include "home/arrival/unlock_panel.h"
#include "home/counters/counter_view.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/game_ui.h"
#include "meta/chests/chest_widgets.h"
#include "meta/store/pay_manager.h"

namespace tilva::legacy {
namespace {

constexpr int kReplayCoins = 25;
constexpr int kTimedLevelCoins = 200;
constexpr int kFishCoins = 50;
// Below this reward the number of flying coins is fixed at three instead of growing with the
// reward.
constexpr int kFewCoins = 40;
constexpr float kVoiceDelay = 5;
/// The three voices that praise a win, in turn.
constexpr std::string_view kVoice = "zy";

/// The win panels open over the level's scene, outside its tree, and whoever opens them has no level to
/// hand them: here they find the level in play.
LegacyLevel& LevelInPlay() { return TheLevel(); }

// Decides the panel's whole course: when it holds, Show stores nothing, the buttons close without
// flights, and Close loads the map scene instead of opening the play panel.
bool GoesToTheMap() { return MapEntry::inmap && UserData::DB_SelectLevel.Get() > 2; }

/// The booster that the pass level brings and whose unlock has not been shown, if any.
std::optional<PropsSkillType> BoosterToShow() {
  using enum PropsSkillType;
  // The first booster in this order that is due and not yet shown wins, one for each call. At pass
  // level 19 with none shown, PropsSkill_0 is returned; the later ones have to wait until it
  // counts as shown.
  const int pass = UserData::DB_PassLevel.Get();
  if (pass >= 8 && !UserData::DB_PropsSkill_OpenState_UI(PropsSkill_0)) return PropsSkill_0;
  if (pass >= 14 && !UserData::DB_PropsSkill_OpenState_UI(PropsSkill_2)) return PropsSkill_2;
  if (pass > 16 && !UserData::DB_PropsSkill_OpenState_UI(PropsSkill_1)) return PropsSkill_1;
  if (pass >= 19 && !UserData::DB_PropsSkill_OpenState_UI(PropsSkill_3)) return PropsSkill_3;
  return std::nullopt;
}

// Pass levels 20, 58 and the hundreds from 100 up are due whatever is stored. Otherwise the level
// must be above 30, today's key must still read 0 and the stored flag must be unset. It reads
// these marks but does not set them.
bool RatingDue() {
  const int pass = UserData::DB_PassLevel.Get();
  if (pass == 20 || pass == 58 || (pass > 90 && pass % 100 == 0)) return true;
  const std::string today = fmt::format("tilvatodayHaoping{}", tilva::Ulti::GetNowTime_Day());
  return services().store.GetInt(today, 0) == 0 && !UserData::DB_qelHaoPing1Pane.Get() && pass > 30;
}

}  // namespace

void qelWinPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Well done!"), {900, 1180});
  for (int i = 0; i < kStars; ++i) {
    const float x = kit::Spread(i, kStars, 220);
    const float y = i == 1 ? 380 : 340;
    stars[i] = dialog.Icon("icons/star", i == 1 ? 200 : 170).At(x, y).Hidden();
    flyStars[i] = dialog.Icon("icons/star", 120).At(x, y).Hidden();
  }
  dialog.Heading(Text("Score"), 48).At(0, 200);
  scoreText = dialog.Heading("0", 72).At(0, 130);
  const auto reward = dialog.Well({640, 200}).At(0, -40);
  coinObj = reward.Icon("icons/coin", 120).At(-160, 0);
  addCoinText = reward.Heading("+0", 80, 300).At(80, 0);
  const auto coins = dialog.Counter("icons/coin", "", 320).At(0, 520).Hidden();
  // One counter serves as the object to show, the label that counts and the point the coins fly
  // to.
  topCoinObj = coins;
  coinText = coins;
  coinTargetObj = coins;
  // Hidden marker for where the flying coins start. It sits on the reward's own coin: the well is
  // at (0, -40) and its icon 160 to the left, which gives (-160, -40).
  coinPrefab = dialog.Icon("icons/coin", 90).At(-160, -40).Hidden();
  btAdObj = dialog.VideoButton("double", Text("Double"), {this, &qelWinPanel::ClickAds}).At(0, -220);
  addaddCoinText = kit::Box(*btAdObj).Label("+0", 40, 200).At(0, -104);
  btObj = dialog.Button("collect", Text("Collect"), {this, &qelWinPanel::Click}).At(0, -430);
  const auto box = dialog.Group("box", {300, 300}).At(0, -250).Hidden();
  boxObj = box;
  box.Icon("icons/star", 160);
  box->Add<StarBox>(nullptr);
  closeBtObj = dialog.CloseButton({this, &qelWinPanel::StarClose}).Hidden();
  hand = dialog.Icon("ui/pointer", 120).At(120, -330).Hidden();
  const auto piggy = dialog.Group("piggy", {200, 200}).At(300, -60);
  piggy.Icon("icons/pearl", 130);
  zhuani = piggy->Add<Animator>("legacy/piggy");
}

void qelWinPanel::SettleScore() { tween::Scale(scoreText->object(), 1, 0.2f); }

void qelWinPanel::Show(const PanelArgs& args) {
  AudioManage::Play3DME("winok");
  ++winCount;
  GameEndData& result = GameManager::gameEndData;
  result.fish = 1;
  // The replay case comes second and so overrides the timed one: a Win2 result on a timed level
  // gives 25, not 200. The labels and Pay below use the coin as settled here.
  if (LevelManager::levelsType == LevelsType::_10) result.coin = kTimedLevelCoins;
  if (GameManager::gameEndState == GameEndState::Win2) result.coin = kReplayCoins;
  addCoinText->SetText(fmt::format("+{}", result.coin));
  addaddCoinText->SetText(fmt::format("+{}", SaturatingAdd(result.coin, result.coin)));
  // Read before Pay runs, so the counter holds the old balance and the landing coins can count it
  // up to the new one.
  coinText->SetNumber(UserData::DB_Coin.Get());
  LegacyLevel& level = LevelInPlay();
  level.winPanel = *this;
  if (level.gameUI && level.gameUI->winAnim) level.gameUI->winAnim->SetActive(false);
  AudioManage::Play3DME("cheer");
  MyUIBase::Show(args);
  btObj->SetActive(true);
  boxObj->SetActive(false);
  closeBtObj->SetActive(false);
  hand->SetActive(false);
  // Must be set before Pay, which adds this number to the star chest.
  starCount = kStars;
  for (int i = 0; i < kStars; ++i) {
    stars[i]->SetActive(false);
    StartSequence(PopStar(i));
  }
  scoreText->SetNumber(DataManager::score);
  Object& score = scoreText->object();
  tween::Scale(score, 1.3f, 0.3f).WithEase(Ease::kOutQuad).OnComplete({this, &qelWinPanel::SettleScore});
  coinObj->SetScale(0);
  tween::Scale(*coinObj, 1.2f, 0.3f).OnComplete({this, [this] { tween::Scale(*coinObj, 1, 0.2f); }});
  btAdObj->SetActive(PayManager::PD_CanShowVideoAd("win"));
  StartSequence(zysound());
  // Paid as it shows, so that a game killed on the panel keeps what it shows; its buttons only fly it home.
  paid_ = !GoesToTheMap();
  if (paid_) Pay(result.coin);
}

// Expects Show to have settled the coin and the star count. The piggy's old total is kept because
// add200zhu chooses its animation by what was there before this win: 9950 becomes 10050, yet still
// plays the adding animation.
void qelWinPanel::Pay(int coin) {
  UserData::DB_Coin.Add(coin);
  UserData::DB_FishCoin.Add(kFishCoins);
  UserData::DB_NewStar.Add(1);
  UserData::DB_QelStarBoxCount.Add(starCount);
  piggy_before_ = UserData::DB_pigbkCoinCount.Get();
  UserData::DB_pigbkCoinCount.Set(piggy_before_ + kPiggyCoins);
  if (UserData::QelIsInKeyBoxActiveIng()) UserData::DB_QelKeyBoxCount.Add(GameManager::gameEndData.key);
}

Sequence qelWinPanel::PopStar(int i) {
  // The stars come up half a second apart, at 0, 0.5 and 1 second.
  co_await Seconds(i * 0.5f);
  AudioManage::Play3DME(fmt::format("ui_winStar_{}", i + 1));
  stars[i]->SetActive(true).SetScale(2);
  tween::Scale(*stars[i], 1, 0.2f);
}

Sequence qelWinPanel::zysound() {
  co_await Seconds(kVoiceDelay);
  // The stored number runs 1, 2, 3 and back to 1, and is moved on before it is played. With
  // nothing stored the default 1 becomes 2, so the second voice is heard first.
  int n = services().store.GetInt("tilvazysound", 1);
  n = n < 3 ? n + 1 : 1;
  services().store.SetInt("tilvazysound", n);
  AudioManage::Play3DME(fmt::format("{}{}", kVoice, n));
}

void qelWinPanel::add200zhu() { zhuani->Play(piggy_before_ > 9999 ? "zhuwinnoadd" : "zhubk"); }

// Has to come after the last use of the result's coin, as it leaves zero there.
void qelWinPanel::CollectKeys() {
  GameEndData& result = GameManager::gameEndData;
  result.coin = result.fish = result.star = result.key = 0;
}

void qelWinPanel::Click() {
  MyUIBase::Click();
  if (GoesToTheMap()) {
    Close();
    return;
  }
  add200zhu();
  // Reports and flies the coins but adds none to the balance, since Show has already stored them.
  tlivamatchAPI::wincoins(GameManager::gameEndData.coin, false);
  FlyCoin(GameManager::gameEndData.coin);
  FlyStar();
  CollectKeys();
}

// Asks for the video and changes no coins; the doubling is done in Reward.
void qelWinPanel::ClickAds() {
  AudioManage::Bt();
  PayManager::ShowVideoAd("WinAd");
}

void qelWinPanel::Reward() {
  GameEndData& result = GameManager::gameEndData;
  // The video pays the shown coins once more.
  if (paid_) UserData::DB_Coin.Add(result.coin);
  // Doubled after the payment above, not before it. With 25 coins, Show stored 25, the line above
  // adds 25 more, and 50 is then the amount shown, reported and flown.
  result.coin *= 2;
  if (GoesToTheMap()) {
    Close();
    return;
  }
  addCoinText->SetText(fmt::format("+{}", result.coin));
  tlivamatchAPI::wincoins(result.coin, true);
  FlyCoin(result.coin);
  FlyStar();
  CollectKeys();
  add200zhu();
}

bool qelWinPanel::ChestFull() const {
  // Looks at the stored count, which already includes this win's stars once Pay has run.
  return UserData::DB_QelStarBoxCount.Get() >= UserData::kStarChestStars;
}

void qelWinPanel::FlyCoin(int coin) {
  boxObj->SetActive(true);
  topCoinObj->SetActive(true);
  // Both buttons go before the flights begin, so that neither can be pressed while they run.
  btAdObj->SetActive(false);
  btObj->SetActive(false);
  // 25 coins make 3 flights, 40 make 4 and 200 make 20. A reward of zero still flies 3.
  const int flights = coin < kFewCoins ? 3 : coin / 10;
  for (int i = 0; i < flights; ++i) StartSequence(FlyCoinIE(i, i == flights - 1));
  StartSequence(IEClose());
}

Sequence qelWinPanel::FlyCoinIE(int i, bool last) {
  // Coin i sets off at 0.5 + 0.2 * i seconds and lands 0.9 seconds later. Of three coins, the last
  // lands at 1.8 seconds and is gone at 2.
  co_await Seconds(i * 0.2f + 0.5f);
  AudioManage::Play3DME(fmt::format("ui_star_fly{}", std::min(i, 3)));
  Object& coin = coinPrefab->parent()->AddChild("coin");
  kit::Box(coin).Icon("icons/coin", 90);
  coin.SetWorldPosition(coinPrefab->WorldPosition()).SetScale({1, 0});
  // The coin may be destroyed during a wait, so this reference is tested after each one before the
  // coin is touched again.
  const Ref<Object> flying = coin;
  tween::Scale(coin, {1.8f, 2}, 0.2f);
  co_await Seconds(0.2f);
  if (!flying) co_return;
  tween::Scale(*flying, 1.7f, 0.2f);
  co_await Seconds(0.2f);
  if (!flying) co_return;
  tween::MoveWorld(*flying, coinTargetObj->WorldPosition(), 0.5f);
  co_await Seconds(0.5f);
  if (!flying) co_return;
  tween::Scale(*flying, 0, 0.2f);
  // The full reward is already in the balance, so the first coin to land starts the count to the
  // final number and later ones aim at the same value.
  CountTo(*coinText, UserData::DB_Coin.Get(), 0.5f);
  AudioManage::Play3DME("ui_coin_reward");
  co_await Seconds(0.2f);
  if (flying) flying->Destroy();
  // With a full chest IEClose leaves the panel open, so the last coin brings out the close button
  // and the pointer as the way on.
  if (last && ChestFull()) {
    closeBtObj->SetActive(true);
    hand->SetActive(true);
  }
}

void qelWinPanel::FlyStar() {
  for (int i = 0; i < kStars; ++i) {
    if (i < starCount) {
      StartSequence(FlyStarIE(i, i == starCount - 1));
    } else {
      flyStars[i]->SetActive(false);
    }
  }
}

Sequence qelWinPanel::FlyStarIE(int i, bool /*last*/) {
  co_await Seconds(i * 0.2f);
  AudioManage::Play3DME(fmt::format("ui_star_{}", i + 1));
  // Unlike the coins, the flying stars belong to the panel: they end at scale 0 and are kept for
  // the next showing.
  Object& star = *flyStars[i];
  star.SetActive(true).SetScale({1, 0});
  tween::Scale(star, {1.8f, 2}, 0.2f);
  co_await Seconds(0.2f);
  tween::Scale(star, 1.7f, 0.2f);
  co_await Seconds(0.2f);
  // Without a chest widget the star flies to the box group, which FlyCoin has made visible.
  const Vec2 chest =
      StarBox::instance ? StarBox::instance->object().WorldPosition() : boxObj->WorldPosition();
  tween::MoveWorld(star, chest, 0.5f);
  co_await Seconds(0.5f);
  tween::Scale(star, 0, 0.2f);
  co_await Seconds(0.2f);
  if (StarBox::instance) StarBox::instance->Refresh();
  AudioManage::Play3DME("ui_card_end");
}

Sequence qelWinPanel::IEClose() {
  co_await Seconds(2);
  if (!ChestFull()) Close();
}

// Does not pass through Close, so it neither moves the level on nor opens a following panel.
void qelWinPanel::ClickStarBox() { MyUiManager::DesUI(*this); }

void qelWinPanel::Close() {
  MyUiManager::CloseUI(*this);
  // The level is moved on before any follow-up is chosen, so the early returns below do not skip
  // it.
  if (const GameUI* screen = LevelInPlay().gameUI) LevelManager::SetLevel(screen->nowplaylevel + 1);
  if (const auto booster = BoosterToShow()) {
    AudioManage::Play3DME("ui_sign7");
    MyUiManager::OpenUI<UnlockPanel>({static_cast<int>(*booster)});
    return;
  }
  if (RatingDue()) {
    MyUiManager::OpenUI(panel::kRating);
    return;
  }
  // The number is drawn anew on each close that gets this far, and winCount starts again only when
  // a sale opens. Unlike the booster and the rating, a sale does not return: the map or the play
  // panel still follows.
  if (winCount == RulesRandom().Int(20, 30)) {
    if (UserData::DB_Hot1_OpenState()) {
      winCount = 0;
      MyUiManager::OpenUI(panel::kHotSale1);
    } else if (UserData::DB_Hot2_OpenState()) {
      winCount = 0;
      MyUiManager::OpenUI(panel::kHotSale2);
    }
  }
  if (GoesToTheMap()) {
    Transition::LoadLevel(SceneType::HomeMap);
  } else {
    MyUiManager::OpenUI(panel::kPlay);
  }
}

void TimewinPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Time is up!"), {880, 600});
  dialog.Icon("icons/clock", 200).At(0, 60);
  dialog.Button("continue", Text("Continue"), {this, &TimewinPanel::clickcontinues}).At(0, -170);
}

void TimewinPanel::clickcontinues() {
  Close();
  // Set before ClickSkip, so that whatever the skip leads to finds the timed reward in place.
  GameManager::gameEndData.coin = kTimedLevelCoins;
  if (GameUI* screen = LevelInPlay().gameUI) screen->ClickSkip();
}

}  // namespace tilva::legacy
