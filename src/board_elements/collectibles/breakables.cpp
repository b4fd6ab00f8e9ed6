/*
 * Gives the simple collectibles their material, sounds and reward. Collectible::Triggered does the
 * shared work and calls OnCrack after a hit that leaves hit points, or OnBreak as the piece goes.
 * The pieces differ mainly in how they pay out: some count for the goal on the spot, some are sent
 * to it, and the coin and the lucky bag leave something behind.
 */
#include "board_elements/collectibles/breakables.h"

#include "board/developer.h"
#include "board/goals/collect_coin.h"
#include "board/grid/cell.h"
#include "board/specials/skill_blocks.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/sounds.h"
#include "engine/time/random.h"

namespace tilva {
namespace {

constexpr float kDuckFlightScale = 1.2f;

struct Prize {
  BlockType type;
  bool vertical = false;
};

// Repeats act as weights: rocket and bomb fill two of the six places each, airplane and colorball
// one each.
constexpr Prize kLuckyBagPrizes[] = {{BlockType::airplane},  {BlockType::rocket}, {BlockType::rocket, true},
                                     {BlockType::colorball}, {BlockType::bomb},   {BlockType::bomb}};

}  // namespace

EggBlock::EggBlock(const PieceKind& kind) : Collectible(kind, material::kChina) {}

void EggBlock::OnBreak() {
  CountForGoal(*this);
  PlayAnyTake("bird_nest_egg_", 4);
}

BottleBlock::BottleBlock(const PieceKind& kind) : Collectible(kind, material::kClay) {}

void BottleBlock::OnCrack() { PlayAnyTake("vase_crack", 2); }

void BottleBlock::OnBreak() {
  CountForGoal(*this);
  PlayAnyTake("vase_break", 2);
}

PigBlock::PigBlock(const PieceKind& kind) : Collectible(kind, material::kPink) { SetOnlySkillTrigger(true); }

void PigBlock::OnBreak() {
  CountForGoal(*this);
  PlayAnyTake("vase_break", 2);
}

RockBlock::RockBlock(const PieceKind& kind) : Collectible(kind, material::kStone) {
  SetOnlySkillTrigger(true);
}

void RockBlock::OnCrack() {
  PlayAnyTake("rock_gem_break", 2);
  // The first hit that it survives lifts the limit set in the constructor, so matches count from
  // then on.
  SetOnlySkillTrigger(false);
}

void RockBlock::OnBreak() {
  PlayAnyTake("rock_gem_break", 2);
  SendToGoal(*this);
}

OysterBlock::OysterBlock(const PieceKind& kind) : Collectible(kind, material::kChina) {}

void OysterBlock::OnCrack() {
  // The hit has already been taken off hp, so 1 means that the next hit breaks it. Starting from
  // 3, the first hit leaves 2 and plays the other sound.
  if (hp == 1) return PlayEither("oyster_open1a", "oyster_open1b");
  PlayAnyTake("oyster_break", 2);
}

void OysterBlock::OnBreak() {
  PlayEither("oyster_open2a", "oyster_open2b");
  SendToGoal(*this);
}

PumpkinBlock::PumpkinBlock(const PieceKind& kind) : Collectible(kind, material::kOrange) {}

void PumpkinBlock::OnCrack() { PlayAnyTake("pumpkin_", 2, "2b"); }

void PumpkinBlock::OnBreak() {
  PlayAnyTake("pumpkin_", 2, "2a");
  CountForGoal(*this);
}

Duck_Block::Duck_Block(const PieceKind& kind) : Collectible(kind, material::kIce) {}

void Duck_Block::OnBreak() { SendToGoal(*this, kDuckFlightScale); }

GoldCoinBlock::GoldCoinBlock(const PieceKind& kind) : Collectible(kind, material::kBrass) {}

void GoldCoinBlock::OnBreak() {
  // Drop may give no coin, and then nothing more happens.
  if (CollectCoin* coin = CollectCoin::Drop(position())) coin->NoEffect();
}

LuckyBagBlock::LuckyBagBlock(const PieceKind& kind) : Collectible(kind, material::kPink) {}

void LuckyBagBlock::OnCrack() { PlayAudio("bush_flower_clear"); }

// Runs after Retire but before Destroy, so the bag's position and cell can still be used to place
// the prize.
void LuckyBagBlock::OnBreak() {
  PlayAnyTake("flower_break_", 2);
  ShowSparkles(position(), material::kBrass);
  // The prize affects play, so it is drawn from the random source for rules, not the one for
  // looks.
  const Prize& prize = RulesRandom().Pick(kLuckyBagPrizes);
  Block& special = TheBoard().MakePiece(prize.type);
  // A rocket gets its direction before it is put on the board.
  if (RocketBlock* rocket = special.As<RocketBlock>()) rocket->Initialize(prize.vertical);
  special.PlaceAt(*cell());
  cell()->AddBlock(&special);
  OffGenerate();
}

}  // namespace tilva
