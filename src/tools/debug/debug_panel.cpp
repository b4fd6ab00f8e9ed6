/*
 * Carries out the cheat panel's buttons by writing to the player's stored values, opening panels
 * by name, or calling home widgets and bridge hooks. The home widgets are reached through static
 * pointers that are tested before use, because an action can be pressed where its widget does not
 * stand. Where an action changes a value and redraws it, the store comes first, since the widget
 * is only told to refresh. Typed numbers come through `Typed`, and an unreadable one ends the
 * action with nothing changed. The level line goes through `SetLine`, which keeps the running
 * copy, the store and the label in step.
 */
#include "tools/debug/debug_panel.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/draw/label.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/time/game_time.h"
#include "engine/ui/text_input.h"
#include "foundation/bridge/bridge.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/toast.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/reward_types.h"
#include "foundation/scenes/transition.h"
#include "foundation/util/strings.h"
#include "home/counters/gold.h"
#include "home/counters/star.h"
#include "home/data/home_data.h"
#include "home/decoration/area_button.h"
#include "home/decoration/areas_page.h"
#include "home/home_manager.h"
#include "home/hub/hub.h"
#include "home/hub/top_bar.h"
#include "home/level_map/main_page_animation_show.h"
#include "home/pager/pages.h"
#include "home/star_map/star_map_panel.h"
#include "home/star_map/star_maps.h"
#include "meta/chests/chest_widgets.h"
#include "meta/lives/heart.h"

namespace tilva {
namespace {

// `SetLine` writes under this key and `ShowLine` reads it back, so the two must go on sharing it.
constexpr char kLineKey[] = "tilvaLevelLineStr";
constexpr char kDebugFlagKey[] = "tilvagamedebug";
// A handle on a stored number, of the same type as `DB_PassLevel`, so that `GoToLevel` can set
// either.
constexpr UserData::Value<int> kEventLevel{"tilvamyhdlevelindex"};

// Set, not added, by the three actions that use it: a count of 35 becomes 20, and a second press
// leaves it at 20.
constexpr int kChestsGiven = 20;
constexpr int kCoinsGiven = 10000;
constexpr int kStarsThroughCounter = 1000;
constexpr int kStarsStored = 50;
constexpr int kFishCoinsGiven = 50000;
constexpr int kPiggyBankCoins = 1000;
constexpr int kCatFoodGiven = 1000;
constexpr int kCatTaskProgress = 10;
constexpr int kPassLevelJump = 1000;
constexpr float kFastSpeed = 10;
constexpr float kRatingDelay = 2;
constexpr float kStarLabelSeconds = 1;

void OpenPanel(std::string_view panel, const PanelArgs& args = {}) { MyUiManager::OpenUI(panel, args); }

/// Whether a panel of that name can be opened: the older engine's are there once the game has wired that
/// engine.
bool IsRegistered(std::string_view panel) {
  // Asked anew at each press, so a panel registered after this one was opened is found too.
  return std::ranges::any_of(MyUiManager::Registered(),
                             [panel](const PanelKind& kind) { return kind.name == panel; });
}

void LoadHub() { Transition::LoadLevel(SceneType::HomeMap); }

}  // namespace

// `ShowLine` writes to `linetext`, which `BuildView` makes, so the base class goes first. The
// label is read again at each showing and so follows a line stored in the meantime.
void DebugPanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  ShowLine();
}

// The empty result is passed on as it is, so that callers can tell a field without a number from a
// typed 0.
std::optional<int> DebugPanel::Typed(const Ref<TextInput>& field) { return TryParseInt<int>(field->text()); }

void DebugPanel::ClickOpenBox1() { OpenPanel(panel::kStarChest); }
void DebugPanel::ClickOpenBox2() { OpenPanel(panel::kLevelChest); }

void DebugPanel::ClickOpenXIPAIUI() {
  constexpr char kShuffleBoosterPanel[] = "Skill4Panel";
  if (IsRegistered(kShuffleBoosterPanel)) OpenPanel(kShuffleBoosterPanel);
}

void DebugPanel::ClickBuySkillPanel() { OpenPanel(panel::kBoosterShop); }
void DebugPanel::openuiBuySkillPanel() { OpenPanel(panel::kBoosterShop); }
void DebugPanel::ClickLosePanel() { OpenPanel(panel::kLose); }
void DebugPanel::openuiLosePanel() { OpenPanel(panel::kLose); }
void DebugPanel::ClickWINUIPanel() { OpenPanel(panel::kWin); }
void DebugPanel::Clickzhenbao() { OpenPanel("zhenbaouiPanel"); }
void DebugPanel::ClicklixianPanel() { OpenPanel(panel::kOfflineRewards); }
void DebugPanel::Clickz1tongxingzhengPanel() { OpenPanel("tongxingzhengPanel"); }
void DebugPanel::clickgoumaibushu() { OpenPanel(panel::kRating); }

void DebugPanel::clickhaop1() {
  // The maker closes this panel to see the prompt come, so the wait outlives it, though not the scene.
  Callback<> open(&SceneRoot(), [] { MyUiManager::OpenUI(panel::kRating); });
  // The bridge counts the wait where there is one, so that it does not hang on this panel;
  // otherwise the panel counts it itself. `open` is moved in just one of the two branches.
  if (tlivamatchAPI::Instance) {
    tlivamatchAPI::Instance->After(kRatingDelay, std::move(open));
  } else {
    After(kRatingDelay, std::move(open));
  }
}

void DebugPanel::ClickHot1() { OpenPanel(panel::kHotSale1); }
void DebugPanel::ClickHot2() { OpenPanel(panel::kHotSale2); }

void DebugPanel::openuimapreward() {
  // Its purchases fly to the star counter of the slider home or of the hub, so it opens only over those.
  if ((Pages::pages && MapManagerUI::action) || LevelSceneUI::instance) OpenPanel("StarMapPanel");
}

void DebugPanel::openuiplayui() { OpenPanel(panel::kPlay); }
void DebugPanel::openuishopui() { OpenPanel(panel::kCoinShop); }
void DebugPanel::openuiBuyLovePanelUI() { OpenPanel("BuyLovePanelUI"); }
void DebugPanel::openuiExitGamePanel() { OpenPanel(panel::kExitGame); }
void DebugPanel::openuiExitPanel() { OpenPanel(panel::kExitLevel); }
void DebugPanel::openuiFreeRewardPanel() { OpenPanel(panel::kFreeRewards); }
void DebugPanel::openuiSignDayPanel() { OpenPanel(panel::kSignIn); }
void DebugPanel::openuiVictoryGiftPanel() { OpenPanel("VictoryGiftPanel"); }
void DebugPanel::openuiLanguagePanel() { OpenPanel(panel::kLanguage); }
void DebugPanel::openuiLoseBuyStepPanel() { OpenPanel(panel::kOutOfMoves); }

void DebugPanel::openuiUnlockPanel() {
  // The panel takes the booster as its first argument, as a plain int, hence the cast from the
  // enum.
  OpenPanel("UnlockPanel", {static_cast<int>(PropsSkillType::PropsSkill_0)});
}

void DebugPanel::ClickOpenBox11() {
  UserData::DB_QelStarBoxCount.Add(1);
  if (StarBox::instance) StarBox::instance->Refresh();
}

void DebugPanel::AddStarCount() {
  UserData::DB_QelStarBoxCount.Set(kChestsGiven);
  if (StarBox::instance) StarBox::instance->Refresh();
}

void DebugPanel::AddKeyCount() {
  UserData::DB_QelKeyBoxCount.Set(kChestsGiven);
  if (KeyBox::instance) KeyBox::instance->Refresh();
}

void DebugPanel::OpenKey() {
  UserData::DB_QelKeyWinCount.Set(kChestsGiven);
  if (LevelSceneUI::instance) LevelSceneUI::instance->RefreshBox();
}

// Only the stored level moves, say from 12 to 1012. No scene is loaded and nothing is redrawn
// here.
void DebugPanel::ClickOpenBox22() { UserData::DB_PassLevel.Add(kPassLevelJump); }

// The three differ only in the field read, the value set and whether the panel closes.
void DebugPanel::ClickOpenLevel() { GoToLevel(tMP_InputField, UserData::DB_PassLevel, true); }
void DebugPanel::clicklevelgo111111() { GoToLevel(tMP_InputField1, UserData::DB_PassLevel, false); }
void DebugPanel::ClickOpenhd() { GoToLevel(tMP_InputField, kEventLevel, true); }

// The text is parsed first, so a bad number leaves the level, the scene and the panel alone. The
// level is stored before the hub is asked for, so that a hub reading it as it loads finds the new
// one.
void DebugPanel::GoToLevel(const Ref<TextInput>& field, const UserData::Value<int>& level, bool close) {
  const std::optional<int> typed = Typed(field);
  if (!typed) return;
  level.Set(*typed);
  LoadHub();
  if (close) Close();
}

// With 500 typed, 500 is added to the stored coins and the panel closes. Without a number it stays
// open for another try.
void DebugPanel::ClickAddGB() {
  const std::optional<int> coins = Typed(tMP_InputField);
  if (!coins) return;
  UserData::DB_Coin.Add(*coins);
  Close();
}

void DebugPanel::newaddgold() {
  UserData::DB_Coin.Add(kCoinsGiven);
  if (Gold::gold) Gold::gold->UpdateGold();
}

void DebugPanel::newaddstar() {
  if (Star::star) Star::star->AddStar(kStarsThroughCounter);
}

void DebugPanel::clickaddnewstart() {
  UserData::DB_NewStar.Add(kStarsStored);
  if (TopUIPanel::instance) TopUIPanel::instance->resfishcoin();
  // The slider homes show the stored stars in their own counter, and in the star chest's bar.
  if (Star::star) Star::star->UpdateStarText();
}

void DebugPanel::ClickFish() {
  UserData::DB_FishCoin.Add(kFishCoinsGiven);
  // It moves the star label, not the fish coins'.
  if (TopUIPanel::instance) TopUIPanel::instance->RefreshYuAnim(kStarLabelSeconds);
}

void DebugPanel::ClickJingZhu() { UserData::DB_pigbkCoinCount.Add(kPiggyBankCoins); }

void DebugPanel::ClickCatFood() { UserData::DB_CatFoodCount.Add(kCatFoodGiven); }

void DebugPanel::ClickClickTask() {
  // Only the tasks on today's list are touched; an empty list changes nothing.
  for (const std::string& task : UserData::DB_ToDayCatTask()) {
    UserData::DB_CatTaskValue(task, kCatTaskProgress, /*isAddSave=*/true);
  }
}

// The scale is set, not multiplied: a second press leaves it at 10, and `NormalSpeed` undoes any
// number of presses.
void DebugPanel::Product10() { SetTimeScale(kFastSpeed); }
void DebugPanel::NormalSpeed() { SetTimeScale(1); }

void DebugPanel::InfiniteLife10() {
  if (Heart::heart) Heart::heart->SetInfinite();
}

void DebugPanel::RemoveInfinite() {
  if (Heart::heart) Heart::heart->RemoveInfinite();
}

void DebugPanel::UseLift() {
  // `UseHeart` is static and could be called without the counter; the test holds it to the same
  // condition as the other actions on `Heart`.
  if (Heart::heart) Heart::UseHeart();
}

void DebugPanel::AddLift() {
  if (Heart::heart) Heart::heart->AddHeart(1);
}

// Goes to the stored lives directly, so unlike `UseLift` it also acts where no lives counter
// stands.
void DebugPanel::clickLover1() { UserData::DelLoveCount(1); }

// The label is drawn from the store, not from `line`, so `ShowLine` has to come after `SetString`.
// Pressing "Line B" thus ends with "LEVEL:B".
void DebugPanel::SetLine(std::string_view line) {
  tlivamatchAPI::LevelLineStr = line;
  services().store.SetString(kLineKey, line);
  ShowLine();
}

// "A" stands in while no line is stored, so after `Clear` the next showing reads "LEVEL:A".
void DebugPanel::ShowLine() { linetext->SetText("LEVEL:" + services().store.GetString(kLineKey, "A")); }

void DebugPanel::setNoBr() { SetLine("A"); }
void DebugPanel::Setbr() { SetLine("B"); }
void DebugPanel::setCLine() { SetLine("C"); }
void DebugPanel::clickdebugshow1() { services().store.SetString(kDebugFlagKey, "1"); }
void DebugPanel::clikdebugide1() { services().store.SetString(kDebugFlagKey, "1"); }

// Closes the old area, moves the stored place, then has the views follow; on the last area it does
// nothing. From area 3, with more to come, the chest of 3 is marked as given, `kCurrentMap`
// becomes 4 and `kCurrentOrder` 0. Each view is tested by itself, as they need not all be there.
void DebugPanel::NextArea() {
  const StarMap area = StarMap::Current();
  if (StarMap::kCurrentMap.Get() >= StarMap::allMapMaxIndex) return;
  // The home reads the mark as "the chest was given", so the skipped area's chest is not offered again.
  area.MarkChestGiven();
  // Called while `kCurrentMap` still names the area that is being completed; after the next line
  // it would name the new one.
  if (AreasPage::areasPage) AreasPage::areasPage->CompletedScene();
  StarMap::kCurrentMap.Set(area.id() + 1);
  if (SimulateData::simulateData) {
    SimulateData::simulateData->UpdateScene();
    // The tank's backdrop is the star map's.
    SimulateData::simulateData->initdata();
  }
  // Back to the start of the area before the views below refresh, or they could pair the new map
  // with the old area's progress.
  StarMap::kCurrentOrder.Set(0);
  if (StarMapPanel::action) StarMapPanel::action->NewArea();
  if (AreasPage::areasPage) AreasPage::areasPage->GenerateCard();
  if (AreaButton::areaButton) AreaButton::areaButton->UpdateState();
  if (MainPageAnimationShow::mainPage) MainPageAnimationShow::mainPage->UpdateAreaButtonState();
  if (MapManagerUI::action) MapManagerUI::action->Go();
}

void DebugPanel::Clear() {
  services().store.RemoveAll();
  // The one way to a new game on purpose: the copies take it at the next scene change.
  ShowToast("All data is cleared. A new game has begun.");
  // The star counter is redrawn from the emptied store, and only while `mapstate` is off.
  if (!Configuration::mapstate && Star::star) Star::star->UpdateStarText();
}

// Calls the same hook as `clickIns`, but logs first, so the press is in the log whatever the hook
// then does. `ads2` and `ads3` pair with `clickvideo` and `clickaddebug` in the same way.
void DebugPanel::ads1() {
  LogInfo("ads1");
  tlivamatchAPI::debugins();
}

void DebugPanel::ads2() {
  LogInfo("ads2");
  tlivamatchAPI::debugvideo();
}

void DebugPanel::ads3() {
  LogInfo("ads3");
  tlivamatchAPI::addebug();
}

void DebugPanel::clickIns() { tlivamatchAPI::debugins(); }
void DebugPanel::clickvideo() { tlivamatchAPI::debugvideo(); }
void DebugPanel::clickaddebug() { tlivamatchAPI::addebug(); }
void DebugPanel::clickhaop2() { tlivamatchAPI::haoping2(); }
void DebugPanel::sdkclickeventgg() { tlivamatchAPI::eventgg(); }
void DebugPanel::sdkclicDowngg() { tlivamatchAPI::eventgg(); }
void DebugPanel::sdkclicupgg() { tlivamatchAPI::sdkclicupgg(); }

}  // namespace tilva
