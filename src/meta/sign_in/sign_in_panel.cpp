/*
 * Shows the calendar of daily rewards and gives today's, either at once or after a video. Both
 * ways meet in `Take`, which books the day in the sign-in rules, grants the product named after it
 * through `PayManager::ResultPay`, shows the reward and closes the panel. The video button only
 * asks for the video; `PayManager::VideoCallBack` later calls `AdsSignBtnReward`. `SignList` is
 * filled in calendar order, so day n is found at n - 1.
 */
#include "meta/sign_in/sign_in_panel.h"

#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/tables/tables.h"
#include "foundation/text/text.h"
#include "foundation/util/strings.h"
#include "home/pages/shortcuts.h"
#include "meta/rewards/reward_amount.h"
#include "meta/rewards/rewards_received_panel.h"
#include "meta/sign_in/sign_in_rules.h"
#include "meta/store/pay_manager.h"

namespace tilva {
namespace {

constexpr float kButtonY = -490;
// Centres the two buttons as a pair: the claim button, 400 wide, spans -353 to 47, and the video
// button, 290 wide at 208, spans 63 to 353.
constexpr float kSignButtonXBesideVideo = -153;
constexpr float kPulseTime = .2f;

// Reads one cell of the row "Day1", "Day2" and so on as a list, in the order written. Ids and
// counts are matched by position, so the two columns must list the rewards alike.
std::vector<int> NumbersOf(int day, DataSignType column) {
  const std::string cell = DataSign::Instance().GetKeyAndType(fmt::format("Day{}", day), column);
  std::vector<int> numbers;
  for (const auto& part : Split(cell, ",")) {
    // Empty parts are dropped: "5,7," gives 5 and 7, and an empty cell gives no numbers.
    if (!part.empty()) numbers.push_back(ParseInt<int>(part));
  }
  return numbers;
}

}  // namespace

DayObjInit::DayObjInit(int index) {
  const kit::Box card(object());
  card.Heading(Text("Day *", index + 1), 42, 210).At(0, 100);
  const auto rewards = card.Group("rewards").At(0, -10);
  rewards_ = rewards;
  const std::vector<int> types = NumbersOf(index + 1, DataSignType::RewardId);
  const std::vector<int> counts = NumbersOf(index + 1, DataSignType::RewardCount);
  const int cells = static_cast<int>(types.size());
  several_rewards_ = cells > 1;
  // A count reads as minutes by its reward's type, not by its size, so that 50 coins never show as 50m.
  for (int cell = 0; cell < cells; ++cell) {
    // `at` throws when the table has fewer counts than reward ids; surplus counts are ignored.
    rewards.Item(MyImages::GetRewardSprite(types[cell]), RewardAmountText(types[cell], counts.at(cell)), 150)
        .At(kit::Spread(cell, cells, 220), 0);
  }
  // Shares the middle of the card with the rewards, so `SetTaken` shows just one of the two.
  OKobj = card.Icon("ui/tick", 150).At(0, -12);
}

void DayObjInit::SetTaken(bool taken) {
  rewards_->SetActive(!taken);
  OKobj->SetActive(taken);
}

void DayObjInit::CheckIsSign() {
  SetTaken(true);
  float delay = 0;
  for (const float scale : {1.4f, 1.f, 1.2f, 1.f}) {
    tween::Scale(*OKobj, scale, kPulseTime).WithEase(Ease::kOutSine).WithDelay(delay);
    delay += kPulseTime;
  }
}

void SignDayPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Daily reward"), {900, 1300});
  dialog.CloseButton();
  for (int index = 0; index < sign_in::kDays; ++index) {
    const bool is_last = index + 1 == sign_in::kDays;
    // Three cards to a row: indexes 0 to 2 lie at 380, 3 to 5 at 84, and the last alone at -212.
    // Its width of 780 equals a full row, 2 × 266 + 248.
    const auto card = dialog.Row({is_last ? 780 : 248, 280})
                          .At(is_last ? 0 : kit::Spread(index % 3, 3, 266), 380 - index / 3 * 296.f);
    SignList.emplace_back(card.object().Add<DayObjInit>(index));
  }
  SignButton = dialog.Button("claim", Text("Claim"), {this, &SignDayPanel::ClickSignBtn}, kit::Tone::kGreen,
                             {400, 150});
  SignButtonPanelAds = dialog.VideoButton("double", "×2", {this, &SignDayPanel::ClickAdsSignBtn}, {290, 150})
                           .At(208, kButtonY);
}

// With three days taken, cards 0 to 2 are ticked and card 3 is highlighted as today's. Once today
// is taken no card is highlighted.
void SignDayPanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  const int taken = sign_in::DaysTaken();
  for (int index = 0; index < sign_in::kDays; ++index) {
    SignList[index]->SetTaken(index < taken);
    const bool is_today = index == taken && !UserData::DB_SignOk.Get();
    SignList[index]->object().Get<Sprite>()->SetPicture(is_today ? "ui/row_picked" : "ui/row");
  }
  InitSignBtn();
}

// Once today is taken both buttons are hidden. Otherwise the claim button stands in the middle, or
// moves left when a video is available.
void SignDayPanel::InitSignBtn() {
  const bool open = !UserData::DB_SignOk.Get();
  const bool with_video = open && PayManager::PD_CanShowVideoAd("sign");
  SignButton->SetActive(open).At(with_video ? kSignButtonXBesideVideo : 0, kButtonY);
  SignButtonPanelAds->SetActive(with_video);
}

void SignDayPanel::ClickSignBtn() {
  AudioManage::Bt();
  Take("sigin", false);
}

// Books nothing yet, so the day stays open if the video is not finished.
void SignDayPanel::ClickAdsSignBtn() {
  AudioManage::Bt();
  PayManager::ShowVideoAd(kPlacement);
}

void SignDayPanel::AdsSignBtnReward() { Take("adssigin", true); }

// Day 3 gives the product "sigin3", or "adssigin3" for a video; the prefixes are part of the
// product keys and must keep their spelling.
void SignDayPanel::Take(std::string_view prefix, bool for_video) {
  // Booking comes first: a second click, or a video that ends after the day was claimed, gets no
  // day here and is given nothing.
  const std::optional<int> day = sign_in::TakeToday();
  if (!day) return;
  const std::string product = fmt::format("{}{}", prefix, *day);
  // A day of one reward chimes only when it is taken without a video; the day of several always does.
  if (!for_video || SignList[*day - 1]->HasSeveralRewards()) AudioManage::Play2DME("ui_sign7");
  PayManager::Instance().ResultPay(product);
  MyUiManager::OpenUI<BuySuccessPanel>().SendItemForShopKey(product);
  SignList[*day - 1]->CheckIsSign();
  InitSignBtn();
  Close();
  if (qiandaokongzhi::THIS) qiandaokongzhi::THIS->hide();
}

}  // namespace tilva
