/*
 * Plays music and effects against a recording audio device and checks which clips start, how
 * volumes fade over time and how the player's switches and the repeat limits hold sounds back.
 */
#include <gmock/gmock.h>

#include "foundation/player/user_data.h"
#include "foundation/sound/board_sounds.h"
#include "foundation/sound/music_and_sounds.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SoundTest, TheFirstEffectStartsTheHomeMusicWhichFadesInTwiceAsFastAsAResumedOne) {
  TestEngine game;
  AudioManage::Bt();
  EXPECT_THAT(game.audio.played, ElementsAre("tilvasound3/button"));
  EXPECT_EQ(game.audio.music, "tilvasound3/bg_music_level");
  game.Run(1.25f);
  // Half volume after 1.25 s means a fade of 2.5 s; the resumed music below needs about 2.45 s to
  // get halfway.
  EXPECT_NEAR(game.audio.music_volume, 0.5f, 0.03f);
  game.Run(1.5f);
  EXPECT_EQ(game.audio.music_volume, 1);

  AudioManage::PlayCurrentMg();
  game.Run(2.45f);
  EXPECT_NEAR(game.audio.music_volume, 0.5f, 0.03f);
}

TEST(SoundTest, SwitchingMusicOnPlaysWhatWasAskedForLast) {
  for (const bool on_at_first : {true, false}) {
    TestEngine game;
    AudioManage::orMusic(on_at_first);
    UserData::DB_SelectLevel.Set(7);
    // The choice of level music is remembered even while music is off, and the effect that follows
    // must not replace it with the home music.
    AudioManage::BG_PlayGame();
    AudioManage::Bt();
    EXPECT_EQ(game.audio.music.empty(), !on_at_first);

    AudioManage::StopAllMg();
    AudioManage::orMusic(true);
    AudioManage::PlayCurrentMg();
    EXPECT_EQ(game.audio.music, "tilvasound3/bg_music_game1");
  }
}

TEST(SoundTest, RepeatsAreLimited) {
  TestEngine game;
  // Eight plays of one sound are accepted at once and the ninth is refused; a second later there
  // is room again.
  for (int start = 1; start <= 9; ++start) EXPECT_EQ(AudioManage::Play3DME("button"), start <= 8);
  game.Run(1);
  EXPECT_TRUE(AudioManage::Play3DME("button"));

  game.audio.played.clear();
  // Five requests on successive frames yield two sounds, as those that follow too closely are
  // dropped.
  for (int frame = 0; frame < 5; ++frame) {
    AudioManager::PlayAudio("pop");
    game.Step();
  }
  EXPECT_THAT(game.audio.played, ElementsAre("tilvamp3/tilvapop", "tilvamp3/tilvapop"));
}

TEST(SoundTest, UnknownIdsAndSwitchedOffEffectsAreSilent) {
  TestEngine game;
  EXPECT_FALSE(AudioManage::Play3DME("no such sound"));
  AudioManage::orMusicEffect(false);
  // The switch must hold in the next run too, so the effects are tried only after a restart.
  game.Restart();
  AudioManage::Bt();
  AudioManager::PlayAudio("pop");
  EXPECT_FALSE(AudioManage::Play3DME("button"));
  EXPECT_THAT(game.audio.played, IsEmpty());
}

}  // namespace
}  // namespace tilva
