/*
 * Runs an obstacle whose hit points show as creatures in four burrows and grow back with time.
 * Triggered takes a point, FrameUpdate adds those that regrowth_ returns, and both call
 * UpdateDisplay to bring the pictures into line with hp. Its break counts for the goal once per
 * point of setHP.
 */
#include "board_elements/creatures/gophers_block.h"

#include <algorithm>

#include "board/developer.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"

namespace tilva {
namespace {

constexpr Vec2 kBurrowPlaces[] = {{-.44f, .22f}, {.44f, .22f}, {-.44f, -.6f}, {.44f, -.6f}};
/// The share of an eel's picture that lies below the mouth of its burrow.
constexpr Vec2 kEelPivot{0.5f, 0.15f};

}  // namespace

Gophers_Block::Gophers_Block(const PieceKind& kind) : LargeObstacle(kind, "elements/eel_bank") {
  for (const Vec2& place : kBurrowPlaces) {
    Object& eel = AddMovingPart(*this, "elements/eel", place).SetPivot(kEelPivot);
    AnimatePart(eel, "EelSway");
    // The lid starts hidden and the eel shown, as full hp requires. UpdateDisplay compares the eel
    // alone, so the two must start as opposites.
    burrows_.push_back({eel, AddPart(*this, "elements/eel_lid", place).SetActive(false)});
  }
}

void Gophers_Block::InitStart() { TheBoard().gophers.emplace_back(this); }

void Gophers_Block::FrameUpdate() {
  LargeObstacle::FrameUpdate();
  if (triggered || hp >= setHP) return;
  const int returning = regrowth_.Advance();
  if (returning == 0) return;
  hp = std::min(hp + returning, setHP);
  UpdateDisplay();
}

void Gophers_Block::Triggered() {
  if (hp <= 0) return;
  --hp;
  regrowth_.OnHit();
  UpdateDisplay();
  Animate("PotionsShakeAnimation1");
  PlayAudio("cupboard_door_break");
  if (hp > 0) return;
  Collapse(material::kSand);
  for (int eel = 0; eel < setHP; ++eel) CountForGoal(*this);
}

void Gophers_Block::UpdateDisplay() {
  for (int i = 0; i < std::ssize(burrows_); ++i) {
    const Burrow& burrow = burrows_[i];
    // Burrows empty from the front: with a setHP of 4 and an hp of 3, index 0 hides and 1 to 3
    // stay out.
    const bool out = i >= setHP - hp;
    // Skipping unchanged burrows keeps the clip and the splash to those that change.
    if (burrow.eel->IsActive() == out) continue;
    burrow.eel->SetActive(out);
    burrow.mask->SetActive(!out);
    AnimatePart(*burrow.eel, "EelRise");
    ShowSplash(burrow.mask->WorldPosition(), material::kSand);
  }
}

}  // namespace tilva
