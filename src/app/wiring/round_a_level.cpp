/*
 * Registers the panels that a player meets before, during and after a level, and fills
 * `select_level_on_map`. That function is declared on the foundation floor, so a map can ask for a
 * level without knowing `PlayPanel`. `WireMeta` calls this as its last step.
 */
#include "app/wiring/wiring.h"
#include "foundation/panels/level_select.h"
#include "foundation/panels/panel_manager.h"
#include "meta/crowns/crown_panel.h"
#include "meta/crowns/victory_gift.h"
#include "meta/ladder/ladder_panels.h"
#include "meta/level_end/exit_panels.h"
#include "meta/level_end/lose_panel.h"
#include "meta/level_end/out_of_moves_panel.h"
#include "meta/level_end/rating_panel.h"
#include "meta/level_end/win_panel.h"
#include "meta/level_entry/play_panel.h"
#include "meta/level_entry/skip_panel.h"
#include "meta/lives/lives_panels.h"

namespace tilva {

void WirePanelsRoundALevel() {
  MyUiManager::Register<BuyLovePanelUI>();
  MyUiManager::Register<AddFreeHeartPanel>();
  MyUiManager::Register<GetLifePanel>();
  // The function set below opens this panel by its type, so it has to stay registered for the
  // maps' buttons to work.
  MyUiManager::Register<PlayPanel>();
  MyUiManager::Register<SkipGKPanel>();
  MyUiManager::Register<VictoryGiftPanel>();
  MyUiManager::Register<CrownPanel>();
  MyUiManager::Register<WINUIPanel>();
  MyUiManager::Register<HaoPing1Pane>();
  MyUiManager::Register<LoseBuyStepPanel>();
  MyUiManager::Register<LosePanel>();
  MyUiManager::Register<ExitPanel>();
  MyUiManager::Register<ExitGamePanel>();
  MyUiManager::Register<huodong100Panel>();
  MyUiManager::Register<huodong100winPanel>();
  MyUiManager::Register<huodong100losePanel>();
  // A map's button opens the panel, which offers the pass level, and then has it offer the button's own.
  select_level_on_map = [](int level) { MyUiManager::OpenUI<PlayPanel>().SetSelectLeve(level); };
}

}  // namespace tilva
