/*
 * Builds two scrolling lists under one awning, products for money and offers for videos, and
 * `Configuration::buy` decides at each `Show` which of them is active. A click on a product card
 * passes its key to `PayManager::Pay`. When a purchase is recorded, a signal runs `UpdateBox1`,
 * which hides the first bundle once it is bought and moves the other cards up.
 */
#include "meta/shops/coin_shop_panel.h"

#include "engine/services/settings_store.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/dialog.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/store/product_cards.h"
#include "meta/free_rewards/video_offer.h"
#include "meta/store/coin_counters.h"
#include "meta/store/pay_manager.h"

namespace tilva {
namespace {

// Also contained in `kFirstBundleRoom`, which leaves 320 for the first card itself.
constexpr float kGap = 20;
/// The room of the first bundle, with its gap.
constexpr float kFirstBundleRoom = 340;
/// The awning hangs over the top of the list.
constexpr float kHeadroom = 290;
/// Whoever comes here is short of coins, so the plain packs come first.
constexpr int kOrderAfterFirst[] = {6, 7, 8, 9, 10, 1, 2, 3, 4, 5};

/// A column that hangs from the top of a scroll view's content.
kit::Widget<Object> Column(Object& content, std::string_view name, float top) {
  // The pivot at the top keeps the upper edge in place while the height, 0 at first, follows the
  // cards.
  const auto column = kit::Box(content).Group(name, {kit::kBundleCardSize.x, 0}).At(anchor::kTop, 0, -top);
  column->SetPivot(anchor::kTop).Add<StackLayout>(StackOptions{.spacing = kGap, .fits = true});
  return column;
}

// Sizes the scrolled content to end 40 below `last`, which must be its lowest object and have a
// `Layout`. A column 2000 high that starts at -630 gives 2000 + 630 + 40 = 2670.
void FitContent(ScrollView& view, Object& last) {
  // Has to come first, as the size read below is the result of arranging the cards.
  last.Get<Layout>()->Arrange();
  view.content().SetSize({view.object().Size().x, last.Size().y - last.LocalPosition().y + 2 * kGap});
}

}  // namespace

// `index` counts from 0 in `buyKey`; `at` throws for one beyond the last product.
void BuyGoldPanel_Manager::Buy(int index) {
  AudioManage::Bt();
  PayManager::Pay(buyKey.at(index));
}

// Both lists are built whatever the configuration says, since `Show` only switches between them.
void BuyGoldPanel::BuildView() {
  const kit::Sheet sheet(*this);
  Sprite& wall = sheet.Group("wall")->Add<Sprite>("shop/wall");
  wall.SetFit(Sprite::Fit::kStretch);

  buy = sheet.Group("buy")->Add<ScrollView>();
  BuildProducts(buy->content());
  ad = sheet.Group("ad")->Add<ScrollView>();
  Object& offers = Column(ad->content(), "offers", kHeadroom).object();
  for (UI_ADItem* offer : BuildVideoOffers(offers)) adItems.emplace_back(offer);
  FitContent(*ad, offers);
  offers_ = offers;

  const auto awning = sheet.Picture("shop/awning").At(anchor::kTop, 0, -135);
  awning_ = awning;
  awning.Blocker();
  awning.Picture("ui/title", {400, 156}).At(20, 14).Label(Text("Shop"), 76).At(0, 8);
  coins_ = awning.Counter("icons/coin", "", 260).At(-346, 22);
  awning.PictureButton("close", "ui/close", {this, &BuyGoldPanel::Close}).At(450, 20);

  coin_counters_refreshed.Connect(this, &BuyGoldPanel::ShowCoins);
  tlivamatchAPI::purchase_recorded.Connect(this, &BuyGoldPanel::UpdateBox1);
}

// Leaves the column of other cards at the top and the content unsized; `UpdateBox1` does both and
// so must run before the list is seen.
void BuyGoldPanel::BuildProducts(Object& content) {
  const auto add_card = [](const kit::Box& parent, int index, float height = 0) {
    // The click handler keeps its own copy of `index`, because it runs long after the loop that
    // made the card has ended.
    return kit::ProductCard(
        parent, BuyGoldPanel_Manager::buyKey[index], [index] { BuyGoldPanel_Manager::Buy(index); }, height);
  };
  constexpr float kFirstHeight = kFirstBundleRoom - kGap;
  // The position is that of the card's middle: -290 - 160 = -450 puts its upper edge at -290, just
  // below the headroom.
  box1 = add_card(content, 0, kFirstHeight).At(anchor::kTop, 0, -kHeadroom - kFirstHeight / 2);
  const auto others = Column(content, "nodes", 0);
  for (const int index : kOrderAfterFirst) add_card(others, index);
  nodes = others;
}

void BuyGoldPanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  buy->object().SetActive(Configuration::buy);
  ad->object().SetActive(!Configuration::buy);
  if (!Configuration::buy) {
    for (UI_ADItem* offer : adItems) offer->UpdateState();
  }
  UpdateBox1();
  // Follows `UpdateBox1`, which may change the height of the content that this position is
  // relative to.
  buy->SetNormalisedPosition(anchor::kTopLeft);
  ShowCoins();
  // Its art and texts take more than a frame to make. The wall comes first, and the cards from the top.
  std::vector<Ref<Object>> parts{awning_};
  // The first bundle is added by itself because it hangs directly in the content and is no child
  // of `nodes`.
  if (Configuration::buy) parts.emplace_back(box1);
  for (Object* card : (Configuration::buy ? nodes : offers_)->children()) parts.emplace_back(card);
  RevealInTurn(std::move(parts));
}

// Runs at each `Show` and again on a recorded purchase. The other cards start at -290 - 340 = -630
// below an unsold first bundle, and at -290 once it is hidden. The content is then fitted again,
// or the list would scroll past its end.
void BuyGoldPanel::UpdateBox1() {
  const bool bought = UserData::Store().GetInt("tilvapayokShop_box1") == 1;
  box1->SetActive(!bought);
  nodes->At(0, -kHeadroom - (bought ? 0 : kFirstBundleRoom));
  FitContent(*buy, *nodes);
}

void BuyGoldPanel::ShowCoins() { coins_->SetNumber(UserData::DB_Coin.Get()); }

}  // namespace tilva
