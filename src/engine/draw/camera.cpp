/*
 * Works out which part of the world the screen shows, and raises `view_changed` when a camera is
 * created, resized or found to have moved. The conversions between screen and world all derive
 * from `ViewRect`. Without a main camera it falls back to the default size around the origin.
 */
#include "engine/draw/camera.h"

#include "engine/core/game_static.h"
#include "engine/draw/screen.h"

namespace tilva {
namespace {

Ref<Camera> main_camera;
Signal<>& view_changed = GameStatic<Signal<>>();

}  // namespace

Camera* Camera::Main() { return main_camera; }

void Camera::SetSize(float size) {
  size_ = size;
  view_changed();
}

void Camera::OnCreate() {
  main_camera = this;
  announced_position_ = object().WorldPosition();
  view_changed();
}

// Compares world positions, so a move of a parent counts too.
void Camera::OnLateUpdate() {
  if (object().WorldPosition() == announced_position_) return;
  announced_position_ = object().WorldPosition();
  view_changed();
}

Rect ViewRect() {
  const float height = 2 * (main_camera ? main_camera->size() : Camera::kDefaultSize);
  const Vec2 centre = main_camera ? main_camera->object().WorldPosition() : Vec2{};
  // The width follows the screen's shape: size 5 on a 1080 by 1920 screen shows 5.625 by 10 units.
  return Rect::Around(centre, ScreenSize() * (height / ScreenSize().y));
}

Transform ScreenToWorld() {
  const Rect view = ViewRect();
  return Transform::Of(view.min, 0, view.size() / ScreenSize());
}

Vec2 ScreenToWorld(Vec2 point) { return ScreenToWorld().Point(point); }

Vec2 WorldToScreen(Vec2 point) { return ScreenToWorld().Inverse().Point(point); }

Signal<>& ViewChanged() { return view_changed; }

}  // namespace tilva
