#pragma once

#include <string>

/// The stored clock by which spent lives come back. It needs no scene.
namespace tilva::life_clock {

/// Spends a life, which is free under infinite lives; false when there is none.
bool Spend();
/// Adds lives, but never beyond a full set.
void Add(int lives);

/// Infinite lives stop the clock. If they end unseen, the player would otherwise wait for a life for ever.
void StartIfStopped();
/// Gives the life that is due, if one is, and starts the wait for the next.
void Tick();
/// Gives every life that fell due while nothing ticked.
void CatchUp();

/// The time to the next life or to the end of infinite lives, or the word for full.
std::string Countdown();

}  // namespace tilva::life_clock
