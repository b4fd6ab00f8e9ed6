#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "home/pages/side_page.h"

namespace tilva {

class ScrollView;

/// The page that sells bundles and coins, or shows video offers where nothing may cost money.
class ShopPage final : public SidePage {
 public:
  static inline Ref<ShopPage> shopPage;

  ShopPage();

  /// Takes the first-purchase bundle off the page once it is bought; the other cards move up.
  void UpdateBox1();
  /// Shows the offers that are hidden at first.
  void MoreButton();

  /// Begins the purchase of a product, by its key.
  Callback<void(const std::string&)> pay;
  Ref<ScrollView> scroll;
  /// The two lists, of which one is shown. That of the video offers is filled by the meta game.
  Ref<Object> buy;
  Ref<Object> ad;

 private:
  void OnCreate() override;
  void OnStart() override;

  void AddCards();

  std::vector<Ref<Object>> cards;
  std::vector<Ref<Object>> allItem;
  Ref<Object> more_;
};

}  // namespace tilva
