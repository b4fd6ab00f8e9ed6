// What a confirmed purchase does.

#include "effects/booster_bar/booster_bar.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/services/settings_store.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "meta/banks/banks.h"
#include "meta/battle_pass/pass_purchase.h"
#include "meta/battle_pass/pass_rules.h"
#include "meta/hot_sale/hot_sale_panels.h"
#include "meta/offline/offline_panel.h"
#include "meta/store/coin_counters.h"
#include "meta/store/pay_manager.h"
#include "meta/vip/vip.h"

namespace tilva {
namespace {

constexpr std::string_view kPiggyBank = "buypigbk";

template <class Pane>
void CloseHotSale() {
  Pane* pane = MyUiManager::GetUI<Pane>();
  if (pane == nullptr) return;
  pane->Close();
  if (HubDisplay::current) HubDisplay::current->RefreshBox();
}

// Stored even when the panel has gone: the membership was paid for.
void BecomeVip() {
  UserData::Store().SetInt("tilvapayvipfish", 1);
  if (auto* panel = MyUiManager::GetUI<vipPanel>(); panel && panel->isOpenIng()) panel->checkpayok();
}

void BreakPiggyBank() {
  RewardControl savings;
  savings.Add(RewardType::Reward00, UserData::DB_pigbkCoinCount.Get());
  PayManager::Reward(savings);
  UserData::DB_pigbkCoinCount.Set(0);
  if (auto* panel = MyUiManager::GetUI<pigbkPanel>(); panel && panel->isOpenIng()) panel->Reward();
  if (bk::action) bk::action->shuaxin();
  PayManager::RewardAnim(savings);
}

void PayOfflineRow() {
  if (lixianPanel::lixian) lixianPanel::lixian->payokoradsok();
}

/// A product that does more than give its rows of the product table.
struct SpecialProduct {
  std::string_view key;
  void (*bought)();
};

constexpr SpecialProduct kSpecialProducts[] = {
    {"HotSale1", CloseHotSale<HotGift1Pane>},
    {"HotSale2", CloseHotSale<HotGift2Pane>},
    {"payvipfish", BecomeVip},
    {kPiggyBank, BreakPiggyBank},
    {tongxingzhengdata::kProduct, GrantVipPass},
    {lixianPanel::kProduct, PayOfflineRow},
};

}  // namespace

void PayManager::ResultPay(const std::string& product_key) {
  LogDebug("ResultPay={}", product_key);
  const int coins_before = UserData::DB_Coin.Get();
  UserData::DB_QelPayIsSuccess.Set(true);
  // What was paid for must not be lost to a restored copy.
  UserData::Store().KeepCopyAfterCommit();
  for (const SpecialProduct& product : kSpecialProducts) {
    // Whatever goes wrong on a screen, the items are owed.
    if (product.key == product_key) Guarded(product_key, product.bought);
  }
  if (product_key != kPiggyBank) SendProductList(product_key);
  if (Skill_UI::self) Skill_UI::self->UpdateSkillAll();
  // A frame later, because the caller may yet present these coins, and they count when they land.
  if (UserData::DB_Coin.Get() != coins_before) After(0, RefreshCoinCounters);
}

}  // namespace tilva
