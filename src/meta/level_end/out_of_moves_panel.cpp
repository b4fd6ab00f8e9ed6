/*
 * Offers five more moves for coins or a video once the moves have run out. Both ways of paying are
 * meant to end in Reward, which hands the moves to whichever board is running and closes the
 * panel. Declining, by the cross or by Back, gives the level up.
 */
#include "meta/level_end/out_of_moves_panel.h"

#include "board/developer.h"
#include "board/ending/complete_or_failure.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/store/store_seams.h"
#include "level/screen/top_bar.h"
#include "meta/level_end/exit_panels.h"
#include "meta/level_end/give_up.h"
#include "meta/store/coin_counters.h"
#include "meta/store/pay_manager.h"

namespace tilva {
namespace {

// Used both for the price shown on the buttons and for the amount charged, so the two cannot drift
// apart.
constexpr int kFiveMovesPrice = 800;
constexpr char kPurchaseEvent[] = "buySetp";
constexpr char kPlacement[] = "LoseBuyStep";

}  // namespace

void LoseBuyStepPanel::BuildView() {
  constexpr Vec2 kHalfButton{370, 150};
  const Callback<> buy{this, &LoseBuyStepPanel::ClickBuyStep};
  const kit::Dialog dialog(*this, Text("Out of moves"), {880, 900});
  dialog.CloseButton({this, &LoseBuyStepPanel::ClickClose});
  MycoinTexts = dialog.Counter("icons/coin").At(anchor::kTop, 20, 130);
  // Keeps the coin counter right when the balance changes while this panel is open.
  coin_counters_refreshed.Connect(this, &LoseBuyStepPanel::ResetUI);
  const auto window = dialog.Picture("panels/reef_window").At(0, 160);
  window.Rays(310).At(-90, 0);
  window.Icon("icons/five_moves", 250).At(-90, 0).Pulsing();
  window.Icon("pieces/propeller", 170).At(150, -10);
  dialog.Paragraph(Text("Keep playing with five more moves and a free propeller!"), {720, 180}).At(0, -110);

  const auto with_video = dialog.Group("with video").At(0, -305);
  with_video.PriceButton("buy", kFiveMovesPrice, buy, kHalfButton).At(-190, 0);
  with_video.VideoButton("video", Text("Free"), {this, &LoseBuyStepPanel::ClickLookStepAds}, kHalfButton)
      .At(190, 0);
  bt1 = with_video;
  bt2 = dialog.PriceButton("buy", kFiveMovesPrice, buy).At(0, -305);
}

void LoseBuyStepPanel::Show(const PanelArgs& args) {
  // The exit prompt may be open when the moves run out, and it could give up the same level.
  MyUiManager::CloseUI<ExitPanel>();
  MyUIBase::Show(args);
  AudioManage::PlayME("nomove");
  // A video needs both an available advertisement and some of the allowance left. Exactly one of
  // the two button groups is then shown.
  const bool has_video = PayManager::PD_CanShowVideoAd("buystep") && UI_Top_Auto::vmaxcount > 0;
  bt1->SetActive(has_video);
  bt2->SetActive(!has_video);
  ResetUI();
}

void LoseBuyStepPanel::ResetUI() { MycoinTexts->SetNumber(UserData::DB_Coin.Get()); }

void LoseBuyStepPanel::ClickBuyStep() {
  // When the coins are not paid, the panel stays open and nothing is given.
  if (!PayOrOpenCoinShop(kFiveMovesPrice)) return;
  tlivamatchAPI::clog(kPurchaseEvent, "Coin");
  Reward();
}

// Gives no moves itself, since the video ends later. The allowance is reduced as soon as the video
// is requested.
void LoseBuyStepPanel::ClickLookStepAds() {
  ++LegacyLevelScreen::lookads;
  PayManager::ShowVideoAd(kPlacement);
  tlivamatchAPI::clog(kPurchaseEvent, kPlacement);
  --UI_Top_Auto::vmaxcount;
}

void LoseBuyStepPanel::Reward() {
  // A video may end after the player has paid or given up.
  if (!TakesInput()) return;
  if (CompleteOrFailure::self) {
    // The eased difficulty is set on the board before the extra moves are added.
    if (Configuration::gailvVantorSet) {
      const Configuration::Difficulty eased = Configuration::buysetpnandu();
      TheBoard().setMK(eased.m, eased.k);
    }
    CompleteOrFailure::self->AddFive();
  } else if (LegacyMoves::current) {
    LegacyMoves::current->AddFive();
  }
  Close();
}

void LoseBuyStepPanel::ClickClose() { GiveUpLevel(*this); }

void LoseBuyStepPanel::Back() {
  if (!PassBackToCover()) ClickClose();
}

}  // namespace tilva
