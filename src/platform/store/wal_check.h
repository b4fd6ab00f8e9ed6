#pragma once

#include <string_view>

namespace tilva {

/// Whether opening a store with this log would pass over committed frames of it: SQLite reads a log only up
/// to its first damaged frame, and says nothing of what follows. Frames of a commit that was cut short by a
/// kill are no loss, nor are those of an earlier round of the log that is being written over.
bool LogLosesCommits(std::string_view log);

}  // namespace tilva
