/*
 * Breaks large cabinets apart one visible part per hit, using the remaining hit points as the
 * index of the part to remove. The order in which a constructor adds parts is therefore the
 * reverse of the order in which they break. Two of the cabinets have a door that is tracked by a
 * flag and costs no hit points, while the safe's door is simply its first part to go.
 */
#include "board_elements/obstacles/cabinets.h"

#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"

namespace tilva {
namespace {

constexpr Vec2 kPlatePlaces[] = {{.53f, -.45f}, {0, -.45f}, {-.53f, -.45f},
                                 {.53f, .33f},  {0, .33f},  {-.53f, .33f}};
constexpr float kBarHeights[] = {-.46f, 0, .46f};
constexpr Vec2 kPinPlaces[] = {{0, .2f}, {-.52f, .2f}, {.52f, .2f}, {-.27f, -.32f}, {.27f, -.32f}};

void Smash(Object& part, Color material) {
  ShowBreaking(part.WorldPosition(), material);
  part.SetActive(false);
}

}  // namespace

AmbryBlock::AmbryBlock(const PieceKind& kind) : LargeObstacle(kind, "elements/cupboard") {
  for (const Vec2& place : kPlatePlaces) plates.emplace_back(AddMovingPart(*this, "elements/plate", place));
  door = AddPart(*this, "elements/cupboard_door");
}

void AmbryBlock::FrameUpdate() {
  LargeObstacle::FrameUpdate();
  // Hits that come between the breaking of the door and this step are dropped by Triggered without
  // costing a hit point, so a single blast cannot run on into the plates.
  if (onDoor && !activePlate) ExposePlates();
}

void AmbryBlock::Triggered() {
  if (hp <= 0) return;
  if (!onDoor) {
    BreakDoor();
    Shake();
    PlayAudio("cupboard_door_break");
    return;
  }
  if (!activePlate) return;

  --hp;
  CountHit(*this);
  if (hp == 0) {
    PlayAudio("cupboard_container_break");
    return Collapse(material::kWood);
  }
  Shake();
  // With 6 hit points left the sixth plate goes, and with 1 left the first. The hit that leaves 0
  // has no plate and has already returned above, before the index could become -1.
  Smash(*plates.at(hp - 1), material::kChina);
  PlayAnyTake("cupboard_plate_", 2);
}

void AmbryBlock::TriggerToDestroy() {
  if (!onDoor) BreakDoor();
  // Triggered does damage only when the door is broken and the plates are exposed, so both are
  // done here without waiting for the next frame.
  ExposePlates();
  LargeObstacle::TriggerToDestroy();
}

void AmbryBlock::BreakDoor() {
  ShowBreaking(Centre(), material::kTeal, size.x);
  door->SetActive(false);
  onDoor = true;
}

void AmbryBlock::ExposePlates() {
  activePlate = true;
  once = false;
}

void AmbryBlock::Shake() {
  Animate(AnyVariant("CupboardShakeAnimation", 2));
  for (const Ref<Object>& plate : plates) AnimatePart(*plate, "PlateRattle");
}

SafeBlock::SafeBlock(const PieceKind& kind) : LargeObstacle(kind, "elements/safe") {
  SetOnlySkillTrigger(true);
  // The order matters, as the index is the hit points left: the door goes at 4, the bars at 3, 2
  // and 1, and the glass at 0, together with the safe.
  hits.emplace_back(AddPart(*this, "elements/safe_glass"));
  for (const float height : kBarHeights) hits.emplace_back(AddPart(*this, "elements/safe_bar", {0, height}));
  hits.emplace_back(AddPart(*this, "elements/safe_door"));
}

void SafeBlock::Triggered() {
  if (hp <= 0) return;
  --hp;
  CountHit(*this);
  Animate("SafeShakeAnimation1");
  Smash(*hits.at(hp), material::kSteel);
  // There are five parts, so 4 hit points left means that the door has just gone; 3, 2 and 1 play
  // the sound of a bar.
  if (hp > 0) return PlayAudio(hp == std::ssize(hits) - 1 ? "safe_door_break" : "safe_handle_break");
  PlayAudio("safe_container_break");
  Collapse(material::kBrass);
}

bowling_Block::bowling_Block(const PieceKind& kind) : LargeObstacle(kind, "elements/pin_cabinet") {
  SetOnlySkillTrigger(true);
  for (const Vec2& place : kPinPlaces) five.emplace_back(AddPart(*this, "elements/pin", place));
  door = AddPart(*this, "elements/pin_shutter");
}

void bowling_Block::Triggered() {
  // The opening hit ends here: it costs no hit point and counts nothing towards the goal.
  if (!opening) return OpenDoor();
  if (hp <= 0) return;
  --hp;
  Animate("PotionsShakeAnimation1");
  PlayAudio("cupboard_door_break");
  // The index is not shifted as it is for the plates: the last hit leaves 0, takes the first pin
  // and then brings down the cabinet too.
  Smash(*five.at(hp), material::kChina);
  PlayAnyTake("cupboard_plate_", 2);
  CountForGoal(*this);
  if (hp == 0) Collapse(material::kClay);
}

void bowling_Block::TriggerToDestroy() {
  if (!opening) OpenDoor();
  LargeObstacle::TriggerToDestroy();
}

void bowling_Block::OpenDoor() {
  opening = true;
  Smash(*door, material::kSteel);
  PlayAudio("cupboard_container_break");
  Animate("PotionsShakeAnimation1");
}

}  // namespace tilva
