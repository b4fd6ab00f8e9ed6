/*
 * Sells fish for fish coins in two steps: a row of the page opens the confirming panel, and that
 * panel checks the balance and buys. The row hands over picture, price and row number as panel
 * arguments, and the panel keeps the last two until the player taps. After a purchase the panel
 * reaches the page through `BuyFishPanel::action` to change the hub's tab and refresh the balance.
 * The balance itself lives in `UserData`, which both read afresh.
 */
#include "home/fish_shop/fish_coin_shop.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/text.h"
#include "home/hub/hub.h"

namespace tilva {
namespace {

struct Offer {
  int fish_coins;
  int open_level;
};
// The position in this table is also the fish's number for its icon and its stored count, so a row
// put in the middle would renumber those after it.
constexpr Offer kOffers[] = {{800, 0},    {1000, 21},   {1300, 51},   {2000, 201},
                             {3000, 301}, {4000, 401},  {5000, 501},  {5000, 601},
                             {8000, 701}, {10000, 801}, {12000, 901}, {14000, 1001}};

constexpr Vec2 kRowSize{940, 200};
constexpr Color kSilhouette = Color::Hex(0x123a7a, .6f);

// The hub's tabs.
constexpr int kTabAfterClosing = 1;
constexpr int kTabAfterBuying = 2;

Object& AddWarning(const kit::Box& parent) {
  const auto plate = parent.Picture("ui/plate", {800, 120}).Hidden();
  plate.Label(Text("Not enough fish coins"));
  return plate.object();
}

/// It pops up, rises and shrinks away.
void PlayWarning(Object& warning) {
  constexpr float kRiseSeconds = 1.5f;
  // Ends a warning still under way, so that a quick second tap starts anew instead of mixing with
  // the old movement.
  tween::Kill(warning);
  warning.SetActive(true).SetScale(0).At(0, 0);
  tween::Scale(warning, 1, .3f);
  tween::MoveAnchored(warning, {0, 100}, kRiseSeconds);
  // The shrinking begins when the rise ends, so the whole takes 1.7 seconds. The object then stays
  // active at scale 0.
  tween::Scale(warning, 0, .2f).WithDelay(kRiseSeconds);
}

}  // namespace

FishBuyItem::FishBuyItem(int i, int coinCount, int open_level) : i(i), coinCount(coinCount) {
  // Decided once, while the row is built. A level equal to `open_level` is enough. The label adds
  // `PassLevelOld1` to the number, the test does not: with 5 there, the row for 21 reads 26.
  const bool is_open = UserData::DB_PassLevel.Get() >= open_level;
  const auto row = kit::Box(object().SetSize(kRowSize)).Row(kRowSize);
  row.Icon(newImagereward::GetFishIcon(i), 180).At(-350, 0)->SetColor(is_open ? kWhite : kSilhouette);
  // The word comes before the number, as on the play button: the texts of "Level" are written to lead it, and
  // a number glued before them would read "21Level".
  row.Heading(Text("Level") + std::to_string(open_level + UserData::PassLevelOld1.Get()), 46, 320).At(-70, 0);
  row.Icon("ui/lock", 120).At(290, 0).object().SetActive(!is_open);
  // The button and the lock share one place, and `is_open` shows exactly one of them.
  const auto button = row.Button("buy", "icons/fish_coin", std::to_string(coinCount),
                                 {this, &FishBuyItem::Click}, kit::Tone::kGreen, {310, 124});
  button.At(290, 0).object().SetActive(is_open);
}

void FishBuyItem::Click() {
  AudioManage::Bt();
  // `BuyFishWarnPanel::Show` reads these by position: picture, price, row.
  MyUiManager::OpenUI<BuyFishWarnPanel>({std::string(newImagereward::GetFishIcon(i).name()), coinCount, i});
}

BuyFishPanel::BuyFishPanel() {
  const kit::Box page(object());
  fishCountText = page.Counter("icons/fish_coin").At(0, 700);
  const auto list = page.List("fish", {kRowSize.x + 40, 1300}).At(0, -20);
  for (int row = 0; row < std::ssize(kOffers); ++row) {
    yuBuyItems.push_back(
        list->AddChild("row").Add<FishBuyItem>(row, kOffers[row].fish_coins, kOffers[row].open_level));
  }
  warnText = AddWarning(page);
}

void BuyFishPanel::OnStart() {
  // From here on a purchase can find this page.
  action = this;
  shuxin();
}

void BuyFishPanel::shuxin() { fishCountText->SetNumber(UserData::DB_FishCoin.Get()); }

void BuyFishPanel::WarnText() { PlayWarning(*warnText); }

void BuyFishPanel::closemap() { show_hub_tab(kTabAfterClosing); }

void BuyFishPanel::CLickMask1() { AudioManage::Bt(); }

void BuyFishPanel::CLickMask2() {
  // The first row reacts to every such tap; the mask is removed and the guide marked as done only
  // the first time.
  yuBuyItems.front()->Click();
  if (UserData::FishUIGuide.Get()) return;
  if (mask2) mask2->SetActive(false);
  UserData::FishUIGuide.Set(true);
}

void BuyFishWarnPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Fish shop"), {840, 840});
  dialog.CloseButton();
  image = dialog.Icon("home/picture_tile", 420).At(0, 80).Icon({}, 380);
  countText =
      dialog.Button("buy", "icons/fish_coin", "", {this, &BuyFishWarnPanel::ClickBuy}).At(0, -270).label();
  warnText = AddWarning(dialog);
}

void BuyFishWarnPanel::Show(const PanelArgs& args) {
  // A warning from an earlier showing may still be active.
  warnText->SetActive(false);
  MyUIBase::Show(args);
  image->SetPicture(args.String(0));
  count = args.Int(1);
  index = args.Int(2);
  countText->SetNumber(count);
}

void BuyFishWarnPanel::ClickBuy() {
  AudioManage::Bt();
  // A balance equal to the price is enough. The event below is sent in both cases, bought or not.
  UserData::DB_FishCoin.Get() < count ? PlayWarning(*warnText) : Purchase();
  tlivamatchAPI::googleeventone("googleeventtilva");
}

void BuyFishWarnPanel::Purchase() {
  // Coins and fish are stored before the signal, so its listeners read the new values.
  UserData::DB_FishCoin.Add(-count);
  UserData::DB_FishCount(index, 1, true);
  fish_bought();
  if (LevelSceneUI::instance) LevelSceneUI::instance->resweiyubtn();
  Close();
  // The page may be gone by now; the purchase is already complete, and only its refresh is left
  // out.
  if (!BuyFishPanel::action) return;
  BuyFishPanel::action->show_hub_tab(kTabAfterBuying);
  BuyFishPanel::action->shuxin();
}

void BuyFishWarnPanel::Close() {
  MyUIBase::Close();
  // Raised after a purchase too, since `Purchase` closes the panel through this method.
  closed();
}

}  // namespace tilva
