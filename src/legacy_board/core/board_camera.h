#pragma once

#include "engine/core/object.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Camera;
}

namespace tilva::legacy {

/// Fits the board's camera to the level that is loaded.
class CameraTr final : public Component, public LevelPart<CameraTr> {
 public:
  explicit CameraTr(Camera& camera) : cam(camera) {}

  /// Half the height of the view that shows a board of that many columns and rows.
  static float SizeFor(int width, int height);
  /// Sets the camera for a board of that size, on a screen of 9:16 or taller.
  void Init(int width, int height);

  Ref<Camera> cam;

 private:
  void OnCreate() override { ownLevel().cameraTr = *this; }
};

/// Fits the camera on its own object to a rectangle once, centres it there and gives the panels' camera the
/// same size.
class CameraSize final : public Component {
 public:
  struct Bounds {
    Vec2 center{0, 0};
    Vec2 size{22, 11};
  };

  CameraSize() = default;
  explicit CameraSize(Bounds bounds) : bounds(bounds) {}

  /// The size that shows `bounds` on a screen of `screen` pixels, from a camera of `size` at `position`.
  static float FittedSize(const Bounds& bounds, Vec2 screen, float size, Vec2 position);
  void Adaptation();

  Bounds bounds;
  Ref<Camera> cam;

 private:
  static constexpr float kMargin = 1.1f;

  void OnStart() override;
};

}  // namespace tilva::legacy
