/*
 * Shows the home's buttons for the two hot sales and counts their time down. Whenever one is
 * enabled, its coroutine runs while its sale is open and then hides it; a press opens that sale's
 * window.
 */
#include "meta/hot_sale/hot_sale_icon.h"

#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "home/pages/entry.h"
#include "meta/hot_sale/hot_sale_panels.h"

namespace tilva {

void HotIcon::BuildBoth(Object& slot) {
  for (const int type : {1, 2}) slot.AddChild("HotIcon").Add<HotIcon>(type);
}

HotIcon::HotIcon(int hotType) : hotType(hotType) {
  const std::string icon = "shop/sale_icon_" + std::to_string(hotType);
  text = AddEntry(object(), "hot_sale", icon, "0:00:00", {this, &HotIcon::Click}).label();
}

void HotIcon::Click() {
  if (hotType == 1) {
    MyUiManager::OpenUI<HotGift1Pane>();
  } else {
    MyUiManager::OpenUI<HotGift2Pane>();
  }
}

bool HotIcon::IsOnSale() const {
  return hotType == 1 ? UserData::DB_Hot1_OpenState() : UserData::DB_Hot2_OpenState();
}

Sequence HotIcon::CountDown() {
  while (IsOnSale()) {
    text->SetText(HotSaleTimeLeft());
    co_await Seconds(1);
    if (HotSaleTimeLeft().empty()) UserData::ClearHot();
  }
  // A sale that is not open skips the loop, so its icon hides at once.
  text->SetText("");
  object().SetActive(false);
}

}  // namespace tilva
