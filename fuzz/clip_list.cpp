// The list of the packaged clip sets, animation/sets.txt, and the sets that it names, as the game checks them
// at start.

#include "engine/animation/clip_list.h"
#include "engine/core/errors.h"
#include "fuzz/support/fuzz_files.h"
#include "fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tilva;
  static FuzzFiles files;
  files.given[kClipListFile] = AsBytes(data, size);
  try {
    CheckClipSets(files, {});
  } catch (const GameError&) {
    // Refused, naming the list's line or the set's file.
  }
  return 0;
}
