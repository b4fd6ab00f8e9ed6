#include "meta/level_end/give_up.h"

#include "board/developer.h"
#include "board/ending/complete_or_failure.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/store/store_seams.h"

namespace tilva {

void GiveUpLevel(MyUIBase& panel) {
  if (Developer::developer) TheBoard().LoseGame();
  if (LegacyLevelScreen::current) LegacyLevelScreen::current->LoseData();
  // Pieces that are still falling must not end the level a second time, nor win it.
  if (CompleteOrFailure::self) CompleteOrFailure::self->GiveUp();
  panel.Close();
  const bool first_offer = UserData::biftstate;
  UserData::biftstate = !first_offer;
  MyUiManager::OpenUI(first_offer ? panel::kHotSale1 : panel::kHotSale2);
}

}  // namespace tilva
