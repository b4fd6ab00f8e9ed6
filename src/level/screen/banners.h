#pragma once

namespace tilva {

class Object;

/// Sweeps the level's goals across `screen` in the moment before play begins.
void ShowGoalBanner(Object& screen);

/// The celebration of a win, on `screen`. It is hidden, and plays whenever it is shown.
Object& AddCelebration(Object& screen);

}  // namespace tilva
