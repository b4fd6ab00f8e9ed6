/*
 * Keeps the debug aids out of ordinary play and feeds the labels that show frame rate and running
 * effects. The widgets tied to debug mode test the flag once, when they are created or started, so
 * a later change reaches only those made afterwards; `newdebug` goes by a stored number instead.
 * The two `Add` functions build the labels together with the component that writes to them each
 * time it has something new.
 */
#include "tools/debug/debug_widgets.h"

#include <fmt/format.h>

#include <cmath>

#include "board/developer.h"
#include "engine/core/object.h"
#include "engine/draw/label.h"
#include "engine/services/device.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/services/wall_clock.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/scenes/transition.h"
#include "tools/debug/debug_panel.h"

namespace tilva {
namespace {

constexpr char kDebugEntryKey[] = "fdebugclick";
constexpr double kFrameRateInterval = 1;
constexpr float kLabelWidth = 280;
constexpr float kLineSpacing = 1.2f;

// Wall time, so the game's speed does not bend the measured rate. Dividing by 1000.0 keeps the
// fraction: 1500 ms are 1.5 s.
double WallSeconds() { return services().clock.UtcMilliseconds() / 1000.0; }

void SetFrameRate(int frames_per_second) { services().device.SetTargetFrameRate(frames_per_second); }

}  // namespace

void OpenDebugPanel() { MyUiManager::OpenUI<DebugPanel>(); }

void Debug_DebugOnlyNode::OnStart() {
  if (!Configuration::debugmode) SetEnabled(false);
}

void newdebug::OnCreate() {
  // Only a stored number other than 0 keeps the entry.
  if (services().store.GetInt(kDebugEntryKey) == 0) object().Destroy();
}

void Debug_Setting::OnCreate() { object().SetActive(Configuration::debugmode); }

void Debug_Setting::SetFPS(int v) { SetFrameRate(v); }

void Debug_Setting::Setting2() {
  // `on` begins as false, so the first press shows the popup; it has to start hidden for the two
  // to agree.
  on = !on;
  panel->SetActive(on);
}

void Debug_Setting_Game::OnCreate() {
  object().SetActive(Configuration::debugmode);
  // Read once, at creation; the text does not follow a later change.
  vsync->SetText(fmt::format("Vsync {}", services().device.VerticalSyncCount()));
}

void Debug_Setting_Game::Click() {
  on = !on;
  panel->SetActive(on);
}

void Debug_Setting_Game::SetFPS(int v) { SetFrameRate(v); }

void FPSText::OnCreate() {
  if (!Configuration::debugmode) return object().Destroy();
  beforeTime = WallSeconds();
}

void FPSText::OnUpdate() {
  const double now = WallSeconds();
  // It may be created before its scene's first frame or during one: it counts from the end of its first.
  if (!counting_) {
    counting_ = true;
    beforeTime = now;
    return;
  }
  ++frameCount;
  const double elapsed = now - beforeTime;
  if (elapsed <= kFrameRateInterval) return;
  // Divided by the time really passed, not by the nominal second: 61 frames in 1.02 s give 59.8,
  // shown as "FPS 60". The test above makes `elapsed` more than 1, so it is never zero here. A
  // single digit is padded, as in "FPS 07".
  text->SetText(fmt::format("FPS {:02}", std::lround(frameCount / elapsed)));
  beforeTime = now;
  frameCount = 0;
}

void UI_SkillCount::OnCreate() {
  develop = Developer::developer;
  // Without a board there is nothing to count, so the updates stop.
  if (!develop) SetEnabled(false);
  if (!Configuration::debugmode) object().Destroy();
}

void UI_SkillCount::OnUpdate() {
  // The board may go before the labels do.
  if (!develop) return;
  text->SetText(fmt::format("SkillCount {}", develop->performSkillNumber));
  text2->SetText(fmt::format("Skill Frog {}", develop->rocketHAndBombSkill));
}

FPSText& AddFrameRate(Object& parent, float size) {
  const auto label = kit::Box(parent).Label("", size, kLabelWidth).Named("FPSText");
  // The component sits on the label's own object, so when `OnCreate` destroys that object outside
  // debug mode the label goes with it.
  return label->object().Add<FPSText>(label.part());
}

UI_SkillCount& AddSkillCounts(Object& parent, float size) {
  const kit::Box box(parent);
  const auto count = box.Heading("", size, kLabelWidth).At(0, size * kLineSpacing / 2);
  const auto explosive = box.Heading("", size, kLabelWidth).At(0, -size * kLineSpacing / 2);
  return parent.AddChild("UI_SkillCount").Add<UI_SkillCount>(count.part(), explosive.part());
}

void Test1Scene_BackMain::BackScene() { LoadScene(SceneType::fishmap); }

}  // namespace tilva
