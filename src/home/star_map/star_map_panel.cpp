/*
 * Shows the current star map's offers, or passes on to whatever follows a finished map. Show asks
 * GiveWay first, and only a map that still needs this panel gets its rows, its progress and its
 * hold on the home. HoldHome is taken at the end of Show and has to be undone on each way out, by
 * Close or by Hide.
 */
#include "home/star_map/star_map_panel.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/widgets/progress_bar.h"
#include "home/data/home_data.h"
#include "home/flights/animation_layer.h"
#include "home/star_map/map_chest_panel.h"
#include "home/star_map/star_map_item.h"
#include "home/star_map/star_map_stage.h"
#include "home/star_map/star_maps.h"

namespace tilva {

void StarMapPanel::Show(const PanelArgs& args) {
  action = this;
  if (isOpenIng()) return;
  const StarMap map = StarMap::Current();
  if (GiveWay(map)) return MyUiManager::CloseUI(*this);

  MyUIBase::Show(args);
  SetBuying(false);
  NameText->SetText(map.Name());
  picture_->SetPicture(map.Banner());
  InitLevelData(map);
  initboxlinedata(map);
  HoldHome(true);
}

bool StarMapPanel::GiveWay(const StarMap& map) {
  // A finished map leads first to its chest and, at a later showing, to the offer of the next map.
  // On the last map, once the chest is given, this returns false and the panel itself shows that
  // all is complete.
  if (map.UnlockedCount() < map.size()) return false;
  StarMap::kCurrentOrder.Set(0);
  if (!map.IsChestGiven()) {
    MyUiManager::OpenUI<BoxAnimationPanel>();
    map.MarkChestGiven();
    return true;
  }
  if (!map.IsLast()) MyUiManager::OpenUI<UnlockAreasPanel>();
  return !map.IsLast();
}

void StarMapPanel::InitLevelData(const StarMap& map) {
  // The old rows have to be gone before the new ones join the same stack.
  NewArea();
  int rows = 0;
  for (int item = 0; item < map.size(); ++item) {
    if (!map.IsOffered(item)) continue;
    FatherObj->AddChild("item").Add<MapStarObj>(*this, map, item);
    ++rows;
  }
  const bool finished = map.UnlockedCount() == map.size();
  pross->SetActive(!finished);
  allMapUonlockedText->SetActive(finished);
  FitTo(rows);
}

void StarMapPanel::initboxlinedata(const StarMap& map) {
  const float share = static_cast<float>(map.UnlockedCount()) / map.size();
  // The bar only ever glides upwards.
  if (share < progressBar->value) {
    // After a finished map the bar stands at 1 and the next map begins lower, so it jumps there.
    // From 3 to 4 of 8 items it glides from .375 to .5.
    progressBar->DirectSetValue(share, true);
  } else {
    progressBar->SetValue(share);
  }
  progressBar->text->SetText(fmt::format("{}/{}", map.UnlockedCount(), map.size()));
}

void StarMapPanel::NewArea() {
  // Runs over a copy, since each DestroyNow changes the list of children.
  for (Object* row : std::vector(FatherObj->children())) row->DestroyNow();
}

void StarMapPanel::Close() {
  // Whoever ends a purchase must call SetBuying(false) before this, or the call does nothing.
  if (IsBuying()) return;
  MyUIBase::Close();
  HoldHome(false);
}

void StarMapPanel::Hide() {
  // The panel can be hidden without Close; the home is then released here, or its buttons would
  // stay off.
  if (TakesInput()) HoldHome(false);
  MyUIBase::Hide();
}

void StarMapPanel::HoldHome(bool held) {
  const auto stage = StarMapStage::Current();
  if (!stage) return;
  if (const AnimationLayer* layer = stage->layer) {
    layer->bar->SetEnabled(!held);
    layer->menu->SetEnabled(!held);
  }
  Object& counter = *stage->star_counter;
  // An empty sorting takes the counter's own place above the panel away again.
  counter.SetSorting(held ? std::optional(Sorting{Layer::kPanel, 1}) : std::nullopt);
  for (Button* button : counter.GetAllInTree<Button>()) button->SetEnabled(!held);
}

void UnlockAreasPanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  // GiveWay opens this panel only when the current map is not the last, so there is a next one.
  const StarMap next(StarMap::Current().id() + 1);
  image->SetPicture(next.Card());
  cardName->SetText(next.Name());
}

void UnlockAreasPanel::ClickUnlock() {
  // Stored first, so that the steps below already find the new map as the current one.
  StarMap::kCurrentMap.Set(StarMap(StarMap::Current().id() + 1).id());
  if (SimulateData::simulateData) SimulateData::simulateData->initdata();
  if (const auto stage = StarMapStage::Current()) stage->PlayAreaUnlockEffect();
  Close();
}

}  // namespace tilva
