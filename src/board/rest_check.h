#pragma once

#include <string>
#include <vector>

namespace tilva {

class Developer;

/// Nothing is under way on the board: no swap, removal, timer, effect, bullet, flyer or fall. It can hold for
/// a few frames between one thing and the next; `Developer::IsIdle` adds the second of quiet.
bool IsStill(const Developer& board);

/// What is wrong with a board that should be at rest; nothing when all is well. It finds most ways to get
/// stuck: a lock, a count or a reservation that was never released, a guarded piece, a piece drawn off its
/// square. The locks that the end of the level holds are allowed for.
std::vector<std::string> RestFaults(const Developer& board);

}  // namespace tilva
