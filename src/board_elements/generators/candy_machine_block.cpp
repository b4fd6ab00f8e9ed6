/*
 * Runs a machine that lights a lamp per hit and, with the last, throws four small obstacles onto
 * the board. LaunchCandy picks the squares, and ThrowCandy places each candy at once but marks it
 * as in flight until the callback handed to LobItem runs. From then on a candy takes hits of its
 * own and goes to the goal when it breaks.
 */
#include "board_elements/generators/candy_machine_block.h"

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"
#include "board_elements/generators/thrown_item.h"

namespace tilva {
namespace {

constexpr int kCandies = 4;
constexpr Vec2 kLightPlaces[] = {{-.54f, -.35f}, {-.18f, -.35f}, {.18f, -.35f}, {.54f, -.35f}};

/// It shares the machine's id, so it is not in the catalogue.
constexpr PieceKind kCandy{.type = BlockType::candybox,
                           .family = PieceFamily::kObstacle,
                           .art = "elements/candy",
                           .goal_icon = "elements/candy",
                           .priority = 5,
                           .make = Make<CandyBlock>};

void ThrowCandy(Vec2 from, Cell& square) {
  ReserveForLanding(square);
  // The old piece is remembered here because AddBlock gives its square to the candy. It is
  // destroyed in the callback, not at the throw.
  const Ref<Block> replaced = square.block;
  Block& candy = TheBoard().MakePiece(kCandy);
  candy.PlaceAt(square);
  SetInFlight(candy, true);
  square.AddBlock(&candy);
  LobItem(kCandy.art, from, square, {&square, [&square, replaced, candy = Ref(candy)] {
                                       if (replaced) replaced->Destroy();
                                       if (candy) SetInFlight(*candy, false);
                                       // This stands outside the tests on the two pieces, so the
                                       // reservation ends even if both have gone by then.
                                       square.RemoveOccupy();
                                     }});
}

/// All four, or none when there is no room for all.
void LaunchCandy(Vec2 from) {
  std::vector<Cell*> free = LandingSquares();
  if (std::ssize(free) < kCandies) return;
  for (int i = 0; i < kCandies; ++i) ThrowCandy(from, DrawSquare(free));
}

}  // namespace

CandyMachineBlock::CandyMachineBlock(const PieceKind& kind) : LargeObstacle(kind) {
  for (const Vec2& place : kLightPlaces)
    height.emplace_back(AddPart(*this, "elements/candy_light", place).SetActive(false));
}

void CandyMachineBlock::Triggered() {
  if (hp <= 0) return;
  Animate("PotionsShakeAnimation1");
  PlayAudio("cupboard_door_break");
  // The index uses hp before it drops: with a setHP of 4, the hits light 0, 1, 2 and 3. Since `at`
  // throws on an index past the last lamp, setHP must not exceed four.
  Object& light = height.at(setHP - hp)->SetActive(true);
  ShowSparkles(light.WorldPosition(), material::kLeaf);
  if (--hp > 0) return;
  PlayAudio("cupboard_container_break");
  Collapse(material::kPink);
  LaunchCandy(Centre());
}

void CandyBlock::Triggered() {
  // A candy with no points left ignores the hit, and one that still has some after it just loses
  // the point.
  if (hp < 1 || --hp > 0) return;
  ShowSparkles(position(), material::kPink);
  SendToGoal(*this);
  Retire(*this);
  Destroy();
}

}  // namespace tilva
