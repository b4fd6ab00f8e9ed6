// A purchase's way out to the store and back.

#include "engine/core/errors.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/bridge/bridge.h"
#include "foundation/bridge/bridge_listener.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/tables/tables.h"
#include "foundation/util/encoding.h"
#include "foundation/util/strings.h"

namespace tilva {
namespace {

// Counted in characters over the whole entry, with its "#": "a#$1" has four and is skipped.
constexpr size_t kLongestSkippedEntry = 4;
constexpr std::string_view kNoPrice = "$-";

// The store's answer brings only the product key, so the place where the purchase began is
// remembered here. A success that arrives before any `Pay` counts as begun in the shop.
bool& started_in_shop = GameStatic(true);

std::string PriceKey(std::string_view sku) { return "tilva" + std::string(sku); }

}  // namespace

void tlivamatchAPI::Pay(const std::string& product_key, bool from_shop) {
  if (isapk) return;
  started_in_shop = from_shop;
  const std::string sku =
      DataShopProduct::Instance().GetKeyAndType(product_key, DataShopProductType::GooglePay);
  clog("click_pay", product_key);
  Call("tilvagooglepay", {product_key, sku});
}

void tlivamatchAPI::readPay() { CallUnlessApk("tilvazhunbeipay"); }

// The payment is written to the store before any screen is touched, so trouble while showing it
// cannot lose the record.
void tlivamatchAPI::tilvapaysuccess(const std::string& product_key) {
  clog("payok", product_key);
  services().store.SetInt("tilvapayokstate", 1);
  services().store.SetInt("tilvapayok" + product_key, 1);
  // Whatever goes wrong on a screen, the player has paid.
  Guarded("refreshing the shops", purchase_recorded);
  buyshopok(product_key, started_in_shop);
}

// The screen work is guarded by itself, and `ResultPay` stands outside it, so that the result is
// passed on even when a panel fails. The bought items are shown only for a purchase from the shop
// and outside a level.
void tlivamatchAPI::buyshopok(const std::string& product_key, bool from_shop) {
  BridgeListener& listener = *BridgeListener::current;
  Guarded("showing a purchase", [&] {
    for (const char* name : {panel::kRewardsReceived, panel::kCoinShop}) {
      if (MyUIBase* shown = MyUiManager::GetUI(name)) MyUiManager::CloseUI(*shown);
    }
    if (from_shop && !listener.IsInLevel()) listener.ShowBoughtItems(product_key);
  });
  listener.ResultPay(product_key);
}

// Without a stored price the caller gets the sku itself.
std::string tlivamatchAPI::GetPayPrice(std::string_view sku) {
  return services().store.GetString(PriceKey(sku), sku);
}

// Takes "sku#price" entries parted by "|". From "gem1#$0.99|gem2#$-|x#1" only the first is kept,
// as "$0.99" under "tilvagem1": the second has no price and the third is too short. A skipped
// entry leaves an earlier price standing.
void tlivamatchAPI::googletextpritilva(const std::string& price_list) {
  for (std::string_view entry : Split(price_list, "|")) {
    const auto halves = Split(entry, "#");
    const bool is_short = FirstCharacters(entry, kLongestSkippedEntry) == entry;
    if (is_short || halves.size() < 2 || halves[1] == kNoPrice) continue;
    services().store.SetString(PriceKey(halves[0]), halves[1]);
  }
  clog(price_list.empty() ? "tilvajiageno" : "tilvajiageok", ReplaceAll(price_list, "|", ","));
}

}  // namespace tilva
