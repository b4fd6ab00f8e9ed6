/*
 * Puts two coin banks on the home, each as an entry that opens its own panel with a buy button.
 * The entries and the piggy bank's panel copy counts from `UserData` into their labels, so a
 * changed count needs `shuaxin`, `initdata` or `Refresh` to be seen. Purchases go to `PayManager`
 * by product name, and `pigbkPanel::Reward` empties the piggy bank, updates its entry and closes
 * the panel.
 */
#include "meta/banks/banks.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/draw/label.h"
#include "engine/draw/particles.h"
#include "engine/input/input.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/store/product_cards.h"
#include "foundation/text/text.h"
#include "home/pages/entry.h"
#include "meta/store/pay_manager.h"

namespace tilva {
namespace {

constexpr Key kFillKey = KeyOf('P');
constexpr Key kEmptyKey = KeyOf('O');
constexpr int kDebugCoins = 1000;

constexpr ParticleStyle kCoinSparks{.picture = "ui/sparkle",
                                    .burst = 14,
                                    .life = {.4f, .8f},
                                    .size = {30, 60},
                                    .growth = .3f,
                                    .speed = {150, 380},
                                    .drag = 3,
                                    .color = Color::Hex(0xfff2a0)};

}  // namespace

// `OnStart` uses `zhuicon` and `zhufull`, so both must be set here before it runs.
bk& bk::Build(Object& place) {
  auto& bank = place.Add<bk>();
  const auto entry =
      AddEntry(place, "piggy_bank", "icons/piggy_bank", Text("Piggy bank"), {&bank, &bk::clickbk});
  bank.zhuicon = entry.object().Add<Animator>("home/piggy_bank");
  bank.zhufull = entry.RedDot(Text("Full"), 56).At(50, 62).object();
  bank.zhufull->SetSize({110, 56});
  return bank;
}

void bk::OnStart() {
  action = this;
  shuaxin();
}

void bk::shuaxin() {
  const int coins = UserData::DB_pigbkCoinCount.Get();
  // There are two thresholds: 4499 coins play `zhunofull`, 4500 play `zhuicon1Animation`, and
  // 10000 also bring up the Full mark.
  zhufull->SetActive(coins >= kFull);
  zhuicon->Play(coins >= kBuyableFrom ? "zhuicon1Animation" : "zhunofull");
}

void bk::clickbk() {
  AudioManage::Bt();
  MyUiManager::OpenUI<pigbkPanel>();
}

void pigbkPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Piggy bank"), {880, 1000});
  dialog.CloseButton();
  dialog.Rays(500).At(0, 200);
  dialog.Icon("icons/piggy_bank", 320).At(0, 200);
  const auto bar = dialog.Bar({640, 80}).At(0, -40);
  imgline = bar;
  text6000 = bar.label();
  baifenbi = dialog.Heading("", 48, 300).At(0, -120);
  // This text and the next share one place, and `initdata` shows one of them at a time.
  nopaytext =
      dialog
          .Paragraph(Text("Win levels to fill the piggy bank. From 4500 coins you can break it!"), {740, 160})
          .At(0, -230)
          .object();
  paytext = dialog.Paragraph(Text("Break the piggy bank and keep every coin in it!"), {740, 160})
                .At(0, -230)
                .object();
  jiage = kit::StoreButton(dialog, "buy", kProduct, {this, &pigbkPanel::clickbuypig}).At(0, -380).object();
}

void pigbkPanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  // The count can change between openings, so the figures are read again each time the panel
  // shows.
  initdata();
}

void pigbkPanel::initdata() {
  const int coins = UserData::DB_pigbkCoinCount.Get();
  if (coins > kFull) UserData::DB_pigbkCoinCount.Set(kFull);
  text6000->SetText(fmt::format("{}/{}", coins, kFull));
  // 2500 coins give .25 and 25%. The cast below drops the fraction, so 4499 coins read 44%.
  baifenbif = static_cast<float>(coins) / static_cast<float>(kFull);
  imgline->DirectSetValue(baifenbif, true);
  baifenbi->SetText(fmt::format("{}%", static_cast<int>(baifenbif * 100)));
  const bool buyable = coins >= bk::kBuyableFrom;
  nopaytext->SetActive(!buyable);
  paytext->SetActive(buyable);
  jiage->SetActive(buyable);
  baifenbi->object().SetActive(!buyable);
  // A bank that can be bought is drawn full whatever its share: 4500 coins fill the bar while the
  // text reads 4500/10000.
  if (buyable) imgline->DirectSetValue(1, true);
}

void pigbkPanel::clickbuypig() {
  AudioManage::Bt();
  // The stored count is read again here, so a visible button alone does not start a purchase.
  if (UserData::DB_pigbkCoinCount.Get() >= bk::kBuyableFrom) PayManager::Pay(kProduct, false);
}

void pigbkPanel::Reward() {
  // Emptied before the entry is refreshed, since `shuaxin` reads this count. There may be no entry
  // at the time, hence the test.
  UserData::DB_pigbkCoinCount.Set(0);
  if (bk::action) bk::action->shuaxin();
  Close();
}

// Coins in the bank become the player's: the keys that change them are for makers.
void pigbkPanel::OnUpdate() {
  if (!Configuration::debugmode || !isOpenIng()) return;
  if (input().WentDown(kFillKey)) UserData::DB_pigbkCoinCount.Add(kDebugCoins);
  if (input().WentDown(kEmptyKey)) UserData::DB_pigbkCoinCount.Set(0);
  // The labels hold a copy of the count, so they are written again after either key.
  if (input().WentDown(kFillKey) || input().WentDown(kEmptyKey)) initdata();
}

JingZhuIcon& JingZhuIcon::Build(Object& place) {
  auto& icon = place.Add<JingZhuIcon>();
  const auto entry = AddEntry(place, "coin_bank", "icons/coin_bank", "", {&icon, &JingZhuIcon::Click});
  // Its caption is its count.
  icon.text = entry.Picture("home/entry_caption").At(0, kEntryCaptionY).Label("", 29, 142);
  icon.par = entry.Group("sparks")->Add<Particles>(kCoinSparks);
  return icon;
}

void JingZhuIcon::OnStart() { Refresh(); }

void JingZhuIcon::Refresh() {
  text->SetText(fmt::format("{}/{}", UserData::DB_JingZhuCoinCount.Get(), kCapacity));
  // Below the opening level the whole entry is hidden, not just its caption.
  object().SetActive(UserData::DB_PassLevel.Get() >= UserData::JingZhuOpenLevel);
}

void JingZhuIcon::Click() {
  Buttons::Click();
  MyUiManager::OpenUI<BuyJingZhuPanel>();
}

// Writes the count along with the sparks, so a gain is seen as they fly.
void JingZhuIcon::PlayPar() {
  par->Play();
  Refresh();
}

void BuyJingZhuPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Coin bank"), {880, 1000});
  dialog.CloseButton();
  dialog.Rays(520).At(0, 190);
  dialog.Group("bank", {360, 360}).At(0, 150)->Add<Rig>("home/coin_bank").Set(0, "idle", true);
  // Shows the bank's capacity, 6000, and not the stored count.
  coinText = dialog.Heading(fmt::format("{}", JingZhuIcon::kCapacity), 64, 400).At(0, -90);
  kit::Box(coinText->object()).Icon("icons/coin", 70).At(-140, 0);
  dialog.Paragraph(Text("Coins for the bank, at once."), {740, 120}).At(0, -200);
  kit::StoreButton(dialog, "buy", kProduct, {this, &BuyJingZhuPanel::ClickBuy}).At(0, -360);
  unlockObj = dialog.Group("unlock").Hidden().object();
}

void BuyJingZhuPanel::ClickBuy() {
  AudioManage::Bt();
  // The offer does not depend on the stored count, so none is read here.
  PayManager::Pay(kProduct, false);
}

void BuyJingZhuPanel::ClickUnlock() { AudioManage::Bt(); }

}  // namespace tilva
