// The list of the packaged sounds and their lengths, sounds.txt.

#include "engine/core/errors.h"
#include "fuzz/support/fuzz_files.h"
#include "fuzz/support/fuzz_input.h"
#include "platform/audio/sound_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tilva;
  static FuzzFiles files;
  files.given["sounds.txt"] = AsBytes(data, size);
  try {
    const SoundCatalogue catalogue(files);
    catalogue.Seconds("tilvamp3/tilvawrong_move");
  } catch (const GameError&) {
    // Refused with the line of its first fault.
  }
  return 0;
}
