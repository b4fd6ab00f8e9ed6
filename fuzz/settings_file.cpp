// The player's settings file, settings.json, as the game reads it at start.

#include "platform/desktop/settings_file.h"
#include "engine/core/errors.h"
#include "fuzz/support/fuzz_input.h"
#include "fuzz/support/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tilva;
  static const ScratchFile file("settings.json");
  file.Write(AsBytes(data, size));
  try {
    ReadSettingsFile(file.path());
  } catch (const GameError&) {
    // Refused, naming the file and the setting.
  }
  try {
    ReadEditorLevels(file.path());
  } catch (const GameError&) {
    // The same, of the editor's folder.
  }
  return 0;
}
