#pragma once

#include <string>

namespace tilva {

/// Shows `line` in a window of its own, for a player who started the game from the desktop's menu and has
/// no terminal to read it in. Returns when it is closed, or at once where no window can open.
void ShowErrorWindow(const std::string& line);

}  // namespace tilva
