#pragma once

/// The panels that are opened from a floor below their own, with `MyUiManager::OpenUI(panel::kPlay)`.
namespace tilva::panel {

// Round a level.
inline constexpr char kPlay[] = "PlayPanel";
inline constexpr char kWin[] = "WINUIPanel";
inline constexpr char kRating[] = "HaoPing1Pane";
inline constexpr char kOutOfMoves[] = "LoseBuyStepPanel";
inline constexpr char kLose[] = "LosePanel";
inline constexpr char kExitLevel[] = "ExitPanel";
inline constexpr char kExitGame[] = "ExitGamePanel";
inline constexpr char kSkipLevel[] = "SkipGKPanel";

// Shops and offers.
inline constexpr char kCoinShop[] = "BuyGoldPanel";
/// Takes the booster's reward type.
inline constexpr char kBoosterShop[] = "BuySkillPanel";
inline constexpr char kRewardsReceived[] = "BuySuccessPanel";
inline constexpr char kFreeRewards[] = "FreeRewardPanel";
inline constexpr char kHotSale1[] = "HotGift1Pane";
inline constexpr char kHotSale2[] = "HotGift2Pane";
inline constexpr char kBuyLives[] = "BuyLovePanelUI";

// Chests and events.
inline constexpr char kKeyChest[] = "KeyBoxPanel";
inline constexpr char kLevelChest[] = "LevelBoxPanel";
inline constexpr char kStarChest[] = "StarBoxPanel";
inline constexpr char kSignIn[] = "SignDayPanel";
inline constexpr char kOfflineRewards[] = "lixianPanel";
inline constexpr char kCrowns[] = "CrownPanel";
/// The 300-level event.
inline constexpr char kLadder[] = "huodong100Panel";
/// Tells when the cat's page opens.
inline constexpr char kCatWarn[] = "CatWarnPanel";

// Settings and the profile.
inline constexpr char kSettings[] = "SettingPanel";
inline constexpr char kLanguage[] = "LanguagePanel";
inline constexpr char kPlayerName[] = "InputNamePanel";
inline constexpr char kProfile[] = "EditProfilePanel";
inline constexpr char kDebug[] = "DebugPanel";

}  // namespace tilva::panel
