/*
 * Breaks the bottles of a rack one at a time and ends the rack with its last hit point. Entries of
 * `bottles` are never removed: a broken bottle is only switched off, so its active flag tells what
 * is left. ColorTrigger finds a bottle with FirstBottle and passes it to BreakBottle, which takes
 * one hit point and may destroy the rack.
 */
#include "board_elements/colour_boxes/potions.h"

#include <algorithm>

#include "board/pieces/basic_block.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"

namespace tilva {
namespace {

constexpr Vec2 kBottlePlaces[] = {{-.43f, .43f}, {.43f, .43f}, {-.43f, -.43f}, {.43f, -.43f}};
// Paired by index with kBottlePlaces: red top left, green top right, yellow bottom left, blue
// bottom right.
constexpr std::array<int, 4> kMixedColours{IdOf(BlockType::red), IdOf(BlockType::green),
                                           IdOf(BlockType::yellow), IdOf(BlockType::blue)};

int ColourOfSoloPotion(const PieceKind& kind) {
  if (kind.type == BlockType::soloredpotion) return IdOf(BlockType::red);
  // Relies on the solo ids running on from green in the order of the colours, so the id one past
  // sologreenpotion gives the colour one past green.
  return kind.id() - IdOf(BlockType::sologreenpotion) + IdOf(BlockType::green);
}

}  // namespace

PotionRack::PotionRack(const PieceKind& kind, std::string_view rack, const std::array<int, 4>& colours)
    : LargeObstacle(kind, rack) {
  for (std::size_t i = 0; i < colours.size(); ++i) {
    Object& part = AddMovingPart(*this, ColouredPicture(colours[i], "potion"), kBottlePlaces[i]);
    AnimatePart(part, "PotionAnimation");
    bottles.push_back({colours[i], part});
  }
}

const PotionRack::Bottle* PotionRack::FirstBottle(int colour) const {
  const auto found = std::ranges::find_if(bottles, [colour](const Bottle& bottle) {
    return bottle.part->IsActive() && (colour == kAnyColour || colour == bottle.colour);
  });
  return found == bottles.end() ? nullptr : &*found;
}

void PotionRack::BreakBottle(const Bottle& bottle, Twitch twitch) {
  ShowSplash(bottle.part->WorldPosition(), TintOfColour(bottle.colour));
  ShowChips(bottle.part->WorldPosition(), material::kIce);
  bottle.part->SetActive(false);
  Animate("PotionsShakeAnimation1");
  for (const Bottle& other : bottles) {
    if (!other.part->IsActive()) continue;
    AnimatePart(*other.part,
                twitch == Twitch::kFirst ? "PotionAnimation1" : AnyVariant("PotionAnimation", 4));
  }

  // One hit point goes with one bottle, so setHP has to be four for the last bottle to bring the
  // rack down.
  --hp;
  CountForGoal(*this);
  if (hp > 0) return;
  PlayAudio("cupboard_container_break");
  Collapse(material::kWood);
}

PotionBlock::PotionBlock(const PieceKind& kind) : PotionRack(kind, "elements/potion_rack", kMixedColours) {}

void PotionBlock::ColorTrigger(int colour) {
  const Bottle* bottle = FirstBottle(colour);
  if (bottle == nullptr) return;
  PlayEither("potion_bottle_break", "potion_bottle_break2");
  BreakBottle(*bottle, Twitch::kFirst);
}

SoloPotionBlock::SoloPotionBlock(const PieceKind& kind) : SoloPotionBlock(kind, ColourOfSoloPotion(kind)) {}

SoloPotionBlock::SoloPotionBlock(const PieceKind& kind, int targetID)
    : PotionRack(kind, ColouredPicture(targetID, "rack"), {targetID, targetID, targetID, targetID}) {}

void SoloPotionBlock::ColorTrigger(int colour) {
  const Bottle* bottle = FirstBottle(colour);
  if (bottle == nullptr) return;
  // Read before BreakBottle lowers it, so the last bottle, at hp 1, leaves the sound to the
  // collapse.
  if (hp > 1) PlayAnyTake("cupboard_plate_", 2);
  BreakBottle(*bottle, Twitch::kAny);
}

void SoloPotionBlock::Triggered() {
  // Needed because the door sound comes before the search for a bottle.
  if (hp <= 0) return;
  PlayAudio("cupboard_door_break");
  ColorTrigger(kAnyColour);
}

}  // namespace tilva
