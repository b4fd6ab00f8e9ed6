/*
 * Builds the engine last, over services that are members already constructed.
 */
#include "fuzz/support/quiet_game.h"

namespace tilva {

QuietGame::QuietGame() {
  engine_.emplace(Services{store_, clock_, files, audio_, http_, images_, typesetter_, device_}, 1);
}

}  // namespace tilva
