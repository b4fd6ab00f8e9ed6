#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace tilva {

/// The scene's orthographic camera. It looks at its object's position, so moving that shakes the world.
class Camera final : public Component {
 public:
  /// That of a scene without a camera, which looks at the origin.
  static constexpr float kDefaultSize = 5;

  explicit Camera(float size = kDefaultSize) : size_(size) {}

  /// The camera created last; or null.
  static Camera* Main();

  /// Half the height of the view, in world units.
  float size() const { return size_; }
  void SetSize(float size);

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  float size_;
  Vec2 announced_position_{};
};

/// The part of the world that is on the screen.
Rect ViewRect();
/// From the virtual screen into the world, and back.
Transform ScreenToWorld();
Vec2 ScreenToWorld(Vec2 point);
Vec2 WorldToScreen(Vec2 point);

/// Raised when another part of the world has come on the screen through the camera.
Signal<>& ViewChanged();

}  // namespace tilva
