/*
 * Runs the win bonus as one coroutine. `Run` sends a ray to each chosen piece, the ray's arrival
 * calls `MakeSpecial`, and the specials collect in `skillBlocks` until `FireWave` sets them off;
 * later waves are gathered from the whole board. Removed pieces drop coins through a listener that
 * `Init` connects. The end of `Run` and a tap both lead to `End`, which acts once.
 */
#include "level/win_bonus/win_bonus.h"

#include <algorithm>
#include <utility>

#include "board/developer.h"
#include "board/ending/complete_or_failure.h"
#include "board/goals/collect_coin.h"
#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/basic_block.h"
#include "board/records/level_data.h"
#include "board/specials/skill_blocks.h"
#include "engine/input/input.h"
#include "engine/time/random.h"
#include "foundation/sound/board_sounds.h"
#include "level/screen/moves_counter.h"
#include "level/win_bonus/bonus_ray.h"

namespace tilva {
namespace {

constexpr int kBaseCoins = 10;
constexpr int kMostSkipCoins = 99;
constexpr float kRayInterval = .2f;
constexpr float kRaySeconds = .4f;
constexpr float kWavePause = .5f;
constexpr float kFiringInterval = .1f;
/// After the wave of the pieces that the rays made.
constexpr int kBoardWideWaves = 3;
constexpr BlockType kBonusPieces[] = {BlockType::airplane, BlockType::rocket, BlockType::bomb};

/// The idle pieces of class `T`, from the top row down.
template <class T>
std::vector<Ref<T>> IdlePieces() {
  const CellMatrix& grid = *TheBoard().cellMatrix;
  std::vector<Ref<T>> pieces;
  for (int row = grid.size.y - 1; row >= 0; --row) {
    for (int column = 0; column < grid.size.x; ++column) {
      // The cast yields null for a null pointer or a piece of another class, so such cells are
      // left out.
      if (auto* piece = dynamic_cast<T*>(Developer::MouseSelectBlock(grid.At({column, row}))))
        pieces.push_back(piece);
    }
  }
  return pieces;
}

}  // namespace

void GoldCoinSkill::Init() {
  Developer& board = TheBoard();
  // A replay pays no coins, so its bonus counts none: counted on the top bar and then not paid, they would
  // be a promise broken. The specials are set off all the same.
  const bool pays = CompleteOrFailure::self && CompleteOrFailure::self->FirstClear();
  // Coins to gain are counted as a negative number: 7 moves left give -7 - 10 = -17.
  const CollectData coins[] = {
      {.id = IdOf(BlockType::zero), .count = pays ? -board.controls - kBaseCoins : 0}};
  board.collectionNode->SetTarget(coins);
  board.collectionNode->cts.front()->DisplayCoin();

  GoldCoinSkill& bonus = board.effectTranform->AddChild("win bonus").Add<GoldCoinSkill>();
  self = bonus;
  bonus.pays_ = pays;
  board.colourRemoved.Connect(&bonus, [&bonus](BasicBlock& piece) {
    if (bonus.getCoin && bonus.pays_) CollectCoin::Drop(piece.position());
  });
  bonus.StartSequence(bonus.Run());
}

Sequence GoldCoinSkill::Run() {
  // Fewer idle pieces than moves means fewer rays: with 5 moves and 3 pieces the counter shows 4,
  // 3, 2 and stops.
  const std::vector<Ref<BasicBlock>> targets = FindBlock(TheBoard().controls);
  int moves_shown = TheBoard().controls;
  for (const Ref<BasicBlock>& target : targets) {
    co_await Seconds(kRayInterval);
    SendRay(target);
    TheBoard().controlsText->Get<GameOperational>()->UpdateDisplay(--moves_shown);
  }
  // Together with the wave pause this leaves .7 seconds after the last ray, longer than its .4
  // second flight, so its special is ready for the first wave.
  if (!targets.empty()) co_await Seconds(kRayInterval);

  // The wave that the rays made does not touch this count. Each board-wide wave takes one off,
  // from 3 down to 0, and the next gathering ends the loop, as does one that finds nothing.
  for (int triggerCount = kBoardWideWaves;;) {
    co_await Seconds(kWavePause);
    getCoin = true;
    while (!TheBoard().IsIdle()) co_await NextFrame();
    if (skillBlocks.empty()) {
      GatherSpecials();
      if (skillBlocks.empty() || triggerCount-- <= 0) break;
    }
    FireWave();
  }
  End();
}

std::vector<Ref<BasicBlock>> GoldCoinSkill::FindBlock(int count) const {
  std::vector<Ref<BasicBlock>> targets = IdlePieces<BasicBlock>();
  // Shuffling and then cutting the list gives random pieces without repeats. The clamp keeps the
  // number between none and all of them.
  RulesRandom().Shuffle(targets);
  targets.resize(std::clamp(count, 0, static_cast<int>(targets.size())));
  return targets;
}

void GoldCoinSkill::SendRay(const Ref<BasicBlock>& target) {
  // Rays leave .2 seconds apart, so the tenth target was chosen two seconds earlier and may be
  // gone.
  if (!target) return;
  Object& ray = object().AddChild("ray").SetWorldPosition(TheBoard().controlsText->WorldPosition());
  ray.Add<Effect_ControlsToSkill>(kRaySeconds, target->position(),
                                  Callback<>(this, [this, target] { MakeSpecial(target); }));
}

void GoldCoinSkill::MakeSpecial(BasicBlock* target) {
  // The board may still have been moving when the target was chosen.
  if (target == nullptr || target->triggered || target->protect) return;
  const BlockType type = RulesRandom().Pick(kBonusPieces);
  if (type != BlockType::bomb) target->OffDebris();
  SkillBlock& special = *TheBoard().ReplacePiece(*target->cell(), type).As<SkillBlock>();
  special.SetGravity(false);
  special.OffCreateAudio();
  special.Protect(true);
  if (auto* rocket = special.As<RocketBlock>()) rocket->Initialize(RulesRandom().Chance(.5f));
  AudioManager::PlayAudio("lightball_ray1");
  skillBlocks.emplace_back(special);
}

void GoldCoinSkill::GatherSpecials() {
  skillBlocks = IdlePieces<SkillBlock>();
  for (const Ref<SkillBlock>& special : skillBlocks) special->Protect(true);
}

void GoldCoinSkill::FireWave() {
  float delay = 0;
  // The list is emptied before anything goes off, which makes `Run` gather afresh next time.
  // Pieces that are gone or already triggered use up no delay: the others go at 0, .1 and .2
  // seconds.
  for (const Ref<SkillBlock>& special : std::exchange(skillBlocks, {})) {
    if (!special || special->triggered) continue;
    if (auto* ball = special->As<ColorBallBlock>()) {
      ball->SetWaitingTime(delay);
    } else {
      special->waitingTime = delay;
    }
    special->Triggered();
    delay += kFiringInterval;
  }
}

void GoldCoinSkill::OnUpdate() {
  if (input().WentDown()) Skip();
}

void GoldCoinSkill::Skip() {
  TheBoard().effectTranform->DestroyChildren();
  CollectedTarget& coins = *TheBoard().collectionNode->cts.front();
  // The count is negative, so subtracting adds coins: -17 less 40 becomes -57.
  if (pays_) coins.SetCount(coins.count - RulesRandom().Int(1, kMostSkipCoins + 1));
  coins.CoinTrigger();
  End();
}

void GoldCoinSkill::End() {
  if (!IsEnabled()) return;
  SetEnabled(false);
  // Keeps a skipped `Run` from going on to further waves.
  StopSequences();
  CollectCoin::CountFlyingCoins();
  OpenWinPanel();
}

}  // namespace tilva
