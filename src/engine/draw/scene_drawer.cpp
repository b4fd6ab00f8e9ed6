#include "engine/draw/scene_drawer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>
#include <tuple>

#include "engine/core/errors.h"
#include "engine/core/joined_rects.h"
#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"
#include "engine/draw/painter.h"
#include "engine/draw/screen.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

/// Rectangles of a mask that meet to within this are joined, so that fewer shapes are cut in two.
constexpr float kHairline = .05f;

}  // namespace

const DrawList& SceneDrawer::Draw(const Object& root) {
  world_to_screen_ = ScreenToWorld().Inverse();
  items_.clear();
  runs_.clear();
  mask_.clear();
  list_.vertices.clear();
  list_.indices.clear();
  list_.batches.clear();
  list_.fastest_motion = 0;

  Collect(root, {.sorting = {}, .alpha = 1, .clip = {{0, 0}, ScreenSize()}});
  // By sorting, then in tree order.
  std::ranges::sort(runs_, {}, [](const Run& run) { return std::tie(run.sorting, run.first); });
  JoinAlong(0, kHairline, mask_);
  JoinAlong(1, kHairline, mask_);

  for (const Run& run : runs_) {
    for (const Item& item : std::span(items_).subspan(run.first, run.count)) DrawItem(item);
  }
  return list_;
}

void SceneDrawer::DrawItem(const Item& item) {
  Drawable& drawable = *item.drawable;
  const Painter::Settings painter_settings{
      .local_to_screen = world_to_screen_ * drawable.object().WorldTransform(),
      .world_to_screen = world_to_screen_,
      .tint = drawable.color() * kWhite.WithAlpha(item.inherited.alpha),
      .blend = drawable.additive() ? Blend::kAdditive : Blend::kNormal,
      .clip = item.inherited.clip,
      .masked = drawable.masked(),
      .mask = mask_};
  Painter painter(list_, painter_settings);
  // Not `Guarded`, which would fetch every name from memory for the few drawables that ever fail.
  try {
    drawable.Draw(painter);
  } catch (const std::exception& error) {
    ReportError(drawable.object().name(), error.what());
  }
  NoteMotion(drawable, painter_settings.local_to_screen.Bounds(drawable.object().LocalRect()));
}

void SceneDrawer::NoteMotion(Drawable& drawable, const Rect& at) {
  Drawable::Drawn& drawn = drawable.drawn();
  const std::int64_t frame = FrameNumber();
  // What has just come has not moved yet, and a new game counts its frames from 0 again.
  if (drawn.frame >= 0 && drawn.frame < frame) {
    const float motion = std::max(glm::length(at.min - drawn.at.min), glm::length(at.max - drawn.at.max)) /
                         static_cast<float>(frame - drawn.frame);
    list_.fastest_motion = std::max(list_.fastest_motion, motion);
  }
  drawn = {at, frame};
}

void SceneDrawer::Collect(const Object& object, Inherited inherited) {
  if (!object.IsActive()) return;
  inherited.alpha *= object.alpha();
  if (object.sorting()) inherited.sorting = *object.sorting();
  if (object.clips()) inherited.clip = inherited.clip.Intersection(OnScreen(object));
  if (inherited.alpha <= 0 || inherited.clip.empty()) return;

  // Most objects draw nothing themselves, and then their components need not be fetched from memory.
  if (object.HasDrawingComponents()) CollectComponents(object, inherited);
  for (const Object* child : object.children()) Collect(*child, inherited);
}

void SceneDrawer::CollectComponents(const Object& object, const Inherited& inherited) {
  for (const auto& component : object.components()) {
    if (component->draw_role() == Component::DrawRole::kNone || !component->IsRunning()) continue;
    if (component->draw_role() == Component::DrawRole::kDrawable) {
      auto& drawable = static_cast<Drawable&>(*component);
      if (drawable.color().a > 0) AddItem(drawable, inherited);
    } else {
      mask_.push_back(OnScreen(object));
    }
  }
}

void SceneDrawer::AddItem(Drawable& drawable, const Inherited& inherited) {
  if (runs_.empty() || runs_.back().sorting != inherited.sorting) {
    runs_.push_back({inherited.sorting, items_.size(), 0});
  }
  items_.push_back({&drawable, inherited});
  ++runs_.back().count;
}

}  // namespace tilva
