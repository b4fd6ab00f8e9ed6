#include "tools/debug/leftovers.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"
#include "foundation/scenes/transition.h"
#include "foundation/util/strings.h"

namespace tilva {
namespace {

/// Of a frame, by which each new body's clock runs behind the last one's.
constexpr float kClockLag = .02f;

float Fall(float seconds) { return .5f * Study_Gravity::kGravity * seconds * seconds; }

}  // namespace

void ChangeScene::OnCreate() {
  KeepAcrossScenes(object());
  changeScene = this;
}

void ChangeScene::OnStart() {
  Show();
  LoadScene(SceneType::tilvamatch3);
}

void ChangeScene::Goto() {
  const int typed = TryParseInt<int>(levelCountText->text()).value_or(0);
  if (typed <= 0 || typed == index) return;
  index = typed;
  Show();
  // Loading a scene that is not there would fail.
  if (!HasScene(kNumberedScene)) return LogWarning("there is no scene named {}", kNumberedScene);
  LoadScene(kNumberedScene);
}

void ChangeScene::Last() {
  if (index == 1) return;
  --index;
  Show();
  LoadScene(SceneType::tilvamatch3);
}

void ChangeScene::Next() {
  ++index;
  Show();
  LoadScene(SceneType::tilvamatch3);
}

void GameCamera::ScreenScale() { [[maybe_unused]] const Vec2 screen = ScreenSize(); }

void Study_Gravity::OnStart() {
  if (!sr) sr = object().Get<Sprite>();
}

void Study_Gravity::OnUpdate() {
  t += DeltaTime();
  object().SetLocalPosition(originPosition + Vec2{0, Fall(t)});
}

Study_Gravity& Study_Test::Clone(Vec2 position) {
  Object& body = object().parent()->AddChild("body");
  body.SetLocalPosition(position);
  g(body);
  Study_Gravity& gravity = *body.Get<Study_Gravity>();
  gravity.sr = body.Get<Sprite>();
  gs.push_back(gravity);
  return gravity;
}

void Study_Test::OnStart() {
  SetTimeScale(kSlowMotion);
  Clone(object().LocalPosition()).originPosition = object().LocalPosition();
}

void Study_Test::OnUpdate() {
  if (!input().WentDown(PointerButton::kPrimary) || gs.empty() || !gs.back()) return;
  Study_Gravity& last = *gs.back();
  const Vec2 last_position = last.object().LocalPosition();
  const Vec2 above = last_position + Vec2{0, 1};
  Study_Gravity& next = Clone(above);
  Random& random = LooksRandom();
  if (next.sr) next.sr->SetColor({random.Float(0, 1), random.Float(0, 1), random.Float(0, 1)});
  next.originPosition = last.originPosition - last_position + above;
  last.object().SetLocalPosition(last.originPosition);
  const float behind = last.t + DeltaTime() - kClockLag;
  next.originPosition.y += std::abs(Fall(last.t) - Fall(behind));
  next.t = behind;
  SetTimeScale(0);
}

}  // namespace tilva
