/*
 * Plays the phone's part for the game on a desktop. Calls arrive by name in `Call`, which notes
 * them and starts a sequence for those that need a screen; `Cover` shows that screen and pauses
 * the game, and the sequence then reports through `tlivamatchAPI::Receive`. `covered_` lets one
 * screen up at a time. The listener hears an answer before the game does, so calls that the game
 * makes in reply come after it.
 */
#include "platform/phone/desktop_phone.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/services/device.h"
#include "engine/services/settings_store.h"
#include "engine/services/wall_clock.h"
#include "foundation/bridge/bridge.h"
#include "foundation/player/configuration.h"
#include "foundation/tables/tables.h"
#include "foundation/text/text.h"
#include "platform/phone/phone_screen.h"

namespace tilva {
namespace {

using Column = DataShopProductType;

constexpr float kVideoSeconds = 3;
constexpr float kInterstitialSeconds = 2;
constexpr float kShareSeconds = 2;

// Shared by the price list and the store sheet, so that both show the same price.
std::string PriceOf(const TableRow& product) { return "$" + product[Column::jiage]; }

// Joins products as key#price with bars between: keys a and b at 0.99 and 1.99 give
// a#$0.99|b#$1.99. An empty table gives an empty text.
std::string PriceList() {
  std::string list;
  for (const TableRow& product : DataShopProduct::Instance().dDataObj()) {
    list += fmt::format("{}{}#{}", list.empty() ? "" : "|", product[Column::GooglePay], PriceOf(product));
  }
  return list;
}

std::string Describe(std::string_view method, const AndroidActivity::Arguments& arguments) {
  std::string line(method);
  for (const auto& argument : arguments) {
    std::visit([&](const auto& value) { line += fmt::format(" {}", value); }, argument);
  }
  return line;
}

}  // namespace

void DesktopPhone::Install(PhoneLog log, PhoneOptions options) {
  current = KeptRoot().AddChild("Phone").Add<DesktopPhone>(std::move(log), std::move(options));
}

// Does nothing unless the current activity is a `DesktopPhone`.
void DesktopPhone::LogReminder(const Notification& reminder) {
  if (const auto* phone = dynamic_cast<const DesktopPhone*>(current.get())) {
    // Half a second is added to round to the nearest second: 1600 ms ahead gives 2100 / 1000 = 2.
    const auto delay = (reminder.utc_milliseconds - services().clock.UtcMilliseconds() + 500) / 1000;
    phone->log_.Write(fmt::format("reminder in {} s: {}", delay, reminder.text));
  }
}

// The game gets the prices without asking for them.
void DesktopPhone::OnStart() { Answer("googletextpritilva", PriceList()); }

// The words are moved into the callback, which runs after this call has returned. The listener is
// told on delivery, not when the answer is queued.
void DesktopPhone::Answer(std::string name, std::string text) {
  After(0, [this, name = std::move(name), text = std::move(text)] {
    Overhear("answer", name, {text});
    tlivamatchAPI::Receive(name, text);
  });
}

void DesktopPhone::Overhear(std::string_view what, std::string_view name, const Arguments& words) const {
  if (options_.overhear) options_.overhear(what, name, words);
}

// A method that no line below names is still overheard and logged, and has no other effect.
void DesktopPhone::Call(std::string_view method, const Arguments& arguments) {
  Overhear("call", method, arguments);
  log_.Write(Describe(method, arguments));
  // The first argument must be a text, or `at` or `std::get` throws. The sequence takes its own
  // copy, as it outlives `arguments`.
  if (method == "tilvagooglepay") StartSequence(Sell(std::get<std::string>(arguments.at(0))));
  if (method == "showVTilva") StartSequence(ShowVideo());
  if (method == "tilvashowins") StartSequence(ShowInterstitial());
  if (method == "sharefacebook") StartSequence(Share());
  // A desktop does not know where it stands.
  if (method == "tilvagetcity") Answer("setCity", "world");
  if (method == "savedata") services().store.Commit();
}

// A question not known here gets 0, the same as a no.
int DesktopPhone::Ask(std::string_view method) {
  const bool yes = (method == "CheckTilvaVideo" && options_.video_ready) ||
                   (method == "tilvadebugflag" && Configuration::debugmode);
  Overhear("ask", method, {static_cast<int>(yes)});
  return yes;
}

// The arguments are taken by value, as they must last across frames. `finished` refers to a
// variable of the sequence that awaits this one, which lives on while it waits.
template <class Screen, class... Args>
Sequence DesktopPhone::Cover(std::string name, bool& finished, Args... args) {
  co_await NextFrame();
  if (covered_) co_return;
  const Ref<Screen> screen =
      KeptRoot().Spawn(name, [&](Object& root) -> Screen& { return root.Add<Screen>(args...); });
  // Nothing waits between the check of `covered_` and this line, so of two sequences started in
  // one frame only the first puts up a screen.
  covered_ = true;
  SetAppPaused(true);
  // Sequences resume after all updates, so the Back key that ends the screen never reaches the game.
  while (!screen->finished().has_value()) co_await NextFrame();
  // Read before the object that holds the screen is destroyed.
  finished = *screen->finished();
  screen->object().Destroy();
  covered_ = false;
  SetAppPaused(false);
}

// Each sale that gets past the product lookup ends in one answer. `bought` starts false, so
// leaving the sheet, or finding another screen up, reports a failure.
Sequence DesktopPhone::Sell(std::string product_key) {
  const TableRow product = DataShopProduct::Instance().dDataObj().At(product_key);
  bool bought = false;
  co_await Cover<TestStoreSheet>("TestStore", bought, product_key, Text(product[Column::name]),
                                 PriceOf(product));
  Overhear("answer", bought ? "tilvapaysuccess" : "PayFailureCallBack", {product_key});
  tlivamatchAPI::Receive(bought ? "tilvapaysuccess" : "PayFailureCallBack", product_key);
}

Sequence DesktopPhone::ShowVideo() {
  bool watched = false;
  co_await Cover<PlaceholderAd>("Video", watched, kVideoSeconds,
                                Text("Watch to the end to get your reward."));
  // Unlike a sale, a video that was left early or never shown sends the game no answer.
  if (!watched) co_return;
  Overhear("answer", "VideoAdCallBacktilva");
  tlivamatchAPI::Receive("VideoAdCallBacktilva");
}

Sequence DesktopPhone::ShowInterstitial() {
  // Needed only for `Cover` to write to: the game gets no answer, just the pause and the return.
  bool watched = false;
  co_await Cover<PlaceholderAd>("Interstitial", watched, kInterstitialSeconds,
                                Text("The game goes on in a moment."));
}

// The phone's share sheet takes the game away for a while; the share counts when the game comes back.
Sequence DesktopPhone::Share() {
  // The result is not passed on either; the game notices only that it was paused and resumed.
  bool shared = false;
  co_await Cover<PlaceholderAd>("Share", shared, kShareSeconds, Text("The game goes on in a moment."),
                                Text("Share"), "home/setting_share");
}

}  // namespace tilva
