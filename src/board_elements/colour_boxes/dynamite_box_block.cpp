/*
 * Runs a box of eight sticks that are lit one by one and blast the board when hp runs out. A
 * colour lights a stick of its own, while a plain trigger lights the first unlit one; both end in
 * Light, which lowers hp and starts Explode at zero.
 */
#include "board_elements/colour_boxes/dynamite_box_block.h"

#include <fmt/format.h>
#include <algorithm>

#include "board/pieces/basic_block.h"
#include "board/seams.h"
#include "board_elements/common/board_work.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"
#include "engine/time/random.h"

namespace tilva {
namespace {

/// Just after the blast, which goes off by itself.
constexpr float kEndTime = 1.51f;

constexpr float kFirstColumn = -0.63f;
constexpr float kColumnSpacing = 0.42f;
constexpr float kFrontHeight = -0.1f;
constexpr float kBackHeight = 0.5f;

// Sticks 0 and 1 have colour 1, and 6 and 7 colour 4. The even one of a pair stands in front.
constexpr int ColourOfStick(int stick) { return stick / 2 + 1; }
constexpr bool IsInFront(int stick) { return stick % 2 == 0; }

}  // namespace

DynamiteBoxBlock::DynamiteBoxBlock(const PieceKind& kind) : LargeObstacle(kind, "elements/dynamite_box") {
  // Counting down adds the back stick of a pair before its front one. Stick 5 stands in column 2,
  // at x = -0.63 + 0.42 * 2 = 0.21, in the back row.
  for (int stick = kSticks - 1; stick >= 0; --stick) {
    const Vec2 place{kFirstColumn + kColumnSpacing * (stick / 2),
                     IsInFront(stick) ? kFrontHeight : kBackHeight};
    dynamites[stick] = AddMovingPart(*this, ColouredPicture(ColourOfStick(stick), "stick"), place);
  }
  AddPart(*this, "elements/dynamite_front");
}

std::optional<int> DynamiteBoxBlock::UnlitStick(int colour) const {
  for (int stick = 0; stick < kSticks; ++stick) {
    if (ColourOfStick(stick) == colour && !downs[stick]) return stick;
  }
  return std::nullopt;
}

void DynamiteBoxBlock::ColorTrigger(int colour) {
  if (const std::optional<int> stick = UnlitStick(colour)) Light(*stick);
}

void DynamiteBoxBlock::Triggered() {
  // Needs an unlit stick while hp is above 0: with all lit, the search would give 8, one past the
  // last stick.
  if (hp > 0) Light(static_cast<int>(std::ranges::find(downs, false) - downs.begin()));
}

void DynamiteBoxBlock::Light(int stick) {
  downs[stick] = true;
  AnimatePart(*dynamites[stick], IsInFront(stick) ? "OnKisalma" : "ArkaKisalma");
  ShowSparkles(dynamites[stick]->WorldPosition(), TintOfColour(ColourOfStick(stick)));
  // One number picks both sounds, so they stay a matching pair.
  const int take = LooksRandom().Int(1, 3);
  PlayAudio(fmt::format("dynamite_box_in_{}", take));
  PlayAudio(fmt::format("dynamite_box_shake_1{}", take));
  Animate("DynamiteBoxShake");

  --hp;
  CountForGoal(*this);
  if (hp == 0) RunAsWork(object(), Explode());
}

Sequence DynamiteBoxBlock::Explode() {
  // Retired before the wait, while the box itself stays until Collapse.
  Retire(*this);
  TheBoard().effects->Dynamite(Centre());
  Animate("DynamiteBoxExplode");
  PlayAudio("dynamite_box_blip");
  co_await Seconds(kEndTime);
  PlayAudio("dynamite_box_explode");
  Collapse(material::kOrange);
}

}  // namespace tilva
