#include "foundation/boot/game_entry.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/draw/screen.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

/// Height to width.
constexpr double kTallScreen = 1.86;

Ref<GameEntry> entry;

}  // namespace

GameEntry& GameEntry::Instance() {
  if (!entry) entry = KeptRoot().AddChild("[GameEntry]").Add<GameEntry>();
  return *entry;
}

bool GameEntry::GetFullWindow() {
  // The virtual screen's height is rounded, which would make a window of exactly the ratio count as tall.
  const Vec2 window = WindowSize();
  return window.x > 0 && static_cast<double>(window.y) / window.x > kTallScreen;
}

void GameEntry::OnHideVantor(bool isGameShown) {
  SetTimeScale(isGameShown ? 1 : 0);
  LogInfo("Success Response: OnHideVantor Called {}", isGameShown ? "True" : "False");
}

}  // namespace tilva
