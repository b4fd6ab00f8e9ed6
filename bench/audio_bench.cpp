#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/desktop/folders.h"

namespace tilva {
namespace {

/// An effect is decoded when it is first played, and again once it has been let go of: the longest packaged
/// one, read from its file and made ready for the mixer, as a play that finds it gone does within its frame.
/// Effects are wave files; the music, which is streamed, is not.
void DecodeLongestEffect(benchmark::State& state) {
  std::ifstream list(ContentFolder() + "/sounds.txt");
  std::string longest;
  std::uintmax_t longest_size = 0;
  for (std::string seconds, file; list >> seconds >> file;) {
    if (!file.ends_with(".wav")) continue;
    const std::uintmax_t size = std::filesystem::file_size(ContentFolder() + "/" + file);
    if (size > longest_size) std::tie(longest, longest_size) = std::pair(file, size);
  }
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    state.SkipWithError("there is no sound device");
    return;
  }
  for (auto _ : state) {
    std::ifstream file(ContentFolder() + "/" + longest, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string read = bytes.str();
    Mix_Chunk* effect = Mix_LoadWAV_RW(SDL_RWFromConstMem(read.data(), static_cast<int>(read.size())), 1);
    if (effect == nullptr) state.SkipWithError("the effect did not decode");
    Mix_FreeChunk(effect);
  }
  state.SetLabel(longest);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
BENCHMARK(DecodeLongestEffect)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tilva
