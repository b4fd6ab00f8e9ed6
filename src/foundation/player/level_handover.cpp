/*
 * Keeps the selected level as a stored player value; 0 passes through unchanged.
 */
#include "foundation/player/level_handover.h"

#include "foundation/player/user_data.h"

namespace tilva {

int LevelManager::level() { return UserData::DB_SelectLevel.Get(); }

void LevelManager::SetLevel(int level) { UserData::DB_SelectLevel.Set(level < 0 ? 1 : level); }

}  // namespace tilva
