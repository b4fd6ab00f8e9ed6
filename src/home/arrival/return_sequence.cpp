/*
 * Runs the arrival steps as a chain: a step starts its successor at once when it has nothing to
 * play, and otherwise from the end callback of its animation. The amounts come from the settings
 * store and are zeroed as they are read. While a star, coin or key flight runs, the pager holds a
 * control that the flight's end releases.
 */
#include "home/arrival/return_sequence.h"

#include "engine/core/object.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "home/arrival/home_guide.h"
#include "home/counters/counter_view.h"
#include "home/counters/gold.h"
#include "home/counters/star.h"
#include "home/flights/coin_shower.h"
#include "home/flights/star_flights.h"
#include "home/pager/pages.h"

namespace tilva {
namespace {

/// What the win panel has stored under `key`, which is 0 afterwards.
int Take(std::string_view key) {
  const int amount = services().store.GetInt(key);
  if (amount != 0) services().store.SetInt(key, 0);
  return amount;
}

}  // namespace

// With `mapstate` set the star step is passed over, so its key stays in the store.
void UI_Main_OnBack::OnStart() { Configuration::mapstate ? PlayCoins() : PlayStar(); }

// The control is added here, when the callback is made, and removed when that runs, so the
// callback has to run once for the two to balance.
Callback<> UI_Main_OnBack::LockUntil(void (UI_Main_OnBack::*next)()) {
  Pages::pages->AddControl();
  return {this, [this, next] {
            Pages::pages->RemoveControl();
            (this->*next)();
          }};
}

void UI_Main_OnBack::PlayStar() {
  Star::star->UpdateStarText();
  if (Take("tilvaquenbrol_MainStar") <= 0) return PlayCoins();
  // The star is stored already, but has yet to arrive.
  AddToShownNumber(*Star::star->starCountText, -1);
  sta->Resets();
  sta->end = [go_on = LockUntil(&UI_Main_OnBack::PlayCoins)] {
    Star::star->UpdateStarText();
    go_on();
  };
}

void UI_Main_OnBack::PlayCoins() {
  const int coins = Take("tilvaquenbrol_MainCoin");
  if (coins <= 0) return PlayBook();
  // The key is already 0, so the coins enter the balance before their flight; the flight's end
  // merely moves the chain on.
  UserData::DB_Coin.Add(coins);
  Gold::gold->AddCoin(coins).end = LockUntil(&UI_Main_OnBack::PlayBook);
}

void UI_Main_OnBack::PlayBook() { play_book ? play_book({this, &UI_Main_OnBack::PassKey}) : PassKey(); }

void UI_Main_OnBack::PassKey() {
  const int keys = Take("tilvaquenbrol_UI_Pass_NewKey");
  // The keys have been taken by now, so they are cleared even when the chain goes straight to the
  // guide.
  if (keys <= 0 || !play_pass_keys || !Pages::pages->pass->IsActive()) return PlayGuide();
  play_pass_keys(keys, LockUntil(&UI_Main_OnBack::PlayGuide));
}

void UI_Main_OnBack::PlayGuide() { Main_Guide::self->Go(); }

}  // namespace tilva
