/*
 * Shows cards that each trade a video for a few items and then cool down for about ten minutes.
 * BuildVideoOffers creates the cards, and each refreshes itself about twice a second from a flag
 * and an end time, stored under keys made from its id. A press notes the card in the static
 * `watching` and asks for the video; Reward then grants the items and starts the cool-down. As
 * that state is in the store and not in the card, a card built later with the same id goes on with
 * it.
 */
#include "meta/free_rewards/video_offer.h"

#include <fmt/core.h>

#include <utility>

#include "engine/services/settings_store.h"
#include "engine/time/game_time.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/grants.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/util/ulti.h"
#include "level/load_level.h"
#include "meta/rewards/rewards_received_panel.h"
#include "meta/store/coin_counters.h"
#include "meta/store/pay_manager.h"

namespace tilva {
namespace {

constexpr int kCoolingSeconds = 600;
constexpr float kRefreshTime = 0.5f;
constexpr size_t kMostCells = 3;
constexpr Vec2 kCardSize{1000, 240};
constexpr Vec2 kButtonSize{320, 130};

// The codes are indexes into the table in OfferedBy, so both must keep the same order.
enum Code { kCoins, kHammer, kArrow, kCannon, kShuffle, kPropeller, kRocket, kBomb, kColourBall };

struct Offered {
  int item_id = 0;
  /// Its picture in the rewards-received panel.
  int display_id = 0;
};

Offered OfferedBy(int code) {
  constexpr Offered kByCode[] = {{item::kCoins, 1},   {item::kHammer, 2},   {item::kArrow, 3},
                                 {item::kCannon, 4},  {item::kShuffle, 14}, {item::kPropeller, 10},
                                 {item::kRocket, 12}, {item::kBomb, 11},    {item::kColourBall, 13}};
  // A code outside the table gives ids of 0 instead of reading past its end.
  return code >= 0 && code < std::ssize(kByCode) ? kByCode[code] : Offered{};
}

/// One of an offer's icons.
struct UI_AD_Item {
  static kit::Widget<Sprite> Init(const kit::Box& card, const UI_ADItem::Entry& entry) {
    const std::string amount = entry.code == kCoins ? ""
                               : entry.time > 0     ? "∞"
                                                    : fmt::format("+{}", entry.count);
    return card.Item(newImagereward::GetRewardSprite(OfferedBy(entry.code).item_id), amount);
  }
};

}  // namespace

UI_ADItem::UI_ADItem(int id, std::vector<Entry> items, float offsetTime)
    : id(id), items(std::move(items)), offsetTime(offsetTime) {
  // In this body `items` is the parameter, already moved from; BuildView sees the member, which
  // holds the entries.
  BuildView();
}

void UI_ADItem::BuildView() {
  const kit::Box card(object());
  const auto tray = card.Well({590, 190}).At(-180, 3);
  // A lone coin offer gets a large picture with its count. Other offers get one icon per entry,
  // for up to three entries.
  if (items.size() == 1 && items[0].code == kCoins) {
    tray.Icon("icons/coins_2", 170).At(-130, 0);
    tray.Heading(std::to_string(items[0].count), 84, 280).At(110, 0);
  } else if (items.size() <= kMostCells) {
    for (size_t cell = 0; cell < items.size(); ++cell) {
      UI_AD_Item::Init(tray, items[cell]).At(kit::Spread(cell, items.size(), 180), 10);
    }
  }
  const auto watch =
      card.VideoButton(fmt::format("video{}", id), Text("Free"), {this, &UI_ADItem::Click}, kButtonSize);
  button = &watch.At(310, 0).part();
  onAD = watch.object();
  const auto wait = card.Counter("icons/clock").At(320, 0).Hidden();
  timeText = wait;
  offAD = wait.object();
}

std::string UI_ADItem::FlagKey() const { return fmt::format("tilvaquenbrol_AD_Code_{}", id); }

std::string UI_ADItem::EndKey() const { return fmt::format("tilvaquenbrol_AD_Time_{}", id); }

bool UI_ADItem::IsCooling() const { return UserData::Store().GetInt(FlagKey()) > 0; }

void UI_ADItem::OnUpdate() {
  timer += DeltaTime();
  if (timer < kRefreshTime + offsetTime) return;
  // Restarting from the offset keeps the cards apart: one with offset 0.1 refreshes first after
  // 0.6 seconds and then every 0.5.
  timer = offsetTime;
  UpdateState();
}

void UI_ADItem::UpdateState() {
  SetEnabled(PayManager::PD_CanShowVideoAd(kPlacement));
  if (!IsEnabled()) {
    timeText->SetText("No");
    return ShowReady(false);
  }
  if (IsCooling()) {
    const int64_t now = Ulti::GetCurrentSecond();
    // An end time that cannot be read counts as now, so `left` is 0 and the flag is cleared
    // instead of holding the card shut for good.
    const int64_t left = TryParseInt<int64_t>(UserData::Store().GetString(EndKey())).value_or(now) - now;
    if (left > 0) {
      timeText->SetText(fmt::format("{}:{}", left / 60, left % 60));
    } else {
      UserData::Store().SetInt(FlagKey(), 0);
    }
  }
  // The flag is read again because the branch above may just have cleared it.
  ShowReady(!IsCooling());
}

void UI_ADItem::ShowReady(bool ready) {
  button->SetInteractable(ready);
  onAD->SetActive(ready);
  offAD->SetActive(!ready);
}

void UI_ADItem::Click() {
  if (IsCooling()) return;
  AudioManage::Bt();
  // Set before the video is asked for, so that it already names this card if the result comes
  // during the call.
  watching = this;
  PayManager::ShowVideoAd(kPlacement);
}

void UI_ADItem::Reward() {
  watching = nullptr;
  std::vector<ProDuctS> shown;
  for (const Entry& entry : items) {
    // The grant goes by the item's id, while the panel that shows it has picture ids of its own: a
    // hammer is shown with 2.
    PayManager::SendProductID(OfferedBy(entry.code).item_id, entry.count);
    shown.push_back({OfferedBy(entry.code).display_id, entry.count});
  }
  UserData::Store().SetInt(FlagKey(), 1);
  // One second is taken off so that the refresh right below starts the countdown at 599 seconds,
  // "9:59", and not at "10:0".
  UserData::Store().SetString(EndKey(), std::to_string(Ulti::GetCurrentSecond() + kCoolingSeconds - 1));
  UpdateState();
  RefreshCoinCounters();
  if (!LoadLevel::loadLevel) MyUiManager::OpenUI<BuySuccessPanel>().BuyData2(shown);
}

std::vector<UI_ADItem*> BuildVideoOffers(Object& column) {
  const std::vector<UI_ADItem::Entry> offers[] = {
      {{kCoins, 100}},    {{kHammer, 1}},  {{kRocket, 1}, {kBomb, 1}}, {{kArrow, 1}, {kCannon, 1}},
      {{kColourBall, 1}}, {{kShuffle, 1}},
  };
  constexpr float kStagger = 0.05f;
  std::vector<UI_ADItem*> built;
  for (const auto& items : offers) {
    // The id is the offer's place in the list and part of its stored keys. Reordering the offers
    // would hand a running cool-down to another one.
    const int id = static_cast<int>(built.size());
    built.push_back(&kit::Box(column).Row(kCardSize).object().Add<UI_ADItem>(id, items, id * kStagger));
  }
  return built;
}

}  // namespace tilva
