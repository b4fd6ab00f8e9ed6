/*
 * Looks up a pair of special pieces in a table, reserves both squares and runs the handler of the
 * matching row. Some handlers remove both pieces and leave the rest to one effect; others set a
 * piece off, so that it fires through its own countdown. The pair is put in the row's order first,
 * and the handlers' casts depend on that.
 */
#include "board/swap/combinations.h"

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/seams.h"
#include "board/specials/skill_blocks.h"

namespace tilva {
namespace {

/// `first` and `second` are the two pieces in the order of their row of `kCombinations`; of a pair of one
/// kind, the dragged one is first.
struct Pair {
  Cell& from;
  Cell& onto;
  SkillBlock& first;
  SkillBlock& second;
  EffectFactory& effects;

  /// Both act from `onto`, which `holder` keeps; `from` is refilled.
  void Gather(SkillBlock& holder) const {
    // Emptied first, because `other` still lies here. Both pieces then take the coordinate of
    // `onto`, since that is what they pass to their effects when they fire.
    from.RemoveBlock();
    first.SetPosition(onto.coordinate);
    second.SetPosition(onto.coordinate);
    onto.Replace(&holder);
  }

  void RemoveBoth() const {
    first.Destroy();
    second.Destroy();
  }
};

void ThreePropellers(const Pair& pair) {
  // These two and the flight of `first` itself make three. `second` is removed without firing.
  for (int extra = 0; extra < 2; ++extra) pair.effects.Propeller(pair.onto.position(), pair.onto.coordinate);
  pair.first.Triggered();
  pair.second.Destroy();
}

void CrossedRockets(const Pair& pair) {
  pair.Gather(pair.first);
  // The directions are forced, so two rockets that point the same way still make a cross.
  pair.first.As<RocketBlock>()->SetHorV(RocketBlock::RocketHV::horizontal);
  pair.second.As<RocketBlock>()->SetHorV(RocketBlock::RocketHV::vertical);
  // Both rockets leave from one square, and only the holder's removal may refill it.
  pair.second.OffGenerate();
  pair.first.Triggered();
  pair.second.Triggered();
}

void DoubleBomb(const Pair& pair) {
  pair.RemoveBoth();
  pair.effects.DoubleBomb(pair.onto);
}

void DoubleBall(const Pair& pair) {
  pair.RemoveBoth();
  pair.effects.DoubleBall(pair.onto);
}

void RocketWithBomb(const Pair& pair) {
  pair.RemoveBoth();
  pair.effects.RocketWithBomb(pair.from, pair.onto);
}

void CarryOff(const Pair& pair) {
  AirplaneBlocks& propeller = *pair.first.As<AirplaneBlocks>();
  SkillBlock& carried = pair.second;
  // The propeller keeps the square and still makes its blast, but `OffFly` stops its own flight;
  // the carrier effect takes the other piece along instead.
  pair.Gather(propeller);
  carried.Protect(true);
  carried.OffGenerate();
  carried.ClipToBoard(false);
  propeller.OffFly();
  propeller.Triggered();
  pair.effects.Carrier(pair.from, pair.onto, carried);
}

// The ball's effect puts a special piece on the ball's square, so neither removal may refill it.
void Multiply(const Pair& pair) {
  ColorBallBlock& ball = *pair.first.As<ColorBallBlock>();
  pair.Gather(ball);
  ball.OffGenerate();
  pair.second.OffGenerate();
  // The partner's id and kind are read here, so this has to come before the partner is destroyed.
  ball.SetBlock(&pair.second);
  ball.SpecialTrigger();
  pair.second.Destroy();
}

struct Combination {
  BlockType first;
  BlockType second;
  void (*run)(const Pair&);
  /// Seconds for which both squares stay reserved.
  float hold;
};

// Ten rows cover each pairing of the four kinds once. `CarryOff` needs the propeller first and
// `Multiply` the colour ball, so the order within a row matters.
constexpr Combination kCombinations[] = {
    {BlockType::airplane, BlockType::airplane, ThreePropellers, 0.2f},
    {BlockType::rocket, BlockType::rocket, CrossedRockets, 0.2f},
    {BlockType::bomb, BlockType::bomb, DoubleBomb, 2},
    {BlockType::colorball, BlockType::colorball, DoubleBall, 3},
    {BlockType::airplane, BlockType::rocket, CarryOff, 0.2f},
    {BlockType::airplane, BlockType::bomb, CarryOff, 0.2f},
    {BlockType::rocket, BlockType::bomb, RocketWithBomb, 0.5f},
    {BlockType::colorball, BlockType::airplane, Multiply, 0.5f},
    {BlockType::colorball, BlockType::rocket, Multiply, 0.5f},
    {BlockType::colorball, BlockType::bomb, Multiply, 0.5f},
};

}  // namespace

void Combine(Cell& from, Cell& onto, SkillBlock& dragged, SkillBlock& other) {
  Developer& board = TheBoard();
  for (const Combination& row : kCombinations) {
    // A bomb dragged onto a colour ball matches the last row reversed, and the ball becomes
    // `first`. Two of one kind match both ways, and `in_order` wins.
    const bool in_order = dragged.blockType == row.first && other.blockType == row.second;
    const bool reversed = other.blockType == row.first && dragged.blockType == row.second;
    if (!in_order && !reversed) continue;
    board.HoldCell(from, row.hold);
    board.HoldCell(onto, row.hold);
    row.run({from, onto, in_order ? dragged : other, in_order ? other : dragged, *board.effects});
    return;
  }
}

}  // namespace tilva
