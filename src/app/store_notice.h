#pragma once

namespace tilva {

class SqliteStore;

/// Tells the player, on a strip over every scene, when the saved game was found damaged and for as long as
/// progress is not being saved. `store` must outlast the game.
void ShowStoreNotices(const SqliteStore& store);

}  // namespace tilva
