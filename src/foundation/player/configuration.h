#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/game_static.h"

/// Game-wide settings and switches. Those that can change start from these values in every run.
namespace tilva::Configuration {

// Switches.

inline bool& debugmode = GameStatic(false);
/// The level editor has been started.
inline bool& editor = GameStatic(false);
inline bool& isChinaAndroid = GameStatic(false);
/// Shops show what costs money.
inline bool& buy = GameStatic(true);
/// The editor's level files are this text, the level's number and ".t".
inline std::string& dataPath = GameStatic(std::string("levels/tilva"));
/// The maker named the editor's folder: in debug mode the game plays a level saved there in place of the
/// packaged one.
inline bool& playsEditorLevels = GameStatic(false);

// Homes: the level map if `mapstate`, else the fish tank if `mapfishstate`, else the hub.

inline bool& mapstate = GameStatic(false);
inline bool& mapfishstate = GameStatic(true);
inline bool& teamMode = GameStatic(false);
/// Closing the win panel goes home rather than on to the next level.
inline bool& onBook = GameStatic(true);
inline int& maxLevel = GameStatic(20000);

// Levels.

/// The pass level up to which no interstitial is shown.
inline int& insadslevel = GameStatic(19);
/// The videos for extra moves that one level offers.
inline int& adsvcount = GameStatic(3);
/// The level up to which a level has no exit button.
inline int& noExit = GameStatic(1);
/// Seconds before the idle hint, up to level 10, 100, 500 and 1000.
inline constexpr float promptTime10 = 0;
inline constexpr float promptTime100 = 1;
inline constexpr float promptTime500 = 1;
inline constexpr float promptTime1000 = 2;
/// Seconds for each square between the mine that goes off and another of its layer, which follows it.
inline constexpr float mineTime = 0.2f;

// Difficulty.

/// How much the refill helps the player: with a chance of `m` percent once `k` refills have passed.
struct Difficulty {
  int m = 0;
  int k = 0;

  bool operator==(const Difficulty&) const = default;
};

/// Levels take their difficulty from the gears, not from their files.
inline bool& gailvVantorSet = GameStatic(true);
/// The gears for no, one, two and more failures on the pass level.
inline auto& difficultyGear = GameStatic(std::array<Difficulty, 4>{{{60, 8}, {90, 7}, {100, 6}, {100, 5}}});
/// The difficulty that the board is to take now.
[[nodiscard]] Difficulty loadgamenandu();
/// Counts one more failure on the pass level.
void CountFailure();
/// Counts bought moves as a failure, and gives the difficulty that the running level is to take.
[[nodiscard]] Difficulty buysetpnandu();

// Timed features. A stored key is "tilva" followed by the name given here.

inline constexpr int64_t ticksToSecondsRatio = 10'000'000;
inline constexpr int bookRefreshTime = 604799;
inline constexpr char bookRefreshSave[] = "quenbrol_Book_EndTime";
inline constexpr int pass_time = 2591999;
inline constexpr int pass_hide_time = 863999;
inline constexpr char pass_state[] = "quenbrol_Pass_State";
inline constexpr char pass_end[] = "quenbrol_Pass_EndTime";
inline constexpr char pass_start[] = "quenbrol_Pass_StartTime";

/// The end of double rewards by `Ulti::GetCurrentSecond`, as it is stored.
std::string GetDoubleTime();
void AddDoubleTime(int minutes);
bool Doubleing();

// Decoration and the level map.

int Get_Background_Unlock();
void Set_Background_Unlock(int value);
int Get_Background_Index();
void Set_Background_Index(int value);
/// True while the box of that background is still unclaimed.
bool Get_Background_Unlocked_Box(int current);
void Use_Background_Unlocked_Box(int current);
void Res_Background_Unlocked_Box(int current);
int GetMapMoveLevel();
void SetMapMoveLevel(int level);

}  // namespace tilva::Configuration
