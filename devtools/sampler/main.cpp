/*
 * Runs the desktop game on the sampler scene alone, in a window of the size asked for. The scene
 * must be registered before it is loaded by name.
 */
#include "app/command_line.h"
#include "devtools/sampler/sampler_scene.h"
#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "engine/services/settings_store.h"
#include "platform/desktop/desktop_game.h"

int main(int argc, char** argv) {
  using namespace tilva;

  std::optional<Vec2i> size;
  CLI::App program("Shows one of everything that the engine draws, in the real window.", "tilva-sampler");
  AddSizeOption(program, size, "The window's size");

  return RunProgram(program, argc, argv, [&] {
    SettingsStore store;
    DesktopGame game(store, size);
    RegisterSamplerScene();
    LoadScene(kSamplerScene);
    game.Run();
    // Errors counted during the run make the exit code a failure, even if the window closed
    // normally.
    return ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  });
}
