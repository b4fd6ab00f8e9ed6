// The hub after a level: the coins, stars, keys and boosters won fly to their counters; then a chest that is
// full is pointed out, the first time behind a mask, or else the next level's panel opens.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/scenes/loading_overlay.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/util/saturating.h"
#include "home/hub/hub.h"
#include "home/hub/top_bar.h"

namespace tilva {
namespace {

constexpr int kWin2Coins = 20;
constexpr int kWinStars = 3;
constexpr int kFewCoins = 40;
constexpr int kFewestCoinFlyers = 3;
constexpr float kPoll = .1f;
constexpr float kShrinkSeconds = .2f;
constexpr float kSwellScale = 1.5f;
/// How far aside a flying star or key first steps, at the most.
constexpr float kStarSpread = 1;
constexpr float kKeySpread = .3f;
constexpr int kLastBoosterReward = 9;
/// A chest that shakes starts from this and wobbles back.
constexpr float kShakeScale = 1.15f;

/// A won level leaves its coins here for the home to pay.
constexpr char kCoinsForHomeKey[] = "tilvaquenbrol_MainCoin";

// Reading also empties the store, so a second call returns 0 until another win leaves coins.
int TakeCoinsForHome() {
  const int coins = services().store.GetInt(kCoinsForHomeKey);
  if (coins != 0) services().store.SetInt(kCoinsForHomeKey, 0);
  return coins;
}

/// A flyer like `model`, beside it.
Object& CopyOf(const Object& model) {
  // The copy becomes a sibling of the model, so the model's local position means the same for
  // both. Only the model's own picture is copied, not its children, which is why FlyProp adds the
  // items itself.
  Object& copy = model.parent()->AddChild(model.name());
  copy.SetSize(model.Size()).SetLocalPosition(model.LocalPosition()).SetScale(model.scale());
  if (const Sprite* sprite = model.Get<Sprite>()) copy.Add<Sprite>(sprite->picture());
  return copy;
}

/// Three points, the middle one where the game has always put it.
std::vector<Vec2> PathOf(Vec2 start, Vec2 end) { return {start + end * .5f, end}; }

bool IsAWin(GameEndState state) { return state == GameEndState::Win || state == GameEndState::Win2; }

/// What a counter shows once the flyer `k` from `before` has landed: no more than is stored, which a full
/// stock kept from growing.
int CountedUpTo(int before, int k, int stored) { return std::min(SaturatingAdd(before, k + 1), stored); }

}  // namespace

// The coins that a win hands to the home are paid once: silently while the hub plays no return reward, else
// by that reward, which counts them from the level's result.
void LevelSceneUI::RefreshCoinStar(bool prop, const RewardControl& bundle) {
  if (!MapEntry::inmap) {
    if (const int coins = TakeCoinsForHome(); coins > 0) {
      UserData::DB_Coin.Add(coins);
      toppanelthis->RefreshAnim(1);
    }
    return;
  }
  const GameEndState result = GameManager::gameEndState;
  if (!IsAWin(result)) return;
  GameManager::gameEndState = GameEndState::No;
  TakeCoinsForHome();
  if (prop) return FlyProp(bundle);
  const bool full_win = result == GameEndState::Win;
  // A Win brings the level's own coins and three stars; a Win2 brings a flat 20 coins and no
  // stars.
  const int coins = full_win ? GameManager::gameEndData.coin : kWin2Coins;
  const int stars = full_win ? kWinStars : 0;
  // The totals are read before the additions below, because the flights count up from the old
  // values. With 10 stars stored and 3 won, the landings show 11, 12 and 13; read after the
  // addition, they would show 13 from the first.
  Anim(coins, stars, 0, UserData::DB_Coin.Get(), UserData::DB_QelStarBoxCount.Get(),
       UserData::DB_QelKeyBoxCount.Get(), UserData::DB_FishCoin.Get());
  if (coins > 0) UserData::DB_Coin.Add(coins);
  if (full_win) UserData::DB_QelStarBoxCount.Add(kWinStars);
}

void LevelSceneUI::Anim(int coinCount, int starCount, int keyCount, int lastCoin, int lastStar, int lastKey,
                        int /*lastFish*/) {
  LogDebug("Anim");
  StartSequence(Flights(coinCount, starCount, keyCount, lastCoin, lastStar, lastKey));
}

// Coins and stars fly in overlapping waves, and the keys wait until both have landed. Each wave
// raises its own flag before its first flyer starts, and the flyer marked last lowers it on
// landing, which ends the polling. isAnimIng stays set throughout, so the buttons that check it
// stay shut until AnimEnd.
Sequence LevelSceneUI::Flights(int coinCount, int starCount, int keyCount, int /*lastCoin*/, int lastStar,
                               int lastKey) {
  isAnimIng = true;
  co_await Seconds(.1f);
  if (coinCount > 0) {
    coinAnim = true;
    co_await Seconds(.1f);
    // The number of flying coins is only for show: 39 coins send 3 flyers, 40 send 4 and 125 send
    // 12. The fixed 3 also keeps sums under 10 from sending none, which would leave coinAnim set
    // for ever.
    const int flyers = coinCount < kFewCoins ? kFewestCoinFlyers : coinCount / 10;
    for (int k = 0; k < flyers; ++k) {
      StartSequence(Fly(CopyOf(*coinObj).SetActive(true), k, k == flyers - 1));
      co_await Seconds(.07f);
    }
  }
  if (starCount > 0) {
    starAnim = true;
    for (int k = 0; k < starCount; ++k) {
      StartSequence(FlyStar(CopyOf(*starObj).SetActive(true), k, k == starCount - 1, lastStar));
      co_await Seconds(.15f);
    }
  }
  while (starAnim || coinAnim) co_await Seconds(kPoll);
  LogDebug("keys {}", keyCount);
  if (keyCount > 0) {
    keyAnim = true;
    for (int k = 0; k < keyCount; ++k) {
      StartSequence(FlyKey(CopyOf(*keyObj).SetActive(true), k, k == keyCount - 1, lastKey));
      co_await Seconds(.07f);
    }
  }
  while (keyAnim) co_await Seconds(kPoll);
  AnimEnd();
}

// Every coin takes the same second to land, so the one launched last also lands last and can
// rightly clear coinAnim.
Sequence LevelSceneUI::Fly(Ref<Object> coin, int k, bool last) {
  // There are four pitches here, numbered 0 to 3; the fourth coin and those after it share the
  // last.
  AudioManage::Play3DME("ui_star_fly" + std::to_string(std::min(k, 3)));
  const Vec2 start = coin->WorldPosition() + Vec2(LooksRandom().Float(-.3f, .3f), 0);
  coin->SetWorldPosition(start);
  const Vec2 target = toppanelthis->GetCoinTargetPos().WorldPosition();
  tween::Path(*coin, PathOf(start, target), 1, tween::PathShape::kCatmullRom).WithEase(Ease::kInQuad);
  tween::Scale(*coin, kSwellScale, .4f).WithDelay(.7f);
  co_await Seconds(1);
  tween::Scale(*coin, 0, kShrinkSeconds);
  // The delay equals the shrink time, so the coin is gone just as it reaches nothing.
  coin->Destroy(kShrinkSeconds);
  toppanelthis->RefreshAnim(1);
  if (last) coinAnim = false;
  AudioManage::Play3DME("ui_coin_reward");
}

// Shared by stars and keys: the flyer steps aside, waits its turn, then curves to the target and
// shrinks away. The wait grows with k, so flyer 0 lands after 1 second and flyer 2 after 1.4, and
// the last one launched is the last to arrive. Callers await this before they touch a counter.
Sequence LevelSceneUI::FlyToCounter(Ref<Object> flyer, Ref<Object> target, int k, float spread) {
  const Vec2 start = flyer->LocalPosition();
  tween::MoveLocal(*flyer, {start.x + LooksRandom().Float(-spread, spread), start.y}, .2f);
  co_await Seconds(.2f + .2f * static_cast<float>(k));
  // The target's place is read after the wait, so the flight aims at where the counter is by then.
  const Vec2 end = target->WorldPosition();
  tween::Path(*flyer, PathOf(flyer->WorldPosition(), end), .8f, tween::PathShape::kCatmullRom)
      .WithEase(Ease::kInQuad);
  tween::Scale(*flyer, kSwellScale, .4f).WithDelay(.6f);
  co_await Seconds(.8f);
  tween::Scale(*flyer, 0, kShrinkSeconds);
  flyer->Destroy(kShrinkSeconds);
}

Sequence LevelSceneUI::FlyStar(Ref<Object> star, int k, bool last, int lastStar) {
  AudioManage::Play3DME("ui_star_" + std::to_string(k + 1));
  co_await FlyToCounter(star, starTarget, k, kStarSpread);
  // The counter moves only now that the star has landed, and the stored total is read at that
  // moment as the upper limit.
  if (chests.refresh_stars)
    chests.refresh_stars(CountedUpTo(lastStar, k, UserData::DB_QelStarBoxCount.Get()));
  if (last) starAnim = false;
  AudioManage::Play3DME("ui_card_end");
}

Sequence LevelSceneUI::FlyKey(Ref<Object> key, int k, bool last, int lastKey) {
  AudioManage::Play3DME("ui_key_out");
  co_await FlyToCounter(key, keyTarget, k, kKeySpread);
  if (chests.refresh_keys) chests.refresh_keys(CountedUpTo(lastKey, k, UserData::DB_QelKeyBoxCount.Get()));
  // Lowered after the counter is refreshed, so AnimEnd looks at the chests only once the last key
  // has been shown.
  if (last) keyAnim = false;
  AudioManage::PlayME("ui_key_fly");
}

void LevelSceneUI::FlyProp(const RewardControl& bundle) {
  Object& flyer = CopyOf(*propObj).SetActive(true);
  const std::vector<Object*> models = propObj->children();
  // The children of propObj set how many items can be seen: with three places, two rewards hide
  // the third, and a fourth reward would not be drawn.
  for (int k = 0; k < std::ssize(models); ++k) {
    Object& child = flyer.AddChild("item");
    child.SetSize(models[k]->Size()).SetLocalPosition(models[k]->LocalPosition());
    const bool shown = k < std::ssize(bundle.ltype);
    child.SetActive(shown);
    if (shown) child.Add<Sprite>(MyImages::GetRewardSprite(bundle.ltype[k])).SetFit(Sprite::Fit::kStretch);
  }
  tween::MoveWorld(flyer, levelBtAnim->WorldPosition(), .8f).WithEase(Ease::kInBack);
  // The copy stays behind, too small to see.
  tween::Scale(flyer, 0, .8f).WithEase(Ease::kInCubic).OnComplete({this, [this] {
                                                                     RefreshCoinStar(false, {});
                                                                   }});
}

void LevelSceneUI::FlySkillReward(int rewardType, int count) {
  StartSequence(SkillRewards(rewardType, count));
}

Sequence LevelSceneUI::SkillRewards(int rewardType, int count) {
  // Types 1 to 9 fly one picture per unit, .6 seconds apart, so a count of 3 makes three flights.
  // Other types make a single flight whatever the count.
  const int flights = rewardType <= 0 || rewardType > kLastBoosterReward ? 1 : count;
  for (int flight = 0; flight < flights; ++flight) {
    AudioManage::Play2DME("ui_sign7");
    RewardControl bundle;
    bundle.Add(rewardType, 1);
    FlyProp(bundle);
    if (flights > 1) co_await Seconds(.6f);
  }
}

// Chooses what follows the flights, one thing per call. An open play panel ends the matter;
// otherwise a full star chest comes before a full level chest, and the play panel opens only when
// neither is full. isAnimIng is cleared first, since several paths return early.
void LevelSceneUI::AnimEnd() {
  isAnimIng = false;
  if (MyUiManager::GetUI(panel::kPlay) && MyUiManager::GetUI(panel::kPlay)->isOpenIng()) return;
  if (chests.star_chest_full && chests.star_chest_full()) {
    return GuideTo(*starTarget, chests.light_star_chest, UserData::DB_QelStarBoxGuide);
  }
  if (chests.level_chest_full && chests.level_chest_full()) {
    return GuideTo(*levelChest, chests.light_level_chest, UserData::DB_QelLevelBoxGuide);
  }
  OpenPlayUI();
}

void LevelSceneUI::GuideTo(Object& chest, const Callback<>& light, const UserData::Value<bool>& guide_seen) {
  if (guide_seen.Get()) {
    // Stops a shake still running, so that two tweens do not pull at the chest's scale together.
    tween::Kill(chest);
    tween::Scale(chest, 1, .3f).WithEase(Ease::kOutElastic);
    chest.SetScale(kShakeScale);
    return;
  }
  mask->SetActive(true);
  if (light) light();
  // Stored as soon as the guide is shown, so the next time this chest is full it only shakes.
  guide_seen.Set(true);
  fingerObj->SetActive(true).SetWorldPosition(chest.WorldPosition());
  OpenMask();
}

// Covers only the top bar and the flag; GuideTo has already shown the mask and the finger.
// CloseMask undoes all four.
void LevelSceneUI::OpenMask() {
  toppanelthis->HideTop();
  isMaskIng = true;
}

void LevelSceneUI::CloseMask() {
  toppanelthis->ShowTop();
  fingerObj->SetActive(false);
  isMaskIng = false;
  mask->SetActive(false);
}

void LevelSceneUI::OpenPlayUI() {
  isOpenPlayUI = false;
  // While a loading overlay exists a scene change is under way, and the panel is left closed.
  if (!LoadingObj::instance) MyUiManager::OpenUI(panel::kPlay);
}

}  // namespace tilva
