#pragma once

#include <string_view>

/// Music and interface sounds, by their ids in the table `DataGameAudio`. An unknown id is silent.
namespace tilva::AudioManage {

// The player's stored switches.

bool orMusic();
void orMusic(bool on);
bool orMusicEffect();
void orMusicEffect(bool on);

// Music. What is asked for while music is off plays when `PlayCurrentMg` is called with it on.

void PlayM(std::string_view id, bool stop_last);
/// The music of the homes and maps.
void BG_PlayLevel();
/// One of the two musics of levels, by the parity of the selected level.
void BG_PlayGame();
void PlayCurrentMg();
/// Both pause the music.
void StopAllMg();
void stopmp3();

// Effects.

/// Both play a sound that never overlaps itself: playing it again starts it again.
void Play2DME(std::string_view id);
void PlayME(std::string_view id);
/// The click of a button.
void Bt();
/// Plays a sound that may overlap itself, up to eight times in a clock second. Tells whether it started.
bool Play3DME(std::string_view id);

}  // namespace tilva::AudioManage
