#include "meta/battle_pass/pass_purchase.h"

#include "engine/time/game_time.h"
#include "foundation/kit/dialog.h"
#include "foundation/store/product_cards.h"
#include "meta/battle_pass/pass_panel.h"
#include "meta/battle_pass/pass_rules.h"
#include "meta/store/pay_manager.h"

namespace tilva {
namespace {

namespace pass = tongxingzhengdata;

constexpr float refreshTime = .3f;

}  // namespace

// The VIP rewards are the season's once paid for, whether or not the pass panel is open to hear of it.
void GrantVipPass() {
  // A season that has run out unnoticed must be wiped first, or the purchase would go with it.
  pass::UpdateTime();
  pass::vip();
  if (PassBuyPanel::self) PassBuyPanel::self->Close();
  if (tongxingzhengPanel::self) tongxingzhengPanel::self->clickpay();
}

void BuyButton::clickPay(const std::string& product_key) {
  Click();
  PayManager::Pay(product_key, true);
}

void PassBuyPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("VIP pass"), {880, 1180});
  const auto stage = dialog.Picture("pass/stage").At(0, 290);
  stage.Rays(380);
  auto& ticket = stage.object().Add<BuyButton>();
  stage.PictureButton("ticket", "pass/ticket", {&ticket, [&ticket] { ticket.clickPay(pass::kProduct); }},
                      {330, 330});
  timeText = dialog.Counter("icons/clock", "", 270).At(10, 100);
  dialog.Paragraph(Text("Get a second reward at every level of this season's pass!"), {720, 140}).At(0, -30);

  const auto bonus = dialog.Well({720, 190}).At(0, -215);
  bonus.Heading(Text("And right now:"), 48, 400).At(-120, 0);
  kit::ItemGrid(bonus.Group("bonus", {260, 170}).At(210, 6), DataProductS::Instance().GetList(pass::kProduct),
                2, 126);
  kit::StoreButton(dialog, "buy", pass::kProduct, {this, &PassBuyPanel::ClickBuy}).At(0, -440);
  dialog.CloseButton();
}

void PassBuyPanel::OnUpdate() {
  speed -= DeltaTime();
  if (speed > 0) return;
  speed = refreshTime;
  WriteSeasonClock(*timeText);
}

void PassBuyPanel::ClickBuy() {
  AudioManage::Bt();
  PayManager::Pay(pass::kProduct);
}

}  // namespace tilva
