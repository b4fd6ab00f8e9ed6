/*
 * Carries one purchase on the star map from the tap to the unlocked item. clickStar flies the
 * price to the button, the landing of the last star leads to HookEnd, which shows the tick, and
 * the tick's countdown leads to StarAniEnd, which spends the stars, unlocks the item and closes
 * the panel. Nothing is spent before that last step, so a purchase that breaks off in flight costs
 * nothing. The panel's buying flag keeps it open and turns away further taps meanwhile.
 */
#include "home/star_map/star_map_item.h"

#include "engine/animation/animator.h"
#include "engine/time/game_time.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/text/text.h"
#include "home/counters/star.h"
#include "home/flights/star_flights.h"
#include "home/home_manager.h"
#include "home/pager/pages.h"
#include "home/star_map/decorations.h"
#include "home/star_map/star_map_panel.h"
#include "home/star_map/star_map_stage.h"
#include "home/star_map/star_maps.h"

namespace tilva {
namespace {

constexpr float kStarInterval = .3f;
constexpr float kTickSeconds = .6f;

}  // namespace

void CastleHook::OnUpdate() {
  t -= DeltaTime();
  if (t > 0) return;
  // Comes before the call, which would otherwise be repeated in each frame. `end` may also destroy
  // this object, as StarAniEnd does with the whole row, so nothing may follow it.
  SetEnabled(false);
  end();
}

MapStarObj::MapStarObj(StarMapPanel& panel, const StarMap& map, int index)
    : panel(panel), index(index), StarInt(map.Price(index)) {
  const auto row = kit::Box(object().SetSize(kSize)).Row(kSize);
  row.Icon("home/picture_tile", 180).At(-305, 2).Icon(map.ItemPicture(index), 166);
  row.Paragraph(map.ItemName(index), {330, 160}, 48).At(-35, 2);

  const auto purchase = row.Group("purchase", {240, 190}).At(265, 0);
  const auto body = purchase.Group("body");
  body.Heading(Text("Build"), 38, 230).At(0, 62);
  button = body.Button("build", "icons/star", std::to_string(StarInt), {this, &MapStarObj::clickStar},
                       kit::Tone::kGreen, {240, 120})
               .At(0, -26)
               .part();
  starPos = button->object();
  buttonAni = purchase->Add<Animator>("home/play_button");

  const auto tick = row.Group("hook", {150, 150}).At(265, 0).Hidden();
  tick.Icon("ui/tick", 150).Named("card");
  tick->Add<Animator>("home/reward_card").Play("Send_Item_Show");
  // The countdown stands still while the tick is hidden and starts when HookEnd shows it.
  hook = tick->Add<CastleHook>(kTickSeconds);
  hook->end = {this, &MapStarObj::StarAniEnd};
}

void MapStarObj::clickStar() {
  // A second tap can be under way before the first has raised the input mask.
  if (panel->IsBuying()) return;
  AudioManage::Bt();
  if (UserData::DB_NewStar.Get() < StarInt) {
    panel->Close();
    MyUiManager::OpenUI<GetStarPanel>();
    return;
  }

  button->SetInteractable(false);
  panel->SetBuying(true);
  const auto stage = StarMapStage::Current();
  // Without a stage there is nothing to fly, and the purchase goes straight to the tick.
  if (!stage) return HookEnd();
  for (int count = 1; count <= StarInt; ++count) {
    StarAni& star = stage->AddStar();
    // The stars leave .3 seconds apart: for a price of 3, at 0, .3 and .6.
    star.New(*stage->stars_from, *stage->curve, *starPos, (count - 1) * kStarInterval);
    star.buttonAni = buttonAni;
    star.counter = stage->stars_shown;
    // Only the last star reports back, so HookEnd runs once for the whole price.
    if (count == StarInt) {
      star.end = {this, &MapStarObj::HookEnd};
      last_star_ = star;
      paying_ = true;
    }
  }
}

// A change of scene takes the stars away in flight with their layer: the purchase is called off, and nothing
// is spent.
void MapStarObj::OnUpdate() {
  // `last_star_` turns empty when its star is destroyed. If that happens while `paying_` is still
  // set, the star never landed.
  if (!paying_ || last_star_) return;
  paying_ = false;
  button->SetInteractable(true);
  panel->SetBuying(false);
}

void MapStarObj::HookEnd() {
  // Cleared first, so that OnUpdate does not take the end of the landed star for a broken-off
  // purchase.
  paying_ = false;
  // Held until the decoration has arrived in the tank.
  if (MapManagerUI::action) Pages::pages->AddControl();
  buttonAni->object().SetActive(false);
  hook->object().SetActive(true);
}

void MapStarObj::StarAniEnd() {
  if (const auto stage = StarMapStage::Current()) {
    stage->UseStars(StarInt);
  } else {
    UserData::DB_NewStar.Add(-StarInt);
  }
  jiesuo();
  // The panel refuses to close while it is buying, so the flag has to go first.
  panel->SetBuying(false);
  panel->Close();
  object().Destroy();
}

void MapStarObj::jiesuo() {
  const StarMap map = StarMap::Current();
  map.Unlock(index);
  map.UpdateOrder();
  // Set before the clip starts, because its event reads this index to know which item to show.
  Anieven::indexMapLevel = index;
  // The tank shows the new decoration; the hub has none to show.
  if (MapManagerUI::action) MapManagerUI::action->Play(1, 0);
}

}  // namespace tilva
