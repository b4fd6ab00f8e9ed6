#include "foundation/scenery/sway.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/draw/drawable.h"
#include "engine/time/game_time.h"

namespace tilva {

Sway::Sway(const Motion& motion)
    : motion_(motion),
      position_(object().AnchoredPosition()),
      rotation_(object().rotation()),
      alpha_(object().alpha()) {}

void Sway::OnUpdate() {
  if (!IsDrawing()) return;
  const double time = motion_.slow ? SlowPoseTime() : GameTime();
  if (motion_.slow && AreSlowPosesHeld() && time != shown_time_) {
    // It goes all the way from its last pose at once, which is no motion to draw every frame for.
    if (Drawable* drawable = object().Get<Drawable>()) drawable->Jumped();
  }
  shown_time_ = time;
  // The share of the period gone by, without a remainder's division: it cost a level a tenth of its frames.
  const double periods = time / motion_.period;
  const float phase = 2 * kPi * (periods - std::floor(periods) - motion_.lag);
  const float swing = std::sin(phase);
  // Only what the motion swings is written; the rest keeps its pose, and its cosine is not needed.
  if (motion_.shift != Vec2{0, 0}) object().SetAnchoredPosition(position_ + motion_.shift * swing);
  if (motion_.turn != 0) object().SetRotation(rotation_ + motion_.turn * swing);
  if (motion_.dim != 0) object().SetAlpha(alpha_ * (1 - motion_.dim * (1 + std::cos(phase)) / 2));
}

}  // namespace tilva
