#pragma once

#include <string>
#include <vector>

namespace tilva {

/// The texts on the running game's screen, without their markup, in tree order.
std::vector<std::string> VisibleTexts();

}  // namespace tilva
