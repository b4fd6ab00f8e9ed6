/*
 * Runs a piece that fidgets while it rests, and a breakable house that throws such pieces onto the
 * board. The piece adds a fidget timer and a sound to what Creature does. The house loses a hit
 * point per Triggered call, and the last one leads through Launch to Release. Release raises the
 * goal's count at once, but the new piece is put on its square by the callback handed to LobItem.
 */
#include "board_elements/creatures/bird_block.h"

#include <fmt/format.h>

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"
#include "board_elements/generators/thrown_item.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"

namespace tilva {
namespace {

constexpr Creature::Style kBird{"BirdFallStart", "BirdFallEnd", "BirdCollect", 1};

/// The pause between two fidgets, and the lengths of the two.
constexpr float kIdlePause = 3;
constexpr float kLongIdle = 4;
constexpr float kShortIdle = 2;
constexpr float kLongIdleChance = 0.8f;

/// Rows are taken until this many birds are out, and no row takes more.
constexpr int kBirdsPerHouse = 3;

// It takes the points left after the hit. A house of five plays the door at 4, the wall at 3, an
// egg at 2 and 1, and the destroy sound at 0.
void PlayHouseSound(int hit_points_left) {
  switch (hit_points_left) {
    case 0:
      return PlayAnyTake("bird_nest_destroy_", 2);
    case 1:
    case 2:
      return PlayAnyTake("bird_nest_egg_", 2);
    case 3:
      return PlayAnyTake("bird_nest_wall_", 2);
    default:
      return PlayAudio("bird_nest_door");
  }
}

}  // namespace

BirdBlock::BirdBlock(const PieceKind& kind) : Creature(kind, kBird) {}

void BirdBlock::InitStart() {
  // The random share gives a first wait of 2 to 5 seconds, so birds that start together do not
  // fidget in step.
  idleTimer = kShortIdle + LooksRandom().Float(0, kIdlePause);
  Animate("BirdReaction");
  Creature::InitStart();
}

void BirdBlock::FrameUpdate() {
  Creature::FrameUpdate();
  // The timer keeps its value while the bird moves, rather than running down.
  if (moving || triggered) return;
  idleTimer -= DeltaTime();
  if (idleTimer > 0) return;
  const bool long_idle = LooksRandom().Chance(kLongIdleChance);
  Animate(long_idle ? "BirdIdleAnimation" : "BirdIdle2");
  // The clip's length is added to the pause, so the next fidget comes after 7 seconds for the long
  // one and after 5 for the short.
  idleTimer = kIdlePause + (long_idle ? kLongIdle : kShortIdle);
}

void BirdBlock::EndDrop() {
  // A nearly spent timer would otherwise cut into the landing clip that Creature::EndDrop starts.
  idleTimer = kShortIdle;
  Creature::EndDrop();
}

void BirdBlock::PlayCollectSound() const { PlayAnyTake("bird_collect_", 2); }

void BirdHouseBlock::Triggered() {
  if (hp <= 0) return;
  PlayHouseSound(--hp);
  if (hp > 0) {
    ShowChips(Centre(), material::kIce);
    ShowStage(*this);
    // With a setHP of 5, the hit that leaves 4 plays state_2 and the one that leaves 1 plays
    // state_5.
    Animate(fmt::format("state_{}", setHP - hp + 1));
  } else {
    Collapse(material::kIce);
    Launch();
  }
  // This follows Launch, so the birds are already in their goal's count when the last hit is
  // counted.
  CountHit(*this);
}

void BirdHouseBlock::Launch() {
  const CellMatrix& grid = *masterCellMatrix;
  int released = 0;
  // The released count is tested between rows, not within one, so two birds from one row and three
  // from the next make five.
  for (int row = grid.size.y - 1; row >= 0 && released < kBirdsPerHouse; --row) {
    std::vector<Cell*> free;
    for (int column = 0; column < grid.size.x; ++column) {
      Cell& square = grid.At({column, row});
      if (IsLandingSquare(square, BlockType::purple)) free.push_back(&square);
    }
    for (int in_row = 0; in_row < kBirdsPerHouse && !free.empty(); ++in_row, ++released)
      Release(DrawSquare(free));
  }
}

void BirdHouseBlock::Release(Cell& square) {
  if (CollectedTarget* goal = TheBoard().collectionNode->Find(IdOf(BlockType::bird))) {
    goal->SetCount(goal->count + 1);
    goal->DisplayTargetCount();
  }
  // The reservation is given back by RemoveOccupy, after ReplacePiece has put the bird in, so the
  // square is not open to others in between.
  ReserveForLanding(square);
  LobItem(TheBoard().KindOf(IdOf(BlockType::bird))->art, Centre(), square, {&square, [&square] {
                                                                              TheBoard().ReplacePiece(
                                                                                  square, BlockType::bird);
                                                                              square.RemoveOccupy();
                                                                            }});
}

}  // namespace tilva
