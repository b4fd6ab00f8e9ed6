#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"

namespace tilva {

class SettingsStore;

/// Opens the window and runs a game in it until it is closed. `start` furnishes the new engine.
void RunOnDesktop(SettingsStore& store, std::optional<Vec2i> window_size, const std::function<void()>& start);

}  // namespace tilva
