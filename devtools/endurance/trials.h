#pragma once

#include "app/start_game.h"

namespace tilva {

// Each prints what it found and tells whether all was well. What happens in a run depends on its number
// alone, so a run that failed can be repeated by itself.

/// Lets the monkey loose in the games numbered `first` to `last`, for `actions` actions each. With `trace`
/// the screen is described after every action. Each game starts as `start` says; with `roam` each picks its
/// own home and team pages, and a share of them debug mode too.
bool RunMonkeys(int first, int last, int actions, bool trace, const StartOptions& start = {},
                bool roam = false);
/// The bot plays from an empty store through the real screens until it has passed `last_level`.
bool RunJourney(int last_level, const StartOptions& start = {});
/// Kills one player's game `kills` times, and looks at what each death has left on the disk. With `linked`
/// the store's file is a link to one in another folder.
bool RunKills(int kills, bool linked);
/// Loads and plays the damaged level files numbered `first` to `last`.
bool RunDamagedLevels(int first, int last);
/// The editor loads and saves the levels numbered `first` to `last` with its own buttons, and each saved file
/// plays in the level scene as the shipped one does, on three seeds.
bool RunEditorLevels(int first, int last);
/// Plays every packaged old-format level to its end with the seeds `first` to `last`, as `autoplay` does,
/// and looks at the board after every move.
bool RunLegacySoak(int first, int last);
/// Starts games on the copies of one saved game numbered `first` to `last`, each damaged in its own way.
bool RunDamagedStores(int first, int last);
/// The same with a player's saved game of three levels, a fish and a purchase, damaged in every way that a
/// disk, a hand or another program may, in turn.
bool RunDamagedSavedGames(int first, int last);

}  // namespace tilva
