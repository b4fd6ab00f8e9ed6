#pragma once

#include <span>
#include <string>
#include <string_view>

#include "foundation/kit/kit.h"
#include "foundation/tables/tables.h"

/// The parts of the kit that show products, filled from the product tables.
namespace tilva::kit {

inline constexpr Vec2 kBundleCardSize{1000, 480};
inline constexpr Vec2 kCoinCardSize{1000, 200};

/// The card of one of the shop's bundles ("Shop_box1" to 6) or coin packs ("Shop_Gold1" to 5). Its price
/// button is named by the key. A bundle of few items can be given a smaller `height`.
Widget<Sprite> ProductCard(const Box& parent, std::string_view product_key, Callback<> buy, float height = 0);

/// The picture of a product's card in the shop, or a gift for a product that the shop does not show.
std::string_view ProductPicture(std::string_view product_key);

/// A green button with the store's price of a product, read afresh whenever it appears.
Widget<ButtonAnimation> StoreButton(const Box& parent, std::string_view name, std::string_view product_key,
                                    Callback<> buy, Vec2 size = kButtonSize);

/// Icons with their amounts, in centred rows of at most `columns`.
Widget<Object> ItemGrid(const Box& parent, std::span<const ProDuctS> items, int columns, float side);

/// "500" of coins, "30m" or "2h" of what is counted in minutes, else "×3".
std::string ItemAmount(const ProDuctS& item);

}  // namespace tilva::kit
