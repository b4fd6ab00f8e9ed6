/*
 * Shows one line of text at a time, drifting upwards until its time runs out. Play resets the
 * text, time and position together, so a call during a notice replaces it and starts again from
 * the middle.
 */
#include "home/counters/notice.h"

#include "engine/draw/label.h"
#include "engine/time/game_time.h"
#include "foundation/kit/kit.h"
#include "foundation/text/text.h"

namespace tilva {
namespace {

constexpr float kRiseSpeed = 20;

}  // namespace

UI_TextSystem& UI_TextSystem::Build(Object& object) {
  auto& notice = object.Add<UI_TextSystem>();
  // Below the middle, which is where a bought fish makes its entry.
  notice.txt = kit::Box(object).Picture("ui/plate", {800, 130}).At(0, -120).Label("", 56, 740);
  return notice;
}

void UI_TextSystem::OnCreate() {
  self = this;
  object().SetActive(false);
}

void UI_TextSystem::Play(std::string_view key, float seconds) {
  t = seconds;
  txt->SetText(Text(key));
  object().SetLocalPosition({0, 0}).SetActive(true);
}

// Moves and counts down by the same frame time: a notice of 1 second climbs about 20 units before
// it is switched off.
void UI_TextSystem::OnUpdate() {
  t -= DeltaTime();
  object().SetLocalPosition(object().LocalPosition() + Vec2(0, kRiseSpeed * DeltaTime())).SetActive(t > 0);
}

}  // namespace tilva
