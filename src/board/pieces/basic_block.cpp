/*
 * Gives the colour pieces their hits, their removal and their looks. A hit goes through Triggered
 * to Destroy, which reports the colour to the board, lets the base classes take the piece out of
 * its square and then shows the breaking; the under-layer is hit last. The flags onCollect,
 * onDebris and match decide which of these steps a removal takes, so they have to be set before
 * Destroy runs, and they are put back when a piece is reused.
 */
#include "board/pieces/basic_block.h"

#include "board/developer.h"
#include "board/grid/cell.h"
#include "engine/animation/animator.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/time/random.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

// Indexed by id less one: red (1) reads entry 0 and purple (5) reads entry 4.
constexpr Color kTints[kColourCount] = {Color::Hex(0xff6a5c), Color::Hex(0x7bdc4a), Color::Hex(0x4db8ff),
                                        Color::Hex(0xffd640), Color::Hex(0xc97bff)};

constexpr ParticleStyle kShards{.picture = "effects/shard",
                                .burst = 6,
                                .area = {30, 30},
                                .life = {.35f, .55f},
                                .size = {24, 40},
                                .growth = .4f,
                                .speed = {180, 380},
                                .gravity = {0, -700},
                                .drag = 2,
                                .angle = {0, 360},
                                .spin = {-400, 400}};
constexpr ParticleStyle kRing{.picture = "effects/ring",
                              .burst = 1,
                              .life = {.3f},
                              .size = {50},
                              .growth = 2.8f,
                              .fade_out = .8f,
                              .additive = true};

constexpr int kBreakSounds = 6;

}  // namespace

// The range check keeps the index inside the table; an id such as 0 or 6 gives white.
Color TintOfColour(int id) { return IsColourId(id) ? kTints[id - 1] : kWhite; }

BasicBlock::BasicBlock(const PieceKind& kind) : GravityBlock(kind) {
  animator = object().Add<Animator>("pieces/colour");
}

void BasicBlock::Init() {
  GravityBlock::Init();
  onCollect = true;
}

void BasicBlock::ResetUse() {
  GravityBlock::ResetUse();
  // A `match` left over from the piece's last use would silence its next removal.
  onDebris = true;
  match = false;
}

void BasicBlock::ResetAwake() {
  GravityBlock::ResetAwake();
  // Set again here because `Block::ResetUse` clears it.
  onCollect = true;
  StopBallCelected();
}

void BasicBlock::Triggered() {
  if (destroy) return;
  AddWork();
  Destroy();
  if (!offTriggerCell) TriggerCell();
}

void BasicBlock::Destroy() {
  // The base has the same guard, but it is reached too late: a second call would already have
  // reported the colour again.
  if (destroy) return;
  Developer& board = TheBoard();
  board.colourRemoved(*this);
  bool counted_for_goal = false;
  if (onCollect) {
    // The centre of the square is preferred, as a piece that is still moving may be drawn away
    // from it.
    const Vec2 from = cell() ? cell()->position() : position();
    counted_for_goal = board.Collect(id, from, 0) == Developer::Destination::kGoal;
    board.FireAtBuildings(from, id, 0);
  }
  GravityBlock::Destroy();
  // Has to come before ShowBreaking, which reads the flag. A piece that went to a goal shows no
  // shards or bubbles, but still has its ring and sound unless a larger match took it.
  if (counted_for_goal) OffDebris();
  ShowBreaking();
}

void BasicBlock::ShowBreaking() const {
  Object& effects = *TheBoard().effectTranform;
  if (onDebris) {
    Burst(kShards, effects, position(), TintOfColour(id));
    Burst(kPieceBubbles, effects, position());
  }
  if (match) return;
  Burst(kRing, effects, position(), TintOfColour(id));
  AudioManager::PlayAudio("match_explode" + std::to_string(LooksRandom().Int(1, kBreakSounds + 1)));
}

// Reached from `Block::OnUpdate` on the frame after the piece was marked. It hides the object
// where the base's ToPool would destroy it.
void BasicBlock::ToPoolTimeEnd() { object().SetActive(false); }

bool BasicBlock::MoveEnd(bool change) {
  Cell* square = cell();
  // A guarded piece, or one off the grid, answers false without running the test.
  return !protect && square && TheBoard().MoveEndRemoveDetection(*square, change);
}

void BasicBlock::ToDown() {
  if (IsDrawing()) Animate("GravityBlock_StartFall01");
}

void BasicBlock::EndDrop() {
  if (IsDrawing()) Animate("GravityBlock_EndFall01");
}

void BasicBlock::TriggerCell() {
  const Cell* square = cell();
  if (square && square->bottom && square->bottom->IsHittable()) square->bottom->Triggered();
}

void BasicBlock::StopPrompt() { animator->Stop(); }

void BasicBlock::PlayBallCelected() {
  if (!SelectAni) {
    Sprite& glow = AddSprite(object(), "glow", "effects/glow");
    glow.SetAdditive(true);
    SelectAni = glow.object().SetSiblingIndex(0);
  }
  object().SetScale(1);
  Animate("ColorBall_Selected");
}

void BasicBlock::StopBallCelected() {
  animator->Stop();
  // The animation may be cut off at any point, so the scale is put back by hand.
  object().SetScale(1);
  if (SelectAni) SelectAni->DestroyNow();
}

}  // namespace tilva
