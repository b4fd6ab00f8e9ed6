#pragma once

#include <cstdint>

namespace tilva {

inline constexpr int kFramesPerSecond = 60;
/// Every frame is this long. Falls and timers decide which matches form, so it never varies.
inline constexpr float kFrameSeconds = 1.f / kFramesPerSecond;

/// The game seconds of this frame: `kFrameSeconds` times the time scale.
float DeltaTime();
/// Game seconds since the game began.
double GameTime();
/// Seconds since the game began, whatever the time scale.
double UnscaledTime();
std::int64_t FrameNumber();

float TimeScale();
/// From 0 to 10; it counts from the next frame.
void SetTimeScale(float scale);

/// Whether the moment `due` has come. Six frames are 0.1 s, whatever the rounding.
constexpr bool HasCome(double due, double now) { return now >= due - 1e-5; }

/// The engine's step: begins the next frame.
void AdvanceGameTime();

}  // namespace tilva
