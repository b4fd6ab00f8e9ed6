#pragma once

namespace tilva {

class FolderFiles;

/// Reads every table, index and list of the packaged files in full, as the game will, and throws with the
/// file and line of the first fault. These files are part of the install: a game that starts without them
/// shows blank screens, so the programs refuse to start instead. Pictures, sounds and levels are read only
/// when used, and the game plays on without one that is damaged.
void CheckPackagedContent(const FolderFiles& files);

}  // namespace tilva
