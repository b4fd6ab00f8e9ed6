#include "app/command_line.h"
#include "app/packaged_content.h"
#include "app/start_game.h"
#include "engine/core/printable.h"
#include "platform/desktop/desktop_game.h"
#include "platform/desktop/error_window.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/settings_file.h"
#include "platform/graphics/renderer.h"
#include "platform/store/sqlite_store.h"
#include "tools/editor/auto_play.h"

namespace tilva {
namespace {

int Play(StartOptions& options, const std::string& data_folder, const std::optional<Vec2i>& size) {
  const std::string settings = ConfigFolder() + "/settings.json";
  options.addresses = ReadSettingsFile(settings);
  if (options.editor_levels.empty()) options.editor_levels = ReadEditorLevels(settings);
  options.log_folder = options.data_folder = data_folder;
  CheckPackagedContent(FolderFiles({ContentFolder()}));
  SqliteStore store(data_folder);
  DesktopGame game(store, size);
  StartGame(options);
  // The editor's tester pictures the window as it was last shown.
  Editor_AutoPLay::ScreenCapture() = [&game] { return std::optional(game.window().renderer().ReadPixels()); };
  game.Run();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tilva

int main(int argc, char** argv) {
  using namespace tilva;

  StartOptions options;
  std::string data_folder = DefaultDataFolder();
  std::optional<Vec2i> size;

  CLI::App program("Tilva, an aquarium tile-matching game.", "tilva");
  program.set_version_flag("--version", "Tilva " TILVA_VERSION);
  program.add_option("--data-dir", data_folder, "Where progress is kept")
      ->type_name("DIR")
      ->capture_default_str();
  AddSizeOption(program, size, "The window's size (default: upright, to fit the display)");
  CLI::Option* debug = program.add_flag("--debug", options.debug, "Debug mode");
  for (CLI::Option* maker_option : AddHomeOptions(program, options)) maker_option->needs(debug);
  AddSceneOption(program, options.first_scene)->needs(debug);
  program.add_option("--editor-levels", options.editor_levels, "The level editor's folder")
      ->type_name("DIR")
      ->needs(debug);

  return RunProgram(program, argc, argv, [&] {
    try {
      return Play(options, data_folder, size);
    } catch (const std::exception& error) {
      // The line of the standard error, for a player who started the game from the desktop's menu: a second
      // game on the same folder, damaged files, a folder that cannot be written.
      ShowErrorWindow(fmt::format("{}: {}", program.get_name(), Printable(error.what())));
      throw;
    }
  });
}
