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
  const Vec2 screen = ScreenSize();
  return screen.x > 0 && static_cast<double>(screen.y) / screen.x > kTallScreen;
}

void GameEntry::OnHideVantor(bool isGameShown) {
  SetTimeScale(isGameShown ? 1 : 0);
  LogInfo("Success Response: OnHideVantor Called {}", isGameShown ? "True" : "False");
}

}  // namespace tilva
