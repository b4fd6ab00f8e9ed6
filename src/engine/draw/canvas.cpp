/*
 * Fits an object to the camera's view. Resizes of the screen and changes of the view both lead to
 * `Fit`, which sets size, scale and position together. The object needs a parent, whose transform
 * turns the view's size into local units.
 */
#include "engine/draw/canvas.h"

#include "engine/draw/camera.h"
#include "engine/draw/screen.h"

namespace tilva {

Canvas::Canvas(Layer layer, int order) {
  object().SetSorting(layer, order).SetArtUnit(1);
  ScreenResized().Connect(this, &Canvas::Fit);
  ViewChanged().Connect(this, &Canvas::Fit);
  Fit();
}

Canvas::Canvas(Layer layer, int order, Vec2 reference) : Canvas(layer, order) {
  reference_ = reference;
  Fit();
}

void Canvas::SetMatch(float match) {
  match_ = match;
  Fit();
}

void Canvas::Fit() {
  if (object().IsGone()) return;
  const Vec2 stretch = ScreenSize() / reference_;
  // On a 1080 by 2400 screen with the default reference, match 0 gives 1080 by 2400 and match 1
  // gives 864 by 1920.
  const Vec2 size = ScreenSize() / Lerp(stretch.x, stretch.y, match_);
  const Rect view = ViewRect();
  const Vec2 local_size = object().parent()->WorldTransform().Inverse().Vector(view.size());
  object().SetSize(size).SetScale(local_size.y / size.y).SetWorldPosition(view.centre());
}

}  // namespace tilva
