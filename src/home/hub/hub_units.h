#pragma once

namespace tilva {

/// The hub is laid out on a screen 720 wide, which the canvas's 1080 pixels scale up.
inline constexpr float kDesignWidth = 720;
inline constexpr float kDesignScale = 1080 / kDesignWidth;
/// The kit's parts are measured in pixels: this scale puts one into the hub's units.
inline constexpr float kPixel = 1 / kDesignScale;
/// The pages' room is what the top bar and, at the bottom, the tab bar and the icons above it leave.
inline constexpr float kTopBandHeight = 170;
inline constexpr float kBottomBandHeight = 260;

}  // namespace tilva
