/*
 * Makes blast waves ahead of time for any board, and spare pieces only for the editor's. Whether
 * an object is active is the only mark of its being in use, so nothing is handed back: a wave can
 * be played again once its object has gone inactive.
 */
#include "effects/base/object_pools.h"

#include "board/developer.h"
#include "board/pieces/block.h"
#include "board/specials/particle_control.h"
#include "effects/looks/blasts.h"

namespace tilva {
namespace {

constexpr int kPooledPerColour = 35;
constexpr int kPooledPerSpecial = 30;
/// As many as can be seen at once: bombs go off in numbers, the blasts of two bombs or two balls seldom.
constexpr int kBombWaves = 20;
constexpr int kDoubleBombWaves = 3;
constexpr int kRainbowWaves = 2;
constexpr Vec2 kFarAboveTheBoard{0, 50};

ObjectPools::Waves MakeWaves(Object& parent, Blast blast, int count) {
  ObjectPools::Waves waves;
  while (std::ssize(waves) < count) waves.emplace_back(AddBlast(parent, blast));
  return waves;
}

ObjectPools::Pieces MakePieces(BlockType type) {
  // Called for five colours and four special kinds, this comes to 5 * 35 + 4 * 30 = 295 pieces.
  ObjectPools::Pieces pieces(IsColourId(IdOf(type)) ? kPooledPerColour : kPooledPerSpecial);
  for (Ref<Block>& piece : pieces) {
    piece = TheBoard().MakePiece(type);
    // A spare piece is disabled, inactive and out of the way, so whoever takes one must undo all
    // three.
    piece->SetEnabled(false);
    piece->object().SetActive(false).SetWorldPosition(kFarAboveTheBoard);
  }
  return pieces;
}

}  // namespace

void ObjectPools::PlayWave(const Waves& pool, Vec2 position) {
  for (const Ref<ParticleControl>& wave : pool) {
    // An active wave is still in use, and moving it would make a running blast jump.
    if (wave->object().IsActive()) continue;
    wave->object().SetWorldPosition(position);
    wave->Play();
    return;
  }
}

void ObjectPools::OnCreate() {
  self = this;
  bombWavve = MakeWaves(object(), Blast::kBomb, kBombWaves);
  superBombWave = MakeWaves(object(), Blast::kDoubleBomb, kDoubleBombWaves);
  superColorBallWave = MakeWaves(object(), Blast::kRainbowWave, kRainbowWaves);
}

void ObjectPools::OnStart() {
  // On any other board the piece lists stay empty, so users must not count on finding a piece
  // there.
  if (!TheBoard().editor) return;
  redBlock = MakePieces(BlockType::red);
  greenBlock = MakePieces(BlockType::green);
  blueBlock = MakePieces(BlockType::blue);
  yellowBlock = MakePieces(BlockType::yellow);
  purpleBlock = MakePieces(BlockType::purple);
  airplaneBlock = MakePieces(BlockType::airplane);
  rocketBlock = MakePieces(BlockType::rocket);
  bombBlock = MakePieces(BlockType::bomb);
  ballBlock = MakePieces(BlockType::colorball);
}

}  // namespace tilva
