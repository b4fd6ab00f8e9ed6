// A packed level record, as the level scene and the editor read it, and the checks that the scene makes of
// it before it builds a board.

#include "board/records/level_file.h"
#include "fuzz/support/fuzz_input.h"
#include "level/loader_steps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tilva;
  try {
    const LevelData level = DecodeLevel(AsBytes(data, size));
    if (HasPlayableSize(level)) HasRunawayWeight(level);
  } catch (const nrbf::Error&) {
    // Refused, as a damaged file is.
  }
  return 0;
}
