// An old-format level, as the older board reads it from the editor's folder.

#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "fuzz/support/fuzz_input.h"
#include "fuzz/support/quiet_game.h"
#include "legacy_board/core/level_manager.h"

namespace tilva {
namespace {

/// Any level from the one from which levels have fewer moves.
constexpr int kLevel = 1901;

legacy::LevelManager& Reader() {
  static QuietGame game;
  static legacy::LevelManager& reader = SceneRoot().AddChild("level").Add<legacy::LevelManager>();
  return reader;
}

}  // namespace
}  // namespace tilva

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tilva;
  try {
    Reader().LoadLevelText(AsBytes(data, size), kLevel);
  } catch (const GameError&) {
    // Refused in one line, and the level held is kept.
  }
  return 0;
}
