/*
 * Builds the pill that the coin and star counters share, and changes the number on its label. The
 * label's own text is the only record of what is shown: the functions read it back, work out a new
 * number and write it again. None of them touches the player's stock.
 */
#include "home/counters/counter_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/draw/label.h"
#include "engine/draw/particles.h"
#include "engine/time/tween.h"
#include "foundation/kit/kit.h"
#include "foundation/util/saturating.h"
#include "foundation/util/strings.h"

namespace tilva {
namespace {

constexpr ParticleStyle kSparks{.picture = "ui/sparkle",
                                .burst = 8,
                                .life = {.35f, .6f},
                                .size = {34, 64},
                                .growth = .3f,
                                .speed = {180, 420},
                                .drag = 3,
                                .spin = {-200, 200},
                                .color = Color::Hex(0xfff2a0)};

}  // namespace

CounterView CounterView::Build(Object& place, std::string_view name, std::string_view icon,
                               Callback<> action) {
  const auto face = kit::Box(place).PictureButton(name, {}, std::move(action), kCounterSize);
  face.Picture("ui/counter", {280, 80}).At(10, 0);
  Label& number = face.Label("", 48, 150).At(16, 2).label();
  Object& plus = face.Icon("ui/plus", 68).At(128, 0).object();
  Object& picture = face.Icon(icon, 112).At(-112, 0).Named("icon").object();
  // The sparks are a child of the icon, so they burst where the icon is, wherever that moves.
  return {picture, number, plus, face.object().Add<Animator>("home/counter"), AddArrivalSparks(picture)};
}

Particles& AddArrivalSparks(Object& object) { return object.AddChild("sparks").Add<Particles>(kSparks); }

// Text that does not parse, such as that of a label still blank, counts as 0. Parsing in 64 bits
// lets a number too large for an int be clamped instead of lost.
int ShownNumber(const Label& label) {
  const auto shown = TryParseInt<int64_t>(label.text()).value_or(0);
  return static_cast<int>(
      std::clamp<int64_t>(shown, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void AddToShownNumber(Label& label, int amount) {
  label.SetNumber(SaturatingAdd(ShownNumber(label), amount));
}

void CountTo(Label& label, int to, float seconds) {
  // An earlier count would go on writing to the same label. Since the new one starts from the
  // number shown, it takes over midway without a jump.
  tween::Kill(label);
  const int from = ShownNumber(label);
  // In whole numbers: a float holds no more than 24 bits, and a stock's last coins would be lost to it.
  tween::Number(label, 0, 1, seconds, [&label, from, to](float share) {
    // Subtracted as doubles, because two ints far apart can differ by more than an int holds. From
    // 100 to 200, a share of .25 shows 125.
    const double way = static_cast<double>(to) - from;
    label.SetNumber(share >= 1 ? to : std::llround(from + way * std::clamp(share, 0.f, 1.f)));
  });
}

}  // namespace tilva
