/*
 * Gives each chest panel its texts and decides what happens once it closes. An empty
 * FillingMessage makes the base panel show the opening view. The Closed methods first refresh the
 * chest's widget and the hub, then end a running guide, and the level and star chests go on to the
 * play panel.
 */
#include "meta/chests/chests.h"

#include <fmt/core.h>

#include "foundation/panels/panel_manager.h"
#include "foundation/store/store_seams.h"
#include "foundation/text/text.h"
#include "home/hub/hub.h"
#include "meta/chests/chest_widgets.h"
#include "meta/level_entry/play_panel.h"

namespace tilva {
namespace {

// The colour tag relies on the markup that BoxPanelBase::BuildView turns on for the message.
std::string Highlighted(int number) { return fmt::format("<color=#FF0089>{}</color>", number); }

}  // namespace

std::string KeyBoxPanel::Title() const { return Text("Key chest"); }

// The key chest passes its table's names through Text, while the other chests show theirs as
// stored.
std::string KeyBoxPanel::NameOf(const ChestPrize& prize) const { return Text(prize.name); }

namespace {

/// What the tab hub redraws when a chest closes, and the play panel that it may have asked for.
void RefreshTheHub(bool refresh_box) {
  // The hub may be absent, so each of its parts is checked before use.
  if (HubDisplay::current) {
    if (refresh_box) HubDisplay::current->RefreshBox();
    HubDisplay::current->Refresh();
  }
  if (LevelSceneUI::instance && LevelSceneUI::isOpenPlayUI) LevelSceneUI::instance->OpenPlayUI();
}

/// A chest that the hub's guide lit is done with.
void EndTheHubsGuide(ChestWidget* widget) {
  if (!LevelSceneUI::instance || !LevelSceneUI::instance->isMaskIng) return;
  // The mask is closed even when the chest has no widget to put back.
  if (widget) widget->CloseLight();
  LevelSceneUI::instance->CloseMask();
}

}  // namespace

void KeyBoxPanel::Closed() {
  if (KeyBox::instance) KeyBox::instance->Refresh();
  RefreshTheHub(true);
}

std::string LevelBoxPanel::Title() const { return Text("Level chest"); }

std::string LevelBoxPanel::FillingMessage() const {
  // Names the level to reach and not the levels still missing, so a target of 20 shows 20 at level
  // 13.
  return kLevelChest.IsFull() ? "" : Text("Reach Level *to open!", Highlighted(kLevelChest.target()));
}

void LevelBoxPanel::Closed() {
  if (LevelBox::instance) LevelBox::instance->Refresh();
  if (HubDisplay::current) HubDisplay::current->Refresh();
  EndTheHubsGuide(LevelBox::instance.get());
  MyUiManager::OpenUI<PlayPanel>();
}

std::string StarBoxPanel::Title() const { return Text("Star chest"); }

std::string StarBoxPanel::FillingMessage() const {
  // Counts down, unlike the level chest: the number is the stars still missing.
  return kStarChest.IsFull()
             ? ""
             : Text("Collect * stars to open!", Highlighted(kStarChest.target() - kStarChest.count()));
}

void StarBoxPanel::Closed() {
  if (StarBox::instance) StarBox::instance->Refresh();
  RefreshTheHub(false);
  EndTheHubsGuide(StarBox::instance.get());
  MyUiManager::OpenUI<PlayPanel>();
}

}  // namespace tilva
