/*
 * Moves a sprite's fill towards `value` and writes the label beside it. The component is enabled
 * only for a glide: `SetValue` switches updates on, and `OnUpdate` switches them off when the fill
 * is close enough.
 */
#include "foundation/widgets/progress_bar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

/// The share of the way that is left which the fill goes in a second.
constexpr float kGlideRate = 2.5f;
constexpr float kCloseEnough = 0.001f;

}  // namespace

// A value set before the start is shown at once, without a glide.
void ProgressBar::OnStart() {
  DirectSetValue(value, true);
  SetEnabled(false);
}

void ProgressBar::OnUpdate() {
  const float left = value - image->fill();
  // Each step covers a part of what is left, so the fill slows down and would not quite arrive;
  // `BackWidth` closes the last 0.001. From 0 to 1, a frame of 0.02 seconds at speed 1 first moves
  // it by 0.05.
  if (std::abs(left) > kCloseEnough)
    return image->SetFill(image->fill() + speed * left * kGlideRate * DeltaTime());
  BackWidth();
  SetEnabled(false);
}

void ProgressBar::SetValue(float target) {
  value = std::clamp(target, 0.f, 1.f);
  SetEnabled(true);
}

void ProgressBar::DirectSetValue(float target, bool countration) {
  value = std::clamp(target, 0.f, 1.f);
  BackWidth();
  // The cast cuts the fraction off: 0.999 is written as "99%", and only a full bar says "100%".
  if (!countration && text) text->SetText(fmt::format("{}%", static_cast<int>(value * 100)));
}

void ProgressBar::BackWidth() { image->SetFill(value); }

void ProgressBar::SetBOutOfAText(int total, int count) {
  if (text) text->SetText(fmt::format("{}{}{}", count, mid, total));
}

void ProgressBar::SetBOutOfAText(int number) {
  if (text) text->SetNumber(number);
}

}  // namespace tilva
