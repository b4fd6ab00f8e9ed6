/*
 * Changes values over time. The functions of `tween` wrap a getter and a setter into a `Begin`,
 * which reads the starting value and returns the `Apply` that sets each later one. `Make` puts the
 * tween into a shared list, and `AdvanceAll` moves every tween that is neither paused nor gone on
 * by the frame's game time. Killing only marks a tween; it is freed at the end of `AdvanceAll`, so
 * callbacks may kill or add tweens while the list is being walked.
 */
#include "engine/time/tween.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/errors.h"
#include "engine/core/game_static.h"
#include "engine/core/object.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

constexpr int kSamplesPerCurveSpan = 16;

auto& tweens = GameStatic<std::vector<std::unique_ptr<Tween>>>();

std::vector<Vec2> SampleCurve(const std::vector<Vec2>& points) {
  const int steps = static_cast<int>(points.size()) * kSamplesPerCurveSpan;
  std::vector<Vec2> samples;
  for (int step = 0; step < steps; ++step)
    samples.push_back(CatmullRom(points, static_cast<float>(step) / steps));
  // The steps stop short of a share of 1, so the end is added by itself: 3 points give 48 samples
  // and then this one.
  samples.push_back(points.back());
  return samples;
}

/// A line of points with the lengths of its spans, which a path measures once rather than every frame.
class MeasuredLine {
 public:
  explicit MeasuredLine(const std::vector<Vec2>& line) {
    stops_.reserve(line.size());
    for (std::size_t index = 0; index < line.size(); ++index) {
      // The first point has no span before it, which is why `At` starts looking from index 1.
      stops_.push_back({line[index], index == 0 ? 0.f : glm::distance(line[index - 1], line[index])});
      length_ += stops_.back().span;
    }
  }

  /// The point `share` of the way along.
  Vec2 At(float share) const {
    // Under an ease that overshoots, the path stays at its end instead of running past it.
    if (share >= 1) return stops_.back().point;
    // Uses up the distance span by span. With spans of 3 and 1, a share of 0.9 is 3.6: the first
    // span takes 3, and 0.6 is left in the second.
    float left = length_ * share;
    for (std::size_t index = 1; index < stops_.size(); ++index) {
      const float span = stops_[index].span;
      if (left < span) return MoveTowards(stops_[index - 1].point, stops_[index].point, left);
      left -= span;
    }
    return stops_.back().point;
  }

 private:
  /// A point and the length of the span that ends at it.
  struct Stop {
    Vec2 point;
    float span;
  };

  std::vector<Stop> stops_;
  float length_ = 0;
};

// The steps hold the object by reference. That is sound because the object is also the target, and
// a tween whose target has gone is killed before it is applied.
template <class T>
Tween& Property(Object& object, T (Object::*get)() const, Object& (Object::*set)(T), T to, float seconds) {
  return tween::Value(
      object, to, seconds, [&object, get] { return (object.*get)(); },
      [&object, set](T value) { (object.*set)(value); });
}

Tween& MoveAlongAxis(Object& object, int axis, float to, float seconds) {
  const auto set = [&object, axis](float value) {
    // Reads the position afresh each time and changes one axis, so that something else can move
    // the other meanwhile.
    Vec2 position = object.LocalPosition();
    position[axis] = value;
    object.SetLocalPosition(position);
  };
  return tween::Value(
      object, to, seconds, [&object, axis] { return object.LocalPosition()[axis]; }, set);
}

}  // namespace

Tween::Tween(const Entity& target, float seconds, Begin begin)
    : target_(&target), seconds_(seconds), begin_(std::move(begin)) {}

Tween& Tween::Make(const Entity& target, float seconds, Begin begin) {
  // The list owns tweens through pointers, so the returned reference stays good when the list
  // grows.
  return *tweens.emplace_back(new Tween(target, seconds, std::move(begin)));
}

Tween& Tween::WithEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::WithDelay(float seconds) {
  // Sets the clock instead of adding to it: a second delay replaces the first, and a call on a
  // tween under way makes it wait again.
  elapsed_ = -seconds;
  return *this;
}

Tween& Tween::Repeating(Repeat repeat) {
  repeat_ = repeat;
  return *this;
}

Tween& Tween::OnUpdate(Callback<> callback) {
  on_update_ = std::move(callback);
  return *this;
}

Tween& Tween::OnPause(Callback<> callback) {
  on_pause_ = std::move(callback);
  return *this;
}

void Tween::SetPaused(bool paused) {
  // Only the change from running to paused counts, so pausing twice runs the callback once.
  const bool pausing = paused && !paused_ && !IsGone();
  paused_ = paused;
  if (!pausing || !on_pause_) return;
  // With a pause callback the tween is over for good, and unpausing does not bring it back.
  // Without one it merely stands still.
  Kill();
  on_pause_();
}

Tween& Tween::OnComplete(Callback<> callback) {
  on_complete_ = std::move(callback);
  return *this;
}

float Tween::Progress() const {
  // No duration counts as done, which also avoids a division by zero. `HasCome` lets a tween end
  // on its proper frame although the summed time may fall a hair short.
  if (seconds_ <= 0 || (repeat_ == Repeat::kNever && HasCome(seconds_, elapsed_))) return 1;
  const double rounds = elapsed_ / seconds_;
  // The remainders of a division by 2 and by 1, to the last bit as `std::fmod` gives them, at a fraction of
  // its cost: every part of each is exact.
  if (repeat_ == Repeat::kThereAndBack) {
    // Rises over one round and falls over the next: 0.25 rounds give 0.25, 1.25 give 0.75 and 2.25
    // give 0.25 again.
    return static_cast<float>(1 - std::abs(rounds - 2 * std::trunc(rounds / 2) - 1));
  }
  return static_cast<float>(rounds - std::trunc(rounds));
}

void Tween::Advance() {
  elapsed_ += DeltaTime();
  if (!HasCome(0, elapsed_)) return;
  // Happens once, in the first step after the delay, so tweens started one after another by delays
  // each read the value as they find it. Repeats go back to this same start.
  if (!apply_) apply_ = begin_();
  const float progress = Progress();
  // The value is set before the update callback runs, so the callback sees the new one.
  apply_(Eased(ease_, progress));
  Guarded("a tween's update", on_update_);
  // Checked after the update callback, which may have killed the tween or destroyed its target;
  // neither may lead to a completion.
  if (progress < 1 || repeat_ != Repeat::kNever || IsGone() || !target_) return;
  // Killed first so that the tween counts as over while its completion runs: pausing the target
  // from there does not set off `on_pause_`.
  Kill();
  on_complete_();
}

void Tween::AdvanceAll() {
  // By index: callbacks make new tweens, which begin in the next frame.
  for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
    Tween& tween = *tweens[index];
    if (!tween.target_) tween.Kill();
    if (tween.IsGone() || tween.paused_) continue;
    // An error ends this tween alone, and the rest still advance in the same frame.
    try {
      tween.Advance();
    } catch (const std::exception& error) {
      tween.Kill();
      ReportError("a tween", error.what());
    }
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->IsGone(); });
}

namespace tween {

Tween& Number(const Entity& target, float from, float to, float seconds, std::function<void(float)> set) {
  // The start is given, so it is not read from anywhere when the delay ends.
  return Value(
      target, to, seconds, [from] { return from; }, std::move(set));
}

Tween& MoveWorld(Object& object, Vec2 to, float seconds) {
  return Property(object, &Object::WorldPosition, &Object::SetWorldPosition, to, seconds);
}

Tween& MoveLocal(Object& object, Vec2 to, float seconds) {
  return Property(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween& MoveLocalY(Object& object, float to, float seconds) { return MoveAlongAxis(object, 1, to, seconds); }

Tween& MoveAnchored(Object& object, Vec2 to, float seconds) {
  return Property(object, &Object::AnchoredPosition, &Object::SetAnchoredPosition, to, seconds);
}

Tween& Scale(Object& object, Vec2 to, float seconds) {
  return Property<Vec2>(object, &Object::scale, &Object::SetScale, to, seconds);
}

Tween& Scale(Object& object, float to, float seconds) { return Scale(object, Vec2{to, to}, seconds); }

Tween& Rotate(Object& object, float degrees, float seconds) {
  return Property(object, &Object::rotation, &Object::SetRotation, degrees, seconds);
}

Tween& Fade(Object& object, float alpha, float seconds) {
  return Property(object, &Object::alpha, &Object::SetAlpha, alpha, seconds);
}

Tween& Path(Object& object, std::vector<Vec2> points, float seconds, PathShape shape) {
  return Tween::Make(object, seconds, [&object, line = std::move(points), shape]() mutable -> Tween::Apply {
    // Puts the object's position at the start of the tween in front of the given points. It
    // changes the step's own copy, which works because `begin_` is called only once per tween.
    line.insert(line.begin(), object.WorldPosition());
    if (shape == PathShape::kCatmullRom) line = SampleCurve(line);
    return [&object, measured = MeasuredLine(line)](float share) {
      object.SetWorldPosition(measured.At(share));
    };
  });
}

void Kill(const Entity& target) {
  for (const auto& tween : tweens) {
    if (tween->target() == &target) tween->Kill();
  }
}

void SetPaused(const Entity& target, bool paused) {
  // First the list: a pause step may make new tweens.
  std::vector<Tween*> matching;
  for (const auto& tween : tweens) {
    if (tween->target() == &target) matching.push_back(tween.get());
  }
  // The collected addresses stay good when the list grows, since only its owning pointers move.
  for (Tween* tween : matching) tween->SetPaused(paused);
}

}  // namespace tween
}  // namespace tilva
