/*
 * Flies pictures to squares and prepares both the squares and the pieces involved. Throwers first
 * collect candidate squares and draw from them; those that replace pieces also reserve each
 * square. The flight is cosmetic: the real piece is held in flight separately until the thrower's
 * callback releases it.
 */
#include "board_elements/generators/thrown_item.h"

#include <cmath>

#include "board/goals/collection_in_game.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/basic_block.h"
#include "board_elements/common/board_work.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/time/random.h"

namespace tilva {
namespace {

constexpr Vec2 kLob{0, 5};
/// It looks this much larger at the top of its arc.
constexpr float kSwell = 0.35f;

constexpr ParticleStyle kTrail{.picture = "effects/bubble",
                               .rate = 28,
                               .area = {30, 30},
                               .life = {0.3f, 0.5f},
                               .size = {10, 24},
                               .gravity = {0, 200}};

// The scale follows a sine over the flight: 1 at the start, 1.35 halfway and 1 again on arrival.
// The callback comes last, when the picture has been destroyed.
Sequence Fly(Ref<Object> item, Vec2 from, Vec2 control, Vec2 to, Callback<> end) {
  for (FlightPace pace; !pace.HasArrived();) {
    co_await NextFrame();
    pace.Advance();
    item->SetWorldPosition(Bezier(from, control, to, pace.progress()));
    item->SetScale(1 + kSwell * std::sin(kPi * pace.progress()));
  }
  item->Destroy();
  ShowSparkles(to);
  end();
}

}  // namespace

void ThrowItem(std::string_view picture, Vec2 from, Vec2 control, const Cell& onto, Callback<> end) {
  Object& item = TheBoard().collectionTransform->AddChild("thrown").SetWorldPosition(from);
  item.Add<Particles>(kTrail);
  AddSprite(item, "image", picture);
  RunAsWork(item, Fly(item, from, control, onto.position(), std::move(end)));
}

void LobItem(std::string_view picture, Vec2 from, const Cell& onto, Callback<> end) {
  ThrowItem(picture, from, from + kLob, onto, std::move(end));
}

// The comparison relies on the order of the colours in BlockType: a colour declared after
// last_colour is turned down.
bool IsLandingSquare(const Cell& square, BlockType last_colour) {
  if (!square.IsPlayable() || square.IsOccupied() || square.top) return false;
  return !square.block || (Developer::IsBasicBlock(square) && square.block->blockType <= last_colour);
}

std::vector<Cell*> LandingSquares() {
  std::vector<Cell*> squares = TheBoard().cellMatrix->cells();
  std::erase_if(squares, [](const Cell* square) { return !IsLandingSquare(*square, BlockType::yellow); });
  return squares;
}

// Taking the square out of the list keeps repeated draws from the same list distinct. The list
// must not be empty.
Cell& DrawSquare(std::vector<Cell*>& squares) {
  Cell* drawn = RulesRandom().Pick(squares);
  std::erase(squares, drawn);
  return *drawn;
}

// The square is occupied even when it is empty, so that IsLandingSquare refuses it to other
// throws; the thrower must lift this after landing. The cast is not checked, so a piece here must
// be a BasicBlock, as IsLandingSquare ensures.
void ReserveForLanding(Cell& square) {
  square.AddOccupy();
  if (!square.block) return;
  BasicBlock& piece = *square.block->As<BasicBlock>();
  piece.Protect(true);
  Retire(piece);
  piece.SetGravity(false);
  piece.OffGenerate();
  piece.OffDebris();
}

// Adds work when the flight starts and removes it when it ends, so a call with true should be
// matched by one with false. Falling pieces lose their gravity meanwhile; others get skill
// protection instead.
void SetInFlight(Block& piece, bool flying) {
  piece.Protect(flying);
  flying ? piece.AddWork() : piece.RemoveWork();
  piece.sprite->object().SetActive(!flying);
  if (GravityBlock* falling = piece.As<GravityBlock>()) {
    falling->SetGravity(!flying);
  } else {
    piece.SetSkillProtect(flying);
  }
}

}  // namespace tilva
