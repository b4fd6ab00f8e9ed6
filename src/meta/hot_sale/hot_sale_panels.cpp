/*
 * Builds the windows of the hot sales and decides what follows when they close. HotSaleWindow
 * makes the shared view from the product key of its number and starts the payment; the classes
 * derived from it add logging, a countdown and a Close of their own. Each Close goes through
 * CloseOverLevel, whose answer tells whether another panel or scene is due.
 */
#include "meta/hot_sale/hot_sale_panels.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/store/product_cards.h"
#include "foundation/store/store_seams.h"
#include "foundation/util/ulti.h"
#include "meta/store/pay_manager.h"

namespace tilva {

std::string HotSaleTimeLeft() {
  const int64_t left = UserData::DB_HotPackLastTime.Get() - Ulti::GetCurrentSecond();
  // 3725 seconds give "1:02:05". From 0 down the text is empty, which callers read as the end of
  // the sale.
  return left > 0 ? fmt::format("{}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60) : "";
}

void HotSaleWindow::BuildView() {
  const std::string key = ProductKey();
  const std::string name = DataShopProduct::Instance().GetKeyAndType(key, DataShopProductType::name);
  const kit::Dialog dialog(*this, Text(name), {920, 1200});
  dialog.CloseButton();

  const auto scene = dialog.Picture(fmt::format("shop/sale_{}", number_)).At(0, 266);
  scene.Picture("ui/ribbon", {640, 150}).At(0, -236).Label(Text("Special offer"), 54, 440).At(0, 16);
  timetext = scene.Counter("icons/clock").At(-216, 170).Hidden();

  kit::ItemGrid(dialog.Well({790, 250}).At(0, -180), DataProductS::Instance().GetList(key), 5, 126);
  kit::StoreButton(dialog, "buy", key, {this, &HotSaleWindow::Click}).At(0, -440);
}

void HotSaleWindow::Click() {
  AudioManage::Bt();
  PayManager::Pay(ProductKey());
}

bool HotSaleWindow::CloseOverLevel() {
  // Asked before closing, so that a second call on a window already on its way out returns false
  // and opens nothing more.
  const bool was_shown = TakesInput();
  MyUIBase::Close();
  // Over a level of either board, given up, the lose panel follows.
  return was_shown && (IsSceneLoaded(SceneType::tilvamatch3) || LegacyLevelScreen::current);
}

void HotGiftPane::Close() {
  LogDebug("close hot{}", number());
  if (CloseOverLevel()) MyUiManager::OpenUI(panel::kLose);
}

void HotGift1Pane::Click() {
  HotSaleWindow::Click();
  tlivamatchAPI::clog(ProductKey(), "CLick2");
}

void HotGift2Pane::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  tlivamatchAPI::clog(ProductKey(), "show");
}

void HotGift2Pane::ClickBuy() {
  tlivamatchAPI::clog(ProductKey(), "CLick2");
  HotSaleWindow::Click();
}

void BuyHotSalePanel::Close() {
  constexpr int kLastLevelWithoutMap = 2;
  if (!CloseOverLevel()) return;
  // The map follows only from level 3 on and with `inmap` set; at levels 1 and 2 it is the play
  // panel.
  if (PayManager::inmap && UserData::DB_SelectLevel.Get() > kLastLevelWithoutMap) {
    Transition::LoadLevel(SceneType::HomeMap);
  } else {
    MyUiManager::OpenUI(panel::kPlay);
  }
}

Sequence BuyHotSalePanel::CountDown() {
  while (true) {
    timetext->SetText(HotSaleTimeLeft());
    // The plate follows the text, so it hides when the time is up and would show again with a new
    // sale.
    timetext->object().parent()->SetActive(!timetext->text().empty());
    co_await Seconds(1);
  }
}

}  // namespace tilva
