#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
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
  void OnLateUpdate() override;

  void AddCards();
  void FillRoom();
  /// Of the list as it is laid out now.
  float ListHeight();

  std::vector<Ref<Object>> cards;
  std::vector<Ref<Object>> allItem;
  Ref<Object> more_;
  /// The offers behind "More offers" that the screen has room for.
  std::vector<Ref<Object>> shown_for_room_;
  /// The body's height and the number of cards shown at the last filling.
  Vec2 fitted_{};
};

}  // namespace tilva
