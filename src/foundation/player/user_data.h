#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_static.h"
#include "engine/core/signal.h"
#include "foundation/player/user_value.h"
#include "foundation/rewards/reward_types.h"

/// The player's progress and belongings: `UserData::DB_Coin.Get()`, `.Set(0)`, `.Add(-price)`.
namespace tilva::UserData {

// What certain values do when they are written.
int ReportSpentCoins(int coins);
int CapAtLevelsNeeded(int levels);
int CapAtHighestMapLevel(int level);
int WrapFreeRewardIndex(int index);
std::string CleanLeaderboardName(std::string name);
template <int kMost>
int CapAt(int value) {
  return value < kMost ? value : kMost;
}

// Levels.

/// The next level to beat. One stored below the first level, which nothing writes, reads as the first.
inline constexpr Value<int> DB_PassLevel{.key = "tilvaPassLevel", .fallback = 1, .lowest = 1};
inline constexpr Value<int> DB_SelectLevel{"tilvaSelectLevel", 1};
/// An offset that is added to shown level numbers.
inline constexpr Value<int> PassLevelOld1{"tilvaPassLevelOld1"};
/// Levels lost in a row; both boards read it.
inline constexpr Value<int> DB_LoseGame{"tilvalosegame"};
int DB_LevelStar(int level, bool isSave = false, int value = 0);

// Currencies and fish.

inline constexpr Value<int> DB_Coin{.key = "tilvaCoin", .on_write = ReportSpentCoins, .stock = true};
inline constexpr Value<int> DB_NewStar{.key = "tilvaNewStar", .stock = true};
inline constexpr Value<int> DB_FishCoin{.key = "tilvaFishCoin", .fallback = 800, .stock = true};
/// The piggy bank.
inline constexpr Value<int> DB_pigbkCoinCount{.key = "tilvapigbk", .on_write = CapAt<10000>, .stock = true};
/// The coin bank.
inline constexpr Value<int> DB_JingZhuCoinCount{
    .key = "tilvaJingZhuCoinCount", .on_write = CapAt<6000>, .stock = true};
inline constexpr int JingZhuOpenLevel = 35;
int DB_FishCount(int index, int value = 0, bool isAddSave = false);
inline constexpr Value<bool> FishUIGuide{"tilvaFishUIGuide"};

// Boosters. A stock never falls below 0.

int DB_PropsSkill(PropsSkillType type, bool isAddSave = false, int value = 0);
bool DB_PropsSkill_OpenState(PropsSkillType type, bool isSave = false, int value = 0);
/// Whether the booster's unlocking has been presented.
bool DB_PropsSkill_OpenState_UI(PropsSkillType type, bool isSave = false, int value = 0);
int GetPropsOpenLevel(PropsSkillType type);
/// The unlock level of a slot of the booster bar.
int GetPropsOpenLevel_SkillID(int skill_index);

int DB_PlayPropsSkill(PlayPropsSkillType type, bool isAddSave = false, int value = 0);
inline constexpr Value<bool> DB_PlayPropsSkill_OpenState{"tilvaPlayPropsSkill_OpenState"};
constexpr int GetPlayPropsOpenLevel() { return 11; }

/// Extends the timed booster `id` (10, 11 or 12).
void addTimeSkill(int id, int minutes);
/// The seconds left of a timed booster.
int GetSkillTime(int id);

// Lives.

/// The seconds in which one life comes back.
inline constexpr int ResLoveTime = 1800;
inline constexpr int iLoveMaxAll = 5;
inline constexpr Value<int> QelLoveCount{.key = "tilvaQelLoveCount", .fallback = iLoveMaxAll, .stock = true};
/// When lives will be full again, by `Ulti::GetNowTime`; 0 when they are.
inline constexpr Value<int64_t> QelFullLoveTime{.key = "tilvaQelFullLoveTime", .as_text = false};
int GetUserLoveCount();
void DelLoveCount(int num);
/// May raise the lives above `iLoveMaxAll`.
void AddLoveCount(int num);
void AddLoveFull();
/// The seconds left of infinite lives.
int GetLoveInfinite();
/// Extends infinite lives; when none remain after that, the lives are refilled.
void AddLoveInfinite(int seconds);
/// When the next life arrives, by `Ulti::GetNowTime`; 0 while none is on its way. A time further off than a
/// whole refill, as a clock that was put wrong or a damaged value leaves, is repaired: one to come becomes
/// now, and one long past stays only as far back as makes every life due.
int64_t NextLifeTime();
void SetNextLifeTime(int64_t time);
/// Raised when lives have been given.
inline Signal<>& lives_given = GameStatic<Signal<>>();
/// The lives widget's `AddHeart`, through which a refill goes while the widget exists.
inline Callback<void(int)>& add_hearts = GameStatic<Callback<void(int)>>();

// Days and sign-in.

inline constexpr Value<bool> DB_ToDayInGame{.key = "tilvaToDayInGame", .daily = true};
inline constexpr Value<int> DB_GameDayCount{"tilvaGameDayCount"};
/// The home has been entered today.
inline constexpr Value<bool> DB_InitInGame{.key = "tilvaInitInGame", .daily = true};
inline constexpr Value<bool> DB_SignOk{.key = "tilvaqelSignOk", .daily = true};
inline constexpr Value<int> DB_QelSignNumber{"tilvaSignNumber"};
int DB_QelSignLastGetCount_7(int index, int rewardIndex, int value = 0, bool isSave = false);
/// The weekend event's counter.
inline constexpr Value<int> DB_ZhouMoKey{"tilvaZhouMoKey"};
inline constexpr Value<std::string> DB_QelFreeRewardTime{"tilvaFreeRewardTime"};
inline constexpr Value<int> DB_QelFreeRewardIndex{.key = "tilvaFreeRewardIndex",
                                                  .on_write = WrapFreeRewardIndex};

// Offers and purchases.

inline constexpr Value<bool> DB_Hot_TodayOpenState{.key = "tilvaHot_TodayOpenState", .daily = true};
/// The end of the running hot sale, by `Ulti::GetCurrentSecond`.
inline constexpr Value<int64_t> DB_HotPackLastTime{"tilvaHotPackLastTime"};
/// Whether that hot sale runs; reading one that is over clears its flag.
bool DB_Hot1_OpenState();
bool DB_Hot2_OpenState();
void StartHot1();
void StartHot2();
void ClearHot();
/// The next lost level is followed by gift offer 1, else by offer 2.
inline bool& biftstate = GameStatic(true);
inline constexpr Value<bool> DB_QelPayIsSuccess{"tilvaPayIsSuccess"};

// The cat.

inline constexpr int CatOpenLevel = 21;
inline constexpr Value<int> DB_CatFoodCount{.key = "tilvaCatFoodCount", .stock = true};
inline constexpr Value<int> DB_CatLevelValue{"tilvaCatLevelValue"};
int DB_CatTaskValue(std::string_view key, int value = 0, bool isAddSave = false, bool isSave = false);
bool DB_CatTaskGet(std::string_view key, int value = 0, bool isSave = false);
/// The ids of today's tasks.
std::vector<std::string> DB_ToDayCatTask();
void DB_ToDayCatTask(const std::vector<std::string>& ids);

// Crowns: the win streak.

inline constexpr Value<int> DB_QelCrownNumber{"tilvaCrownNumber"};
inline constexpr Value<int> DB_QelLastCrownNumber{"tilvaLastCrownNumber"};
inline constexpr Value<int> DB_QelCrownNumberState{"tilvaCrownNumberState"};
bool QelIsInCrownActiveIng();

// Chests.

inline constexpr Value<int> DB_QelKeyBoxCount{.key = "tilvaKeyBoxCount", .stock = true};
/// The end of the key-chest event, by `Ulti::GetCurrentSecond`.
inline constexpr Value<int64_t> DB_QelKeyBoxLastTime{"tilvaKeyBoxLastTime"};
inline constexpr Value<int> DB_QelKeyWinCount{"tilvaKeyWinCount"};
bool QelIsInKeyBoxActiveIng();

inline constexpr Value<int> DB_QelLevelBoxNumber{.key = "tilvaLevelBoxNumber", .on_write = CapAtLevelsNeeded};
/// The levels needed for the next level chest.
inline constexpr Value<int> DB_QelLevelBoxPassNumber{
    .key = "tilvaLevelBoxPassNumber", .fallback = 10, .on_write = CapAtHighestMapLevel};
inline constexpr Value<bool> DB_QelLevelBoxGuide{"tilvaLevelBoxGuide"};
bool QelIsCanOpenLevelState();

/// The stars that open the star chest.
inline constexpr int kStarChestStars = 20;
inline constexpr Value<int> DB_QelStarBoxCount{.key = "tilvaStarBoxCount", .stock = true};
inline constexpr Value<bool> DB_QelStarBoxGuide{"tilvaStarBoxGuide"};
bool QelIsCanOpenStarState();

// Rating prompts, social login and the leaderboard.

inline constexpr Value<bool> DB_qelHaoPing1Pane{"tilvaqelHaoPing1Pane"};
inline constexpr Value<bool> DB_qelHaoPing1Pane2{"tilvaqelHaoPing1Pane2"};
inline constexpr Value<bool> fbloginstate{"tilvafbloginstate"};
inline constexpr Value<std::string> DB_PhbName{.key = "tilvaPhbName1", .on_write = CleanLeaderboardName};
inline constexpr Value<std::string> DB_PhbWorldData{"tilvaPhbWorldData"};
inline constexpr Value<bool> DB_PHB_GetDownData{"tilvaPHB_GetDownData"};

}  // namespace tilva::UserData
