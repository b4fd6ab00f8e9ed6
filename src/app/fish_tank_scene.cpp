#include "app/fish_tank_scene.h"

#include "engine/core/object.h"
#include "home/counters/gold.h"
#include "home/home_scene.h"
#include "home/pages/main_page.h"
#include "home/pages/shop_page.h"
#include "meta/lives/heart.h"
#include "meta/store/coin_counters.h"
#include "meta/store/pay_manager.h"

namespace tilva {
namespace {

void JoinStore(const HomePlaces& home) {
  home.shop.pay = [](const std::string& product_key) { PayManager::Pay(product_key, true); };
  coin_counters_refreshed.Connect(home.main.coins->Get<Gold>(), &Gold::UpdateGold);
}

}  // namespace

void BuildFishTankScene(Object& root) {
  const HomePlaces home = BuildHome(root);
  home.main.lives->Add<Heart>();
  JoinStore(home);
}

}  // namespace tilva
