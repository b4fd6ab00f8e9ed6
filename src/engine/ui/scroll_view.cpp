/*
 * Moves a content object behind a clipped window. A drag places the content directly, while the
 * wheel only adds to a travel that is still to be made. OnLateUpdate then measures the speed of a
 * drag or, without one, lets Glide work off the wheel travel, the speed and any stretch beyond the
 * ends. It also reports each change of position, whoever made it. Limits gives the range of
 * positions that all of this is measured against.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/time/game_time.h"
#include "engine/ui/layout.h"

namespace tilva {
namespace {

// Shares are per frame, and lengths in art units.
constexpr float kGlideKept = .96f;
constexpr float kGlideKeptBeyondEnd = .6f;
constexpr float kSpringShare = .18f;
constexpr float kWheelShare = .3f;
constexpr float kVelocitySmoothing = .35f;
constexpr float kWheelNotch = 180;
constexpr float kRestSpeed = 15;
constexpr float kFastestGlide = 7000;
constexpr float kHairline = .5f;

/// How far the content follows a pull beyond its end: ever less, and never by a whole window.
float Stretched(float pull, float window) {
  constexpr float kGive = .55f;
  // With a window of 500, a pull of 100 moves the content by about 50 and one of 1000 by about
  // 262. The sign of the pull is kept.
  return window > 0 ? pull * kGive * window / (std::abs(pull) * kGive + window) : 0;
}

}  // namespace

ScrollView::ScrollView(Axes axes) : content_(object().SetClips(true).AddChild("Content")), axes_(axes) {
  switch (axes) {
    case Axes::kHorizontal:
      content_->SetAnchors(anchor::kBottomLeft, anchor::kTopLeft).SetPivot(anchor::kLeft);
      break;
    case Axes::kBoth:
      content_->SetAnchor(anchor::kTopLeft).SetPivot(anchor::kTopLeft);
      break;
    // kNone is laid out like kVertical. A later SetAxes changes only the movement, not these
    // anchors.
    default:
      content_->SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
  }
}

Rect ScrollView::Limits() const {
  const Rect window = object().LocalRect();
  const Vec2 size = content_->Size() * content_->scale();
  const Vec2 pivot = content_->pivot();
  // A content that is smaller than the window rests where their pivots meet.
  const Vec2 rest = window.PointAt(pivot);
  // For a window from -250 to 250 and a content 800 high with its pivot at the top, the spare is
  // 300 and y runs from 250, which shows the top, to 550, which shows the bottom.
  const Vec2 spare = glm::max(size - window.size(), Vec2{});
  return {rest - spare * (1.f - pivot), rest + spare * pivot};
}

void ScrollView::ArrangeContent() {
  if (Layout* layout = content_->Get<Layout>()) layout->Arrange();
}

Vec2 ScrollView::NormalisedPosition() const {
  const Rect limits = Limits();
  Vec2 position = anchor::kTopLeft;
  for (const int axis : {0, 1}) {
    const float range = limits.size()[axis];
    // Runs against the position, as content that moves up shows what is lower. It is not clamped,
    // so a stretch gives values outside 0 to 1. An axis without room keeps the top left value.
    if (range > 0) position[axis] = (limits.max[axis] - content_->LocalPosition()[axis]) / range;
  }
  return position;
}

void ScrollView::SetNormalisedPosition(Vec2 position) {
  // The layout must run first, or the limits would come from old sizes. Stopping keeps a glide or
  // wheel travel from carrying the content off again.
  ArrangeContent();
  StopMovement();
  content_->SetLocalPosition(Limits().PointAt(1.f - glm::clamp(position, 0.f, 1.f)));
}

Vec2 ScrollView::PositionOf(const Object& item) {
  ArrangeContent();
  // By local positions, as a panel that is popping up may have no scale yet.
  Vec2 middle = item.LocalRect().centre();
  for (const Object* at = &item; at != nullptr && at != content_; at = at->parent()) {
    middle = at->LocalPosition() + middle * at->scale();
  }
  // Where the content would have to lie for the item's middle to meet the window's.
  const Vec2 wanted = object().LocalRect().centre() - middle * content_->scale();
  const Rect limits = Limits();
  // The tiny least size avoids a division by zero on an axis without room, where every share leads
  // to the same place anyway.
  return glm::clamp((limits.max - wanted) / glm::max(limits.size(), Vec2{1e-6f}), 0.f, 1.f);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  dragging_ = true;
  // Measured from where the pointer was a frame ago, so the OnDrag that follows at once makes this
  // frame's step, and the travel before the drag began causes no jump.
  grip_ = content_->LocalPosition() - ToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // Disabling the view ends its drag, and what is left of the pointer's drag is then ignored.
  if (!dragging_) return;
  const Rect limits = Limits();
  const Vec2 wanted = ToLocal(event.position) + grip_;
  Vec2 position = content_->LocalPosition();
  for (const int axis : {0, 1}) {
    if (!HasAxis(axes_, axis)) continue;
    // Only the part beyond the end is stretched; within the limits the content follows the pointer
    // exactly.
    position[axis] = std::clamp(wanted[axis], limits.min[axis], limits.max[axis]);
    position[axis] += Stretched(wanted[axis] - position[axis], object().Size()[axis]);
  }
  content_->SetLocalPosition(position);
}

void ScrollView::OnWheel(const PointerEvent& event) {
  const float travel = event.wheel * kWheelNotch * object().art_unit();
  // The wheel replaces a glide instead of adding to it.
  velocity_ = {};
  wheel_travel_ += HasAxis(axes_, 1) ? Vec2{0, -travel} : Vec2{travel, 0};
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::OnLateUpdate() {
  Vec2 position = content_->LocalPosition();
  if (dragging_) {
    const float fastest = kFastestGlide * object().art_unit();
    const Vec2 speed = glm::clamp((position - last_position_) / kFrameSeconds, -fastest, fastest);
    // Each frame takes over 35 percent of the newest speed, so holding still for ten frames before
    // letting go leaves about 1 percent of a flick.
    velocity_ = Lerp(velocity_, speed, kVelocitySmoothing);
  } else {
    const Rect limits = Limits();
    for (const int axis : {0, 1}) {
      if (HasAxis(axes_, axis)) position[axis] = Glide(axis, position[axis], limits);
    }
    if (position != content_->LocalPosition()) content_->SetLocalPosition(position);
  }
  if (position == last_position_) return;
  last_position_ = position;
  on_scrolled(NormalisedPosition());
}

float ScrollView::Glide(int axis, float position, const Rect& limits) {
  const float unit = object().art_unit();
  const auto within = [&](float value) { return std::clamp(value, limits.min[axis], limits.max[axis]); };

  if (float& travel = wheel_travel_[axis]; travel != 0) {
    // Cut at the ends, so the wheel never stretches the content. A travel of 180 goes 54 in the
    // first frame and 37.8 in the next, and the last half unit goes at once. Until it is used up,
    // speed and spring wait on this axis.
    travel = within(position + travel) - position;
    const float step = std::abs(travel) < kHairline * unit ? travel : travel * kWheelShare;
    travel -= step;
    return position + step;
  }

  float& speed = velocity_[axis];
  position += speed * kFrameSeconds;
  const float beyond = position - within(position);
  speed *= beyond == 0 ? kGlideKept : kGlideKeptBeyondEnd;
  if (std::abs(speed) < kRestSpeed * unit) speed = 0;
  // The spring takes back 18 percent of the excess a frame, 100 becoming 82 and then about 67, and
  // the last half unit snaps to the end.
  return std::abs(beyond) < kHairline * unit ? within(position) : position - beyond * kSpringShare;
}

}  // namespace tilva
