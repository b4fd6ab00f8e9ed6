#include "home/counters/counter_view.h"

#include "engine/animation/animator.h"
#include "engine/draw/label.h"
#include "engine/draw/particles.h"
#include "foundation/kit/kit.h"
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
  return {picture, number, plus, face.object().Add<Animator>("home/counter"), AddArrivalSparks(picture)};
}

Particles& AddArrivalSparks(Object& object) { return object.AddChild("sparks").Add<Particles>(kSparks); }

int ShownNumber(const Label& label) { return ParseInt(label.text()); }

void AddToShownNumber(Label& label, int amount) { label.SetNumber(ShownNumber(label) + amount); }

}  // namespace tilva
