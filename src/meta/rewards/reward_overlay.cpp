/*
 * Plays the show for rewards that are already granted. RewardShow splits a bundle in two: the
 * coins become icons that burst out and fly to a counter, and the rest pop up slot by slot over a
 * darkened screen. These parts run as separate sequences at the same time, so they are matched by
 * their timing constants and not by waiting for each other. One instance is kept, and its slots
 * are reused from one bundle to the next.
 */
#include "meta/rewards/reward_overlay.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/draw/canvas.h"
#include "engine/time/random.h"
#include "engine/ui/layout.h"
#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/store/store_seams.h"
#include "home/counters/gold.h"
#include "meta/shops/booster_shop_panel.h"

namespace tilva {
namespace {

constexpr int kSlots = 6;
constexpr float kSlotSide = 280;
/// Clear of the coins, which burst out in the middle.
constexpr float kSlotsRise = 480;
constexpr float kPopInterval = 0.3f;
constexpr float kDarkTimePerSlot = 0.35f;
constexpr float kDarkenTime = 0.5f;
constexpr float kLightenTime = 0.3f;

// 200 coins throw 20 icons and 509 throw 50, but 510 throw just 10. Fewer than 10 coins throw
// none, though the counters are still refreshed at the end.
constexpr int kCoinsPerIcon = 10;
/// From this many coins on, a few icons stand for them all.
constexpr int kTooManyCoins = 510;
constexpr int kFewIcons = 10;
constexpr int kThrownTogether = 2;
constexpr int kFlownTogether = 5;
constexpr float kCoinInterval = 0.1f;
constexpr float kThrowTime = 0.3f;
constexpr float kFarthestThrow = 200;
// Longer than the throw, so that the last coins have come to rest before the first fly off.
constexpr float kCoinRest = 0.5f;
constexpr float kFlightTime = 0.6f;

bool IsTimed(int reward_type) {
  const auto type = static_cast<RewardType>(reward_type);
  return type >= RewardType::TimeSkill10 && type <= RewardType::TimeSkill12;
}

/// Without a top bar the coins land on the home's counter, not in the middle of the screen.
Vec2 CoinTarget() {
  if (HubDisplay::current) return HubDisplay::current->CoinTarget();
  return Gold::gold ? Gold::gold->coinNode->WorldPosition() : Vec2{};
}

}  // namespace

RewardItem::RewardItem() {
  const auto card = kit::Box(object()).Group("card");
  card.Rays(kSlotSide * 1.3f);
  image = card.Icon({}, 210);
  Text = card.Label("", 72).At(0, -120);
  const auto time = card.Counter("icons/clock", "", 200).At(14, -124);
  timeText = time;
  TimeObj = time.object();
  animator_ = object().Add<Animator>("shop/reward_item");
}

void RewardItem::Clear() {
  Text->object().SetActive(false);
  TimeObj->SetActive(false);
  animator_->Play("RewardItemHide");
}

void RewardItem::Init(int reward_type, int count) {
  animator_->Play("RewardItemShow");
  image->SetPicture(MyImages::GetRewardSprite(reward_type));
  // The plain count and the clock share the foot of the card, so just one of them is shown for a
  // given type.
  Text->object().SetActive(!IsTimed(reward_type));
  Text->SetText(count > 0 ? "+" + std::to_string(count) : "");
  TimeObj->SetActive(IsTimed(reward_type));
  // The count is in minutes: 60 reads "60m" and 120 reads "2h".
  timeText->SetText(count > 60 ? std::to_string(count / 60) + "h" : std::to_string(count) + "m");
}

RewardManager::RewardManager() {
  object().Add<Canvas>(Layer::kOverPanel);
  const kit::Box screen(object());
  mask = screen.Blocker().Hidden();
  mask->Add<Sprite>(Color::Hex(0x04163a, 0.75f));

  const auto slots = screen.Group("slots").At(0, kSlotsRise);
  slots->Add<GridLayout>(GridOptions{
      .columns = 3, .cell = Vec2{kSlotSide + 30}, .align = anchor::kCentre, .centres_rows = true});
  for (int slot = 0; slot < kSlots; ++slot) {
    rewardItems.emplace_back(slots.Group("slot", Vec2{kSlotSide}).Hidden()->Add<RewardItem>());
  }
}

void RewardManager::OnCreate() {
  // A second overlay destroys its own object and leaves `instance` with the first.
  if (instance) return object().Destroy();
  instance = this;
}

void RewardManager::RewardShow(RewardControl& bundle) {
  const auto coins = std::ranges::find(bundle.ltype, static_cast<int>(RewardType::Reward00));
  if (coins != bundle.ltype.end()) {
    // Types and counts are two lists matched by position, so the place of the coins in one gives
    // their count in the other. Both entries must go, or each later type would be paired with the
    // wrong count.
    const auto count = bundle.lnum.begin() + (coins - bundle.ltype.begin());
    StartSequence(BurstCoins(*count < kTooManyCoins ? *count / kCoinsPerIcon : kFewIcons));
    bundle.lnum.erase(count);
    bundle.ltype.erase(coins);
  }
  for (size_t slot = 0; slot < rewardItems.size(); ++slot) {
    rewardItems[slot]->object().SetActive(slot < bundle.ltype.size());
    rewardItems[slot]->Clear();
  }
  if (!bundle.ltype.empty()) {
    // An earlier run still has its lightening ahead of it, which would clear the mask in the
    // middle of this show.
    if (darkening_) darkening_->Stop();
    darkening_ = StartSequence(Darken());
    StartSequence(PopItems(bundle));
  }
  if (LegacyLevelScreen::current) LegacyLevelScreen::current->RefreshPropsSkill();
}

Sequence RewardManager::Darken() {
  // Ends a fade left over from a stopped run, which would otherwise compete with the new one for
  // the alpha.
  tween::Kill(*mask);
  tween::Fade(mask->SetActive(true).SetAlpha(0), 1, kDarkenTime);
  co_await Seconds(kSlots * kDarkTimePerSlot);
  tween::Fade(*mask, 0, kLightenTime);
  co_await Seconds(kLightenTime);
  mask->SetActive(false);
}

// Takes the bundle by value because it goes on after RewardShow has returned, when the caller's
// bundle may be gone. Rewards beyond the six slots are not shown.
Sequence RewardManager::PopItems(RewardControl bundle) {
  for (size_t slot = 0; slot < std::min(rewardItems.size(), bundle.ltype.size()); ++slot) {
    co_await Seconds(kPopInterval);
    rewardItems[slot]->object().SetActive(true);
    rewardItems[slot]->Init(bundle.ltype[slot], bundle.lnum[slot]);
    AudioManage::Play2DME("ui_item_reward");
  }
}

Sequence RewardManager::BurstCoins(int icons) {
  std::vector<Ref<Object>> coins;
  for (int icon = 0; icon < icons; ++icon) {
    // Waits before each new pair but not before the first: ten icons leave in five pairs over 0.4
    // s. The flight home below does the same with groups of five.
    if (icon > 0 && icon % kThrownTogether == 0) co_await Seconds(kCoinInterval);
    coins.emplace_back(ThrowCoin());
  }
  co_await Seconds(kCoinRest);
  for (int icon = 0; icon < icons; ++icon) {
    if (icon > 0 && icon % kFlownTogether == 0) co_await Seconds(kCoinInterval);
    FlyHome(*coins[icon]);
  }
  // Reached as the last group sets off, not as it lands; the flight takes another 0.6 s.
  if (BuySkillPanel::instance) BuySkillPanel::instance->resjb();
  if (HubDisplay::current) HubDisplay::current->RefreshAnim(1);
}

Object& RewardManager::ThrowCoin() {
  Random& random = LooksRandom();
  const Vec2 direction = Normalised({random.Int(-10, 10), random.Int(-10, 10)});
  Object& coin = kit::Box(object()).Icon("icons/coin", 110).object();
  tween::MoveLocal(coin, direction * random.Float(0.1f, kFarthestThrow), kThrowTime);
  AudioManage::Play2DME("ui_coin_out");
  return coin;
}

void RewardManager::FlyHome(Object& coin) {
  tween::MoveWorld(coin, CoinTarget(), kFlightTime).OnComplete({&coin, [&coin] {
                                                                  // Checked again on landing, since the top bar may
                                                                  // have gone during the flight.
                                                                  if (HubDisplay::current)
                                                                    HubDisplay::current
                                                                        ->FlyCoinEndShakeAnim();
                                                                  coin.Destroy();
                                                                  AudioManage::Play2DME("ui_coin_reward");
                                                                }});
}

}  // namespace tilva
