#include "home/pages/shop_page.h"

#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/bridge/bridge.h"
#include "foundation/player/configuration.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/store/product_cards.h"
#include "foundation/text/text.h"

namespace tilva {
namespace {

struct Offer {
  const char* key;
  bool behind_more = false;
};
constexpr Offer kOffers[] = {
    {"Shop_box1"},        {"Shop_box2"},        {"Shop_box3", true},  {"Shop_box4", true},
    {"Shop_box5", true},  {"Shop_box6", true},  {"Shop_Gold1"},       {"Shop_Gold2"},
    {"Shop_Gold3", true}, {"Shop_Gold4", true}, {"Shop_Gold5", true},
};

constexpr float kCardPitch = 500;
constexpr float kCardGap = kCardPitch - kit::kBundleCardSize.y;

Object& AddColumn(Object& parent, std::string_view name) {
  Object& column = parent.AddChild(name).SetSize({kit::kBundleCardSize.x, 0});
  column.Add<StackLayout>(StackOptions{.spacing = kCardGap, .align = anchor::kTop, .fits = true});
  return column;
}

}  // namespace

ShopPage::ShopPage() : SidePage(Text("Shop")) {
  scroll = body->Add<ScrollView>();
  scroll->content().Add<StackLayout>(StackOptions{.padding = {0, 36}, .align = anchor::kTop, .fits = true});
  buy = AddColumn(scroll->content(), "buy");
  ad = AddColumn(scroll->content(), "ad");
  AddCards();
}

void ShopPage::AddCards() {
  const kit::Box list(*buy);
  for (const Offer& offer : kOffers) {
    cards.push_back(kit::ProductCard(list, offer.key, {this, [this, offer] { pay(offer.key); }}));
    cards.back()->SetActive(!offer.behind_more);
    if (offer.behind_more) allItem.push_back(cards.back());
  }
  more_ =
      list.Button("more", Text("More offers"), {this, &ShopPage::MoreButton}, kit::Tone::kOrange, {620, 140});
}

void ShopPage::OnCreate() {
  shopPage = this;
  tlivamatchAPI::purchase_recorded.Connect(this, &ShopPage::UpdateBox1);
}

void ShopPage::OnStart() {
  UpdateBox1();
  buy->SetActive(Configuration::buy);
  ad->SetActive(!Configuration::buy);
}

void ShopPage::UpdateBox1() {
  if (services().store.GetInt("tilvapayokShop_box1") == 1) cards.front()->SetActive(false);
}

void ShopPage::MoreButton() {
  AudioManage::Bt();
  for (Object* card : allItem) card->SetActive(true);
  more_->SetActive(false);
}

}  // namespace tilva
