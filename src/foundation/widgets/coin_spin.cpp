/*
 * Steps a sprite through nine coin pictures, moving on by one frame at most per update, so a full
 * turn takes at least about 0.18 seconds.
 */
#include "foundation/widgets/coin_spin.h"

#include <fmt/core.h>

#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

constexpr int kFrameCount = 9;
constexpr int kFirstMirroredFrame = 5;
constexpr float kSecondsPerFrame = .02f;

Picture Frame(int index) { return fmt::format("home/coin_{}", index); }

}  // namespace

CoinSpin::CoinSpin() : coin(object().Add<Sprite>(Frame(0))) {}

void CoinSpin::OnUpdate() {
  timer -= DeltaTime();
  // While the coin is not drawn the timer keeps falling, so it turns on at the first update in
  // which it is drawn again.
  if (timer > 0 || !IsDrawing()) return;
  timer = kSecondsPerFrame;
  index = (index + 1) % kFrameCount;
  coin->SetPicture(Frame(index));
  // Frames 5 to 8 are shown mirrored.
  coin->SetFlip(index >= kFirstMirroredFrame);
}

}  // namespace tilva
