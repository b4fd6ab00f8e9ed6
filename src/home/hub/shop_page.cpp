// The hub's shop page: the fish shop, scaled to the room the bands leave it, and the guide to the first fish.

#include "home/hub/shop_page.h"

#include <algorithm>

#include "engine/draw/sprite.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/kit.h"
#include "foundation/player/user_data.h"
#include "foundation/text/text.h"
#include "home/fish_shop/fish_coin_shop.h"
#include "home/hub/hub.h"
#include "home/hub/hub_units.h"
#include "home/hub/page_scroller.h"
#include "home/hub/page_title.h"

namespace tilva {
namespace {

/// Until the first fish is bought for fish coins, everything but the first row is dimmed, and a finger points
/// at it.
/// The shop is drawn at `fit` of its size, and its dimming reaches across the whole page all the same.
Object& AddFirstFishGuide(Object& shop, BuyFishPanel& panel, float fit) {
  constexpr Vec2 kFirstRow{0, 540};
  const kit::Box mask = kit::Box(shop).Group("mask2", {shop.Size().x / fit, shop.Size().y});
  mask.Blocker();
  mask.Group("dim")->Add<Sprite>(Color::Hex(0x04163a, .55f)).SetFit(Sprite::Fit::kStretch);
  mask.PictureButton("first_fish", {}, {&panel, &BuyFishPanel::CLickMask2}, {960, 210})
      .At(kFirstRow.x, kFirstRow.y);
  mask.Icon("ui/pointer", 150).At(300, kFirstRow.y - 120);
  return mask.object();
}

}  // namespace

void BuildShopPage(Object& page, LevelSceneUI& hub) {
  // The shop is laid out for a whole screen; here it fits between its title and the icons.
  constexpr float kShopHeight = 960;
  AddPageTitle(page, Text("Shop"));
  const float top = kTopBandHeight + kPageTitleHeight;
  const float room = page.Size().y - top - kBottomBandHeight;
  const float fit = std::min(1.f, room / kShopHeight);
  Object& shop = page.AddChild("BuyFishPanel")
                     .SetScale(fit * kPixel)
                     .At(0, (kBottomBandHeight - top) / 2)
                     .SetSize(page.Size() * kDesignScale);
  auto& panel = shop.Add<BuyFishPanel>();
  panel.show_hub_tab = {&hub, [&hub](int tab) { hub.DownBtClick(tab); }};
  if (!UserData::FishUIGuide.Get()) panel.mask2 = AddFirstFishGuide(shop, panel, fit);
  if (auto* list = shop.FindDescendant("fish")) {
    if (auto* view = list->Get<ScrollView>()) {
      hub.levelScrollView->childScrollView = view;
      view->object().Add<NestedScrollRect>().anotherLevelScrollView = hub.levelScrollView;
    }
  }
}

}  // namespace tilva
