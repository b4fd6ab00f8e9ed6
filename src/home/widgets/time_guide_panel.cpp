/*
 * Builds a fixed panel with three booster icons, a line of text and a button whose click closes
 * it.
 */
#include "home/widgets/time_guide_panel.h"

#include "foundation/kit/dialog.h"
#include "foundation/text/text.h"

namespace tilva {

void TimeGuidePanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Timed boosters"), {880, 880});
  const auto well = dialog.Well({740, 280}).At(0, 170);
  int place = 0;
  // place runs from 0 to 2 and gives each icon its own of the three slots.
  for (const char* icon : {"icons/timed_bomb", "icons/timed_rocket", "icons/timed_colour_ball"}) {
    well.Icon(icon, 200).At(kit::Spread(place++, 3, 230), 0);
  }
  dialog.Paragraph(Text("Until its time runs out, a timed booster is free in every level."), {740, 190})
      .At(0, -80);
  dialog.Button("continue", Text("Continue"), {this, &TimeGuidePanel::ClickContinue}).At(0, -290);
}

}  // namespace tilva
