// A set of animation clips, as a rig reads it; what it includes comes from the packaged sets.

#include "engine/animation/clip_reader.h"
#include "engine/core/errors.h"
#include "fuzz/support/fuzz_files.h"
#include "fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tilva;
  static FuzzFiles files;
  files.given["animation/fuzzed.anim"] = AsBytes(data, size);
  try {
    ReadClipSet(files, "fuzzed");
  } catch (const GameError&) {
    // Refused with the file and the line of its fault.
  }
  return 0;
}
