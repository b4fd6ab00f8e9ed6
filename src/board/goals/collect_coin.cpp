/*
 * Flies a coin to the goal icons and books it on landing. Drop fixes the curve, the constructor
 * reserves a start time in a board field that the coins share, and OnUpdate runs down the wait and
 * then a flight of one second. Arrive removes the coin, reports its end and updates the coin goal.
 */
#include "board/goals/collect_coin.h"

#include <algorithm>

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "engine/draw/particles.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"
#include "foundation/sound/board_sounds.h"
#include "foundation/widgets/coin_spin.h"

namespace tilva {
namespace {

/// The seconds between the starts of two coins.
constexpr float coinCooding = .15f;
constexpr float kCoinScale = .8f;
/// Where the curve's control point may lie, from the start.
constexpr Rect kSwing{{-2, -6}, {4, -3}};

constexpr ParticleStyle kGlitter{.picture = "effects/spark",
                                 .rate = 30,
                                 .area = {40, 40},
                                 .life = {.25f, .4f},
                                 .size = {20, 45},
                                 .growth = .2f,
                                 .color = Color::Hex(0xffe27a),
                                 .additive = true};

}  // namespace

CollectCoin* CollectCoin::Drop(Vec2 position) {
  const Developer& board = TheBoard();
  if (board.collectionNode->cts.empty()) return nullptr;
  const Vec2 swing = kSwing.PointAt({LooksRandom().Float(0, 1), LooksRandom().Float(0, 1)});
  // Read once, so the coin does not follow an icon that moves later.
  const Vec2 goal = board.collectionNode->cts.front()->object().WorldPosition();
  return &board.effectTranform->AddChild("coin").Add<CollectCoin>(position, position + swing, goal);
}

CollectCoin::CollectCoin(Vec2 start, Vec2 control, Vec2 goal) : a(start), b(control), c(goal) {
  object().SetWorldPosition(start).SetSorting(Layer::kFlight);
  coin = object().AddChild("coin").SetScale(kCoinScale).SetActive(false);
  coin->Add<CoinSpin>();
  coinEffect = coin->AddChild("glitter");
  coinEffect->Add<Particles>(kGlitter);
  WaitForItsTurn();
  AudioManager::PlayAudio("homecoin_appear");
}

void CollectCoin::NoEffect() { coinEffect->SetActive(false); }

// With no start reserved ahead, the coin keeps its wait of zero and moves the reserved time on: at
// 10 seconds it becomes 10.15. A coin that finds that time still ahead queues behind it.
void CollectCoin::WaitForItsTurn() {
  double& next_start = TheBoard().beforeCreateCoinTime;
  const double now = GameTime();
  if (next_start > now) waitGoTime = static_cast<float>(next_start - now) + coinCooding;
  next_start = now + std::max(waitGoTime, coinCooding);
}

void CollectCoin::OnUpdate() {
  if (waitGoTime >= 0) {
    waitGoTime -= DeltaTime();
    return;
  }
  coin->SetActive(true);
  // The clamp lets the test for exactly 1 succeed. Squaring `t` below makes the coin gather speed:
  // after half a second the curve's parameter is only 0.25.
  t = std::min(t + DeltaTime(), 1.f);
  object().SetWorldPosition(Bezier(a, b, c, t * t));
  if (t == 1) Arrive();
}

void CollectCoin::Arrive() {
  object().Destroy();
  end();
  AudioManager::PlayAudio("coin_collect");
  CollectionNode& goals = *TheBoard().collectionNode;
  const auto goal = std::ranges::find_if(goals.cts, [](const auto& each) { return each->IsCoinGoal(); });
  if (!collect || goal == goals.cts.end()) return;
  // The count goes first, because the icon then shows it negated: -3 becomes -4, and 4 is shown.
  goals.SubCount(static_cast<int>(goal - goals.cts.begin()));
  (*goal)->CoinTrigger();
}

}  // namespace tilva
