#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "platform/desktop/folders.h"
#include "platform/graphics/png_reader.h"

namespace tilva {
namespace {

/// The first frame of the game waits for these: the splash's picture at half size, without alpha, and the
/// logo's, with it.
void DecodeSplashPictures(benchmark::State& state) {
  std::vector<std::string> files;
  for (const char* name : {"art/loading/splash.half.png", "art/loading/logo.half.png"}) {
    std::ifstream file(ContentFolder() + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    files.push_back(bytes.str());
  }
  for (auto _ : state) {
    for (const std::string& bytes : files) {
      const std::optional<Bitmap> bitmap = ReadPlainPng(bytes);
      if (!bitmap) state.SkipWithError("a picture did not decode");
      benchmark::DoNotOptimize(bitmap);
    }
  }
}
BENCHMARK(DecodeSplashPictures)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tilva
