#include "meta/rewards/rewards_received_panel.h"

#include "engine/time/game_time.h"
#include "foundation/kit/dialog.h"
#include "foundation/rewards/grants.h"

namespace tilva {

void BuySuccessPanel::BuildView() {
  const kit::Sheet sheet(*this, kit::Backdrop::kDark);
  sheet.Rays(1300);
  sheet.Picture("ui/ribbon", {860, 150})
      .At(0, 600)
      .Scaled(1.15f)
      .Label(Text("It's yours!"), 68, 640)
      .At(0, 16);
}

void BuySuccessPanel::Show(const PanelArgs& args) {
  canEesClose = false;
  // What is shown now must not slide away with what was shown before.
  if (IsClosing()) Hide();
  MyUIBase::Show(args);
  timer = 0;
}

void BuySuccessPanel::OnUpdate() {
  timer += DeltaTime();
  if (HasCome(setDestroyTime, timer)) Close();
}

void BuySuccessPanel::SendItemForShopKey(std::string_view product_key) {
  BuyData(DataProductS::Instance().GetList(product_key));
}

void BuySuccessPanel::sendgb(int coins) { BuyData(std::array{ProDuctS{item::kCoins, coins}}); }

void BuySuccessPanel::BuyData(std::span<const ProDuctS>) {}
void BuySuccessPanel::BuyData2(std::span<const ProDuctS>) {}
void BuySuccessPanel::Close() { MyUIBase::Close(); }
void BuySuccessPanel::Hide() { MyUIBase::Hide(); }

}  // namespace tilva
