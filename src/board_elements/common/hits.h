#pragma once

namespace tilva {

class Block;

/// Marks a piece as spent, so that matches, effects and the loader pass it by.
void Retire(Block& piece);

/// Hits it once for each hit point that it has now.
void HitUntilBroken(Block& piece);

/// Counts one for its goal, and shows it at once.
void CountForGoal(const Block& piece);
/// Counts a hit that has just been taken, if it was the last or the kind counts every one.
void CountHit(const Block& piece);
/// Counts one for its goal, which shows it when the flyer that this starts has arrived.
void SendToGoal(const Block& piece, float scale = 1);

}  // namespace tilva
