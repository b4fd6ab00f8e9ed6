/*
 * Gathers the objects that star flights need from whichever home is alive, so that callers need
 * not know which it is. Current() fills a plain bundle of pointers, and the other methods branch
 * on its `layer`, which is null just for the hub.
 */
#include "home/star_map/star_map_stage.h"

#include "engine/core/object.h"
#include "foundation/player/user_data.h"
#include "foundation/store/store_seams.h"
#include "home/counters/star.h"
#include "home/flights/animation_layer.h"
#include "home/flights/star_flights.h"

namespace tilva {

std::optional<StarMapStage> StarMapStage::Current() {
  // The flight layer goes first if both homes exist, but it needs a star counter too, since
  // UseStars() goes through Star::star without a check.
  if (AnimationLayer* layer = AnimationLayer::animationLayer.get(); layer && Star::star) {
    return StarMapStage{.flights = layer->animationParent.get(),
                        .stars_from = layer->startPostion.get(),
                        .curve = layer->controlPoint.get(),
                        .stars_shown = Star::star->starCountText.get(),
                        .star_counter = layer->starButton.get(),
                        .layer = layer};
  }
  if (HubDisplay* hub = HubDisplay::current.get()) {
    return StarMapStage{.flights = &hub->PanelFlights(),
                        .stars_from = &hub->StarIcon(),
                        .curve = &hub->StarCurve(),
                        .stars_shown = &hub->StarNumber(),
                        .star_counter = &hub->StarCounter(),
                        .layer = nullptr};
  }
  return std::nullopt;
}

StarAni& StarMapStage::AddStar() const {
  if (layer) return layer->AddStarAni(*flights);
  return flights->Spawn("star", StarAni::Build);
}

void StarMapStage::UseStars(int count) const {
  if (layer) return Star::star->UseStar(count);
  // The hub ignores zero and negative counts, so a negative one cannot add stars.
  if (count <= 0) return;
  UserData::DB_NewStar.Add(-count);
  // Looks the hub up anew, so it must still exist when the stars are spent.
  HubDisplay::current->RefreshStars();
}

void StarMapStage::PlayAreaUnlockEffect() const {
  if (layer) return layer->PlayAreaUnlockEffect();
  AnimationLayer::PlayAreaUnlockEffect(*flights);
}

}  // namespace tilva
