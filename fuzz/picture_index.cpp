// The index of the packaged pictures, art/index.txt.

#include "engine/core/errors.h"
#include "engine/draw/picture.h"
#include "fuzz/support/fuzz_files.h"
#include "fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tilva;
  static FuzzFiles files;
  files.given["art/index.txt"] = AsBytes(data, size);
  try {
    Picture::CheckIndex(files);
  } catch (const GameError&) {
    // Refused with the line of its first fault.
  }
  return 0;
}
