/*
 * Builds the shop's product cards from a fixed list of looks and the product tables. A key is
 * looked up in the list, and whether its look names a card decides between a coin row and a bundle
 * card, which has its contents above and a name band below. Both end in a store button, whose
 * label is kept at the store's price by a component that asks again while only the SKU is known.
 * The item grid and amount texts that fill the cards can also be used by other screens.
 */
#include "foundation/store/product_cards.h"

#include <algorithm>
#include <utility>

#include "engine/core/errors.h"
#include "engine/ui/layout.h"
#include "foundation/bridge/bridge.h"
#include "foundation/rewards/grants.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/text/durations.h"
#include "foundation/text/text.h"

namespace tilva::kit {
namespace {

// The views point at string literals, which last for the whole run, so `ProductPicture` can hand
// one out.
struct ProductLook {
  std::string_view key;
  std::string_view picture;
  /// A coin pack has none.
  std::string_view card = {};
  std::string_view badge = {};
};

// Each key also needs a row in `DataShopProduct`, whose strict lookups throw for an unknown key. A
// key without rows in `DataProductS` only leaves its card without items.
constexpr ProductLook kLooks[] = {
    {"Shop_box1", "shop/bundle_1", "shop/card_orange", "Only once"},
    {"Shop_box2", "shop/bundle_2", "shop/card_blue"},
    {"Shop_box3", "shop/bundle_3", "shop/card_blue", "Popular"},
    {"Shop_box4", "shop/bundle_4", "shop/card_blue"},
    {"Shop_box5", "shop/bundle_5", "shop/card_purple"},
    {"Shop_box6", "shop/bundle_6", "shop/card_purple", "Best value"},
    {"Shop_Gold1", "icons/coins_1"},
    {"Shop_Gold2", "icons/coins_2"},
    {"Shop_Gold3", "icons/coins_3"},
    {"Shop_Gold4", "icons/coins_4"},
    {"Shop_Gold5", "icons/coins_5"},
};

/// The cream band at the foot of a bundle's card.
constexpr float kBandHeight = 154;
constexpr Vec2 kPriceSize{300, 122};

/// Keeps a label at the store's price of a product.
class StorePrice final : public Component {
 public:
  StorePrice(Label& label, std::string_view product_key)
      : label_(label),
        sku_(DataShopProduct::Instance().GetKeyAndType(product_key, DataShopProductType::GooglePay)) {}

 private:
  void OnEnable() override { Show(); }
  /// The SKU stands in for a price that the store has yet to send.
  void OnUpdate() override {
    // Once the label differs from the SKU the store is no longer asked each update; enabling the
    // component again reads the price anew.
    if (label_->text() == sku_) Show();
  }
  void Show() { label_->SetText(tlivamatchAPI::GetPayPrice(sku_)); }

  Ref<Label> label_;
  std::string sku_;
};

Widget<Sprite> CoinCard(const Box& parent, const ProductLook& look, Callback<> buy) {
  const auto card = parent.Row(kCoinCardSize);
  card.Icon(look.picture, 180).At(-380, 6);
  // A product that the table leaves empty still shows its card, and grants nothing.
  const std::vector<ProDuctS> items = DataProductS::Instance().GetList(look.key);
  card.Heading(items.empty() ? "" : ItemAmount(items.front()), 80, 380).At(-70, 4);
  StoreButton(card, look.key, look.key, std::move(buy), kPriceSize).At(anchor::kRight, -180, 0);
  return card;
}

/// The picture of a bundle and what it holds. Where there is room its coins stand under the picture.
void AddContents(const Box& shelf, const ProductLook& look) {
  const float height = shelf.object().Size().y;
  // A full card of 480 leaves 480 - 154 = 326 for the shelf, which is roomy; a card of 400 leaves
  // 246, which is not.
  const bool roomy = height > 250;
  std::vector<ProDuctS> items = DataProductS::Instance().GetList(look.key);
  const auto picture =
      shelf.Picture(look.picture, Vec2{1.2f, 1} * (roomy ? 290.f : 170.f)).At(-315, roomy ? 10 : -2);
  const auto coins = std::ranges::find(items, item::kCoins, &ProDuctS::ID);
  if (roomy && coins != items.end()) {
    picture.Counter("icons/coin", ItemAmount(*coins), 260).At(14, -128).Scaled(1.08f);
    // The coins already stand under the picture, so the grid must not repeat them. Erasing comes
    // last because `coins` points into `items`.
    items.erase(coins);
  }
  const auto tray = shelf.Picture("ui/rounded", {610, height - 36}).At(170, -4);
  tray->SetColor(kWhite.WithAlpha(0.28f));
  ItemGrid(tray, items, roomy ? 4 : 5, roomy ? 116 : 100);
}

Widget<Sprite> BundleCard(const Box& parent, const ProductLook& look, Callback<> buy, float height) {
  const Vec2 size{kBundleCardSize.x, height > 0 ? height : kBundleCardSize.y};
  const auto card = parent.Picture(look.card, size);
  // Raising the shelf by half the band's height fills the space above the band: at 480 it reaches
  // from -86 to 240 about the card's middle.
  AddContents(card.Group("shelf", {size.x, size.y - kBandHeight}).At(0, kBandHeight / 2), look);

  const auto band = card.Group("band", {size.x, kBandHeight}).At(anchor::kBottom, 0, kBandHeight / 2 + 6);
  TextStyle name_style = Brown(56);
  name_style.align = TextAlign::kLeft;
  const std::string name = DataShopProduct::Instance().GetKeyAndType(look.key, DataShopProductType::name);
  // Beside a badge the name ends at 46 + 370 = 416 from the left, just short of the badge's edge
  // at 500 + 40 - 110 = 430. Without one it may run to 636, before the price button at 670.
  const float name_width = look.badge.empty() ? 590 : 370;
  band.Styled(Text(name), name_style, {name_width, 0}).At(anchor::kLeft, 46 + name_width / 2, 0);
  if (!look.badge.empty()) {
    const auto badge = band.Picture("ui/rounded", {220, 72}).At(40, 0).Turned(4);
    badge->SetColor(Color::Hex(0xe8363c));
    badge.Styled(Text(look.badge), {.size = 36}, {190, 0});
  }
  StoreButton(band, look.key, look.key, std::move(buy), kPriceSize).At(anchor::kRight, -180, -4);
  return card;
}

}  // namespace

Widget<Sprite> ProductCard(const Box& parent, std::string_view product_key, Callback<> buy, float height) {
  const auto* look = std::ranges::find(kLooks, product_key, &ProductLook::key);
  // An unknown key is an error here, while `ProductPicture` answers it with the gift.
  if (look == std::end(kLooks)) Fail("the shop has no card for {}", product_key);
  return look->card.empty() ? CoinCard(parent, *look, std::move(buy))
                            : BundleCard(parent, *look, std::move(buy), height);
}

std::string_view ProductPicture(std::string_view product_key) {
  const auto* look = std::ranges::find(kLooks, product_key, &ProductLook::key);
  return look == std::end(kLooks) ? "icons/gift" : look->picture;
}

Widget<ButtonAnimation> StoreButton(const Box& parent, std::string_view name, std::string_view product_key,
                                    Callback<> buy, Vec2 size) {
  const auto button = parent.Button(name, "", std::move(buy), Tone::kGreen, size);
  // The button is made with an empty label, which `StorePrice` fills when it is enabled.
  button.object().Add<StorePrice>(button.label(), product_key);
  return button;
}

Widget<Object> ItemGrid(const Box& parent, std::span<const ProDuctS> items, int columns, float side) {
  const auto grid = parent.Group("items").At(0, side * 0.06f);
  for (const ProDuctS& item : items) {
    const auto icon = grid.Icon(newImagereward::GetRewardSprite(item.ID), side);
    icon.Label(ItemAmount(item), side * 0.38f, side * 1.16f).At(0, -side * 0.46f);
  }
  // A cell is 1.2 sides wide, so a bundle's rows fit its tray of 610: 4 × 139.2 = 556.8 when
  // roomy, 5 × 120 = 600 when not.
  const GridOptions options{
      .columns = columns, .cell = Vec2{side * 1.2f}, .align = anchor::kCentre, .centres_rows = true};
  grid->Add<GridLayout>(options).Arrange();
  return grid;
}

std::string ItemAmount(const ProDuctS& item) {
  if (item.ID == item::kCoins) return std::to_string(item.Count);
  // Double rewards are tested by themselves, so their count is read as minutes whatever
  // `getpidfortime` answers.
  if (!Ulti::getpidfortime(item.ID) && item.ID != item::kDoubleRewards) return fmt::format("×{}", item.Count);
  // Hours are used only when they come out whole: 120 gives 2 hours, but 90 stays 90 minutes.
  return item.Count % 60 == 0 ? HoursText(item.Count / 60) : MinutesText(item.Count);
}

}  // namespace tilva::kit
