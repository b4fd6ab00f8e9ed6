/*
 * Builds the shop's scrolling page from a table of offers and keeps the purchase list fitted to
 * the height of the screen. The constructor makes one card for each offer; after that, cards are
 * only switched on and off. OnLateUpdate compares the body's height and the number of active
 * children with what FillRoom last recorded, so a resize, a tap on the button or a recorded
 * purchase leads to a new fitting.
 */
#include "home/pages/shop_page.h"

#include <algorithm>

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
// The page keeps this order, so an offer that comes out of hiding appears among the others.
// UpdateBox1 takes the first entry for the first-purchase bundle, which must therefore stay in
// front.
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
    // `pay` is read at the tap, so it can be set after the constructor has made the cards.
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

void ShopPage::OnLateUpdate() {
  const auto shown = static_cast<float>(std::ranges::count_if(buy->children(), &Object::IsActive));
  if (Vec2{body->Size().y, shown} != fitted_) FillRoom();
}

// A tall screen shows, of the offers behind "More offers", those that fit on it whole, in their order.
void ShopPage::FillRoom() {
  if (more_->IsActive()) {
    // Each fitting starts without the cards of the last one, so a body that has become lower loses
    // those that no longer fit.
    for (Object* card : shown_for_room_) card->SetActive(false);
    shown_for_room_.clear();
    const float room = body->Size().y;
    for (Object* card : allItem) {
      card->SetActive(true);
      if (ListHeight() > room) {
        card->SetActive(false);
      } else {
        shown_for_room_.push_back(card);
      }
    }
    if (shown_for_room_.size() == allItem.size()) more_->SetActive(false);
    // The last change may have hidden a card or the button after the stacks were measured, so they
    // are arranged once more.
    ListHeight();
  }
  // Recorded after the cards have been switched; an earlier count would differ in the next frame
  // and start the fitting again.
  fitted_ = {body->Size().y, static_cast<float>(std::ranges::count_if(buy->children(), &Object::IsActive))};
}

float ShopPage::ListHeight() {
  // The column comes first, since the content's height is made up from that of the column.
  buy->Get<StackLayout>()->Arrange();
  scroll->content().Get<StackLayout>()->Arrange();
  return scroll->content().Size().y;
}

}  // namespace tilva
