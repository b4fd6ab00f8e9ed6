#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tilva {

// What is on the running game's screen, in tree order.

/// Those that are shown, by their class names.
std::vector<std::string> PanelNames();
/// Without their markup.
std::vector<std::string> VisibleTexts();
/// The buttons that a tap would reach now: "PlayPanel/play" in a panel, else the object's name alone. A name
/// that comes again is numbered, as "ShopPanel/buy#2".
std::vector<std::string> ButtonNames();
/// Where a tap reaches the button of that name; nothing when it is hidden or covered.
std::optional<Vec2> FindButton(std::string_view name);
/// The same, but throws when it is hidden or covered.
Vec2 PointOfButton(std::string_view name);

}  // namespace tilva
