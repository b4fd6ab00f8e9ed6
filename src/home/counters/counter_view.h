#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace tilva {

class Animator;
class Label;
class Object;
class Particles;

inline constexpr Vec2 kCounterSize{320, 110};

/// The parts of a counter of the top bar: a pill with an icon, a number and a plus, which is one button.
struct CounterView {
  static CounterView Build(Object& place, std::string_view name, std::string_view icon, Callback<> action);

  Object& icon;
  Label& number;
  Object& plus;
  /// Its state "bump" swells the icon.
  Animator& animator;
  Particles& sparks;
};

/// Sparks at the middle of `object`, for something that has arrived there.
Particles& AddArrivalSparks(Object& object);

/// Flights count the number that is shown up or down; what is stored has changed already. The sum stops at
/// the limits of a stock, as the stock does.
int ShownNumber(const Label& label);
void AddToShownNumber(Label& label, int amount);
/// Counts the number shown to `to` in `seconds`, and ends on it exactly.
void CountTo(Label& label, int to, float seconds);

}  // namespace tilva
