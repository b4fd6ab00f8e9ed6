#include "meta/chests/chests.h"

#include <fmt/core.h>

#include "foundation/panels/panel_manager.h"
#include "foundation/text/text.h"
#include "meta/chests/chest_widgets.h"
#include "meta/level_entry/play_panel.h"

namespace tilva {
namespace {

std::string Highlighted(int number) { return fmt::format("<color=#FF0089>{}</color>", number); }

}  // namespace

std::string KeyBoxPanel::Title() const { return Text("Key chest"); }

std::string KeyBoxPanel::NameOf(const ChestPrize& prize) const { return Text(prize.name); }

void KeyBoxPanel::Closed() {
  if (KeyBox::instance) KeyBox::instance->Refresh();
}

std::string LevelBoxPanel::Title() const { return Text("Level chest"); }

std::string LevelBoxPanel::FillingMessage() const {
  return kLevelChest.IsFull() ? "" : Text("Reach Level *to open!", Highlighted(kLevelChest.target()));
}

void LevelBoxPanel::Closed() {
  if (LevelBox::instance) LevelBox::instance->Refresh();
  MyUiManager::OpenUI<PlayPanel>();
}

std::string StarBoxPanel::Title() const { return Text("Star chest"); }

std::string StarBoxPanel::FillingMessage() const {
  return kStarChest.IsFull()
             ? ""
             : Text("Collect * stars to open!", Highlighted(kStarChest.target() - kStarChest.count()));
}

void StarBoxPanel::Closed() {
  if (StarBox::instance) StarBox::instance->Refresh();
  MyUiManager::OpenUI<PlayPanel>();
}

}  // namespace tilva
