#include "legacy_board/core/board_camera.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "foundation/panels/panel_manager.h"

namespace tilva::legacy {

float CameraTr::SizeFor(int width, int height) {
  const int larger = std::max(width, height);
  if (larger >= 8) return 7.77f;
  if (larger == 7) return 6.77f;
  return 6.2f;
}

void CameraTr::Init(int width, int height) {
  if (!cam) return;
  // The sizes are for a screen of 9:16. A taller one shows as much of the width, so that a wide board keeps
  // its margin at the sides.
  constexpr float kDesignedHeightPerWidth = 16.0f / 9;
  const Vec2 screen = ScreenSize();
  const float taller = screen.x > 0 ? screen.y / screen.x / kDesignedHeightPerWidth : 1;
  cam->SetSize(SizeFor(width, height) * std::max(1.0f, taller));
}

float CameraSize::FittedSize(const Bounds& bounds, Vec2 screen, float size, Vec2 position) {
  // The corner of the view, as the camera stands before it is moved.
  const Vec2 corner = position + Vec2(size * screen.x / screen.y, size);
  const float half_width = bounds.size.x / 2;
  const float half_height = bounds.size.y / 2;
  const float needed = corner.x * half_height / (corner.y / 2);
  const float shown = std::max(needed, half_width);
  return shown / screen.x * screen.y * kMargin;
}

void CameraSize::OnStart() {
  cam = object().Get<Camera>();
  Adaptation();
}

void CameraSize::Adaptation() {
  if (!cam) return;
  const float size = FittedSize(bounds, ScreenSize(), cam->size(), object().WorldPosition());
  cam->SetSize(size);
  object().SetWorldPosition(bounds.center);
  if (MyUiManager::action) MyUiManager::action->SetCamSize(size);
}

}  // namespace tilva::legacy
