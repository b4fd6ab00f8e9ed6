/*
 * Builds a wave file in memory, has SDL_mixer decode it on SDL's dummy driver, and checks how long
 * DecodedEffects keeps the decoded chunk. The fixture's decoder notes each clip name it is asked
 * for, so a test can tell a fresh decode from a kept chunk. Age is counted in game frames, which
 * the tests advance by hand before they call LetGoOfUnplayed.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/time/game_time.h"
#include "platform/audio/decoded_effects.h"

namespace tilva {
namespace {

/// A mono wave file of 16-bit samples at 44.1 kHz.
std::string WaveFile(const std::vector<std::int16_t>& samples) {
  // Writes the lowest byte first, as wave files need: 44100 is 0xAC44, so four bytes of it are 44
  // AC 00 00.
  const auto word = [](std::string& bytes, std::uint32_t value, int size) {
    for (int part = 0; part < size; ++part) bytes.push_back(static_cast<char>(value >> (8 * part)));
  };
  const auto data_size = static_cast<std::uint32_t>(samples.size() * 2);
  std::string bytes = "RIFF";
  // The size leaves out "RIFF" and itself: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
  // data chunk's header make 36.
  word(bytes, 36 + data_size, 4);
  bytes += "WAVEfmt ";
  word(bytes, 16, 4);
  word(bytes, 1, 2);  // plain samples
  word(bytes, 1, 2);  // one channel
  word(bytes, 44100, 4);
  word(bytes, 44100 * 2, 4);
  word(bytes, 2, 2);
  word(bytes, 16, 2);
  bytes += "data";
  word(bytes, data_size, 4);
  for (const std::int16_t sample : samples) word(bytes, static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

std::vector<std::uint8_t> Bytes(const Mix_Chunk* chunk) { return {chunk->abuf, chunk->abuf + chunk->alen}; }

void RunFrames(int frames) {
  for (int frame = 0; frame < frames; ++frame) AdvanceGameTime();
}

/// Effects decoded by the mixer of a device that plays into nothing.
class DecodedEffectsTest : public testing::Test {
 protected:
  void SetUp() override {
    // SDL reads the variable when the audio subsystem starts, so it is set first.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << SDL_GetError();
    // The subtraction wraps in size_t, and the cast to 16 bits brings the negative value back:
    // index 0 gives -10000.
    std::vector<std::int16_t> samples(4410);
    for (std::size_t index = 0; index < samples.size(); ++index)
      samples[index] = static_cast<std::int16_t>(index * 37 % 20000 - 10000);
    wave_ = WaveFile(samples);
  }

  // Members are destroyed only after TearDown, when the mixer is already closed, so the effects
  // are cleared here first.
  void TearDown() override {
    effects_.Clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::string wave_;
  std::vector<std::string> decoded_;
  // SDL_RWFromConstMem reads wave_ in place, so wave_ must outlive the decoding.
  DecodedEffects effects_{[this](std::string_view clip) -> Mix_Chunk* {
    decoded_.emplace_back(clip);
    return clip == "chime"
               ? Mix_LoadWAV_RW(SDL_RWFromConstMem(wave_.data(), static_cast<int>(wave_.size())), 1)
               : nullptr;
  }};
};

TEST_F(DecodedEffectsTest, LetsGoOfAnEffectLongUnplayedAndDecodesTheSameSoundAgain) {
  const Mix_Chunk* first = effects_.Played("chime");
  ASSERT_NE(first, nullptr);
  const std::vector<std::uint8_t> sound = Bytes(first);
  ASSERT_FALSE(sound.empty());

  RunFrames(50);
  EXPECT_EQ(effects_.Played("chime"), first);
  // Counted from its last play.
  RunFrames(100);
  // 150 frames after the first play but only 100 after the last, so a limit of 120 keeps it; 21
  // more make 121.
  effects_.LetGoOfUnplayed(120);
  EXPECT_EQ(effects_.Kept("chime"), first);
  RunFrames(21);
  effects_.LetGoOfUnplayed(120);
  EXPECT_EQ(effects_.Kept("chime"), nullptr);
  EXPECT_EQ(effects_.kept_count(), 0);

  const Mix_Chunk* again = effects_.Played("chime");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Bytes(again), sound);
  // The list proves the second decoding; the chunk's address could not, since memory may be
  // reused.
  EXPECT_THAT(decoded_, testing::ElementsAre("chime", "chime"));
}

TEST_F(DecodedEffectsTest, KeepsAnEffectThatIsStillPlaying) {
  Mix_Chunk* effect = effects_.Played("chime");
  ASSERT_NE(effect, nullptr);
  const int channel = Mix_PlayChannel(-1, effect, /*loops=*/-1);
  ASSERT_GE(channel, 0) << SDL_GetError();
  RunFrames(200);
  effects_.LetGoOfUnplayed(120);
  EXPECT_EQ(effects_.Kept("chime"), effect);
  EXPECT_EQ(Mix_Playing(channel), 1);

  // The effect is as old as before, so only the playing channel had kept it.
  Mix_HaltChannel(channel);
  effects_.LetGoOfUnplayed(120);
  EXPECT_EQ(effects_.Kept("chime"), nullptr);
}

TEST_F(DecodedEffectsTest, TriesAMissingClipOnce) {
  EXPECT_EQ(effects_.Played("gone"), nullptr);
  RunFrames(200);
  effects_.LetGoOfUnplayed(120);
  // The failure itself is remembered, even past the limit that lets go of a decoded effect.
  EXPECT_EQ(effects_.Played("gone"), nullptr);
  EXPECT_THAT(decoded_, testing::ElementsAre("gone"));
}

}  // namespace
}  // namespace tilva
