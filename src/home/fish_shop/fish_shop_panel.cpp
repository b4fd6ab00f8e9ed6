/*
 * Sells tank fish for stars and leads a new player through the first purchase. Rows only pass
 * their fish and price to `FishShopPanel::Buy`, which checks the stars, adds the fish and closes
 * the panel. The stored `kHomeGuideDone` decides whether a purchase is the first, while `guide`
 * says whether the panel is in its guided state now.
 */
#include "home/fish_shop/fish_shop_panel.h"

#include "engine/core/object.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/ui/scroll_view.h"
#include "foundation/bridge/bridge.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "home/arrival/home_guide.h"
#include "home/counters/notice.h"
#include "home/counters/star.h"
#include "home/tank/fish_kinds.h"
#include "home/tank/tank.h"

namespace tilva {
namespace {

constexpr Color kGreyed{.5f, .5f, .5f, 1};
/// What the guided row shows: the one star that the player has.
constexpr int kGuidedPrice = 1;
/// The list has been laid out by then.
constexpr float kArrowDelay = .1f;

}  // namespace

void FishShopItem::Click() { FishShopPanel::self->Buy(fishID, price); }

void FishShopItem::Hide() { shade_->SetActive(true); }

void FishShopItem::SHow() { shade_->SetActive(false); }

// Sets the amount shown and the amount charged together, so they cannot differ.
void FishShopItem::SetPrice(int stars) {
  price = stars;
  priceText->SetNumber(stars);
}

void FishShopPanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  UpdateStarText();
  if (Star::star) Star::star->starUpdate = {this, &FishShopPanel::UpdateStarText};
  if (UserData::DB_PassLevel.Get() == kHomeGuideLevel && kHomeGuideDone.Get() <= 0) GuideStart();
}

void FishShopPanel::UpdateStarText() { starText->SetNumber(UserData::DB_NewStar.Get()); }

void FishShopPanel::Buy(int fishid, int price) {
  // Read before the flag is set below, as it decides twice: a first purchase skips the star check
  // and the call to `UseStar`. Afterwards, 3 stars against a price of 5 bring the message and
  // leave the panel open.
  const bool is_first = kHomeGuideDone.Get() <= 0;
  if (!is_first && UserData::DB_NewStar.Get() < price) return UI_TextSystem::self->Play("Lack of stars");

  // The home with the level map keeps no tank.
  if (TilvaManager::self) TilvaManager::self->AddFish(fishid);
  if (is_first) {
    kHomeGuideDone.Set(1);
    tlivamatchAPI::openuifish();
  } else {
    Star::star->UseStar(price);
  }
  UI_TextSystem::self->Play("Successful purchase");
  Close();
}

void FishShopPanel::Close() {
  MyUIBase::Close();
  // Every way of closing restores the guided rows and marks the guide as done, even without a
  // purchase.
  if (guide) EndGuide();
}

void FishShopPanel::GuideStart() {
  SetGuided(true);
  // Back to the top, so that the first row is in view before the arrow is placed on its button.
  scrollRect->SetNormalisedPosition({0, 1});
  After(kArrowDelay, {this, &FishShopPanel::ShowArrow});
}

void FishShopPanel::ShowArrow() {
  // Uses `guide` as it is now: if the panel was closed during the delay, the arrow stays hidden.
  arrow->SetWorldPosition(fishShopItems.front()->getButton->WorldPosition()).SetActive(guide);
}

void FishShopPanel::EndGuide() {
  SetGuided(false);
  arrow->SetActive(false);
  kHomeGuideDone.Set(1);
  if (Main_Guide::self) Main_Guide::self->Feed();
}

// Sets everything from one flag, so the call with false undoes the call with true. While guided,
// the list does not scroll, the close button is hidden and all rows but the first are shaded.
void FishShopPanel::SetGuided(bool guided) {
  guide = guided;
  canEesClose = !guided;
  closeButton->SetActive(!guided);
  scrollRect->SetAxes(guided ? Axes::kNone : Axes::kVertical);
  back->Get<Sprite>()->SetColor(guided ? kGreyed : kWhite);
  nameText->SetColor(guided ? kGreyed : kWhite);
  for (FishShopItem* row : fishShopItems) guided&& row != fishShopItems.front() ? row->Hide() : row->SHow();
  // The first row shows 1 star while guided and gets its listed price back afterwards.
  fishShopItems.front()->SetPrice(guided ? kGuidedPrice : kFishKinds[0].price);
}

void UI_Main_BuyFishButton::Click() {
  Main_Guide::self->Feed();
  MyUiManager::OpenUI<FishShopPanel>();
}

void UI_Main_BuyFishButton::clickfishfood() {
  Main_Guide::self->Feed();
  // A home without a tank only moves the guide on.
  if (TilvaManager::self) TilvaManager::self->clickfood();
}

}  // namespace tilva
