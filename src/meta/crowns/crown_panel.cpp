/*
 * Shows the win streak as a crown on a bar above which three cards list the gifts of each step.
 * Show starts from the streak last seen, and CatchUp, half a second later, stores the current one
 * and slides to it. The slide runs backwards when the streak has fallen.
 */
#include "meta/crowns/crown_panel.h"

#include <algorithm>

#include "engine/ui/slider.h"
#include "foundation/kit/dialog.h"
#include "foundation/player/user_data.h"
#include "meta/crowns/crown_gifts.h"

namespace tilva {
namespace {

constexpr float fillValues[] = {0, 0.19f, 0.51f, 0.86f, 1};
constexpr float kSlideDelay = 0.5f;
constexpr float kSlideTime = 0.3f;
constexpr Vec2 kBarSize{700, 60};

// Streaks past the table use its last entry, so 4 and 7 both fill the bar. The explicit int is
// needed because std::size is unsigned.
float FillOf(int crowns) { return fillValues[std::clamp<int>(crowns, 0, std::size(fillValues) - 1)]; }

}  // namespace

void CrownPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Win streak"), {920, 1160});
  dialog.CloseButton();
  dialog.Paragraph(Text("Win levels in a row to start the next one with special pieces!"), {760, 150})
      .At(0, 390);
  for (int step = 0; step < kCrownGiftCount; ++step) {
    const auto card = dialog.Row({216, 440}).At(kit::Spread(step, kCrownGiftCount, 236), 70);
    backObjs[step] = card.Picture("ui/row_picked", card.object().Size());
    card.Heading(std::to_string(step + 1), 60).At(0, -165);
    // Each card stacks the gifts of the steps before it and its own; the third has them at heights
    // -70, 38 and 146.
    for (int gift = 0; gift <= step; ++gift) card.Icon(kCrownGifts[gift], 115).At(0, -70 + 108.f * gift);
  }
  const auto bar = dialog.Bar(kBarSize, kit::Tone::kOrange).At(-12, -235);
  slider = bar.object().Add<Slider>();
  slider->SetParts(bar->image, &bar.Icon("icons/crown", 120).object());
  // The slider drives the fill, and only shows the streak.
  bar->SetEnabled(false);
  slider->SetEnabled(false);
  dialog.Button("continue", Text("Continue"), {this, &CrownPanel::Close}).At(0, -430);
}

void CrownPanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  const int last = UserData::DB_QelLastCrownNumber.Get();
  slider->SetValue(FillOf(last));
  Highlight(last);
  After(kSlideDelay, {this, &CrownPanel::CatchUp});
}

void CrownPanel::CatchUp() {
  const int crowns = UserData::DB_QelCrownNumber.Get();
  // Stored here and not in Show, which still needs the old value as the start of the slide.
  UserData::DB_QelLastCrownNumber.Set(crowns);
  tween::Number(*slider, slider->value(), FillOf(crowns), kSlideTime,
                [this](float fill) { slider->SetValue(fill); });
  Highlight(crowns);
}

void CrownPanel::Highlight(int crowns) {
  for (int step = 0; step < kCrownGiftCount; ++step) {
    // At most one card is lit: none at 0 crowns, the second at 2, and the third from 3 upwards.
    backObjs[step]->SetActive(step + 1 == std::min(crowns, kCrownGiftCount));
  }
}

}  // namespace tilva
