/*
 * Holds small components that share no state: each works from its own fields, in a frame update or
 * on a click.
 */
#include "home/widgets/small_widgets.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

constexpr double kFrameRateInterval = .5;

// A steady clock does not jump when the system time is changed, and it does not depend on game
// time.
double RealSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void UI_Menu::Click(int id) {
  selected = id;
  // An `id` without a button leaves all the tabs in the second colour, and the callback still
  // runs.
  for (int tab = 0; tab < std::ssize(buttons); ++tab) buttons[tab]->SetColor(colors[tab == selected ? 0 : 1]);
  selectRaido(selected);
}

void UI_loading::Play(float seconds) {
  timer = seconds;
  object().SetActive(true);
}

void UI_loading::OnUpdate() {
  if (timer > 0) {
    timer -= DeltaTime();
  } else {
    object().SetActive(false);
  }
}

void ShowFPS::OnEnable() {
  f_LastInterval = RealSeconds();
  i_Frames = 0;
}

void ShowFPS::OnUpdate() {
  ++i_Frames;
  const double elapsed = RealSeconds() - f_LastInterval;
  if (elapsed <= kFrameRateInterval) return;
  // The rate is an average over the interval: 33 frames in .55 seconds show as 60.00.
  if (FPSTEXT) FPSTEXT->SetText(fmt::format("{:.2f}", i_Frames / elapsed));
  f_LastInterval += elapsed;
  i_Frames = 0;
}

void FollowPage::OnCreate() { page = FindObject("Pages")->Find("Page0Main"); }

void FollowPage::OnUpdate() { object().SetWorldPosition(page->WorldPosition()); }

void TZZ_Rotation::OnUpdate() {
  // The remainder keeps the angle below a full turn, so it does not grow and lose precision.
  object().SetRotation(std::fmod(object().rotation() + speed * 360 * DeltaTime(), 360.f));
}

}  // namespace tilva
