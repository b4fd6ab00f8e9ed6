#include "app/fish_tank_scene.h"

#include "engine/core/object.h"
#include "home/home_scene.h"
#include "home/pages/main_page.h"
#include "home/pages/shop_page.h"
#include "meta/free_rewards/video_offer.h"
#include "meta/hot_sale/hot_sale_icon.h"
#include "meta/lives/heart.h"
#include "meta/rewards/reward_overlay.h"
#include "meta/store/pay_manager.h"

namespace tilva {
namespace {

void JoinStore(const HomePlaces& home) {
  home.shop.pay = [](const std::string& product_key) { PayManager::Pay(product_key, true); };
  BuildVideoOffers(*home.shop.ad);
  HotIcon::BuildBoth(*home.main.hot_sale);
}

}  // namespace

void BuildFishTankScene(Object& root) {
  const HomePlaces home = BuildHome(root);
  home.main.lives->Add<Heart>();
  JoinStore(home);
  root.AddChild("RewardManager").Add<RewardManager>();
}

}  // namespace tilva
