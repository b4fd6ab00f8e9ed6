#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "foundation/panels/panel.h"
#include "foundation/player/user_value.h"

namespace tilva {

class Label;
class TextInput;

/// The makers' cheat panel: every meta panel, the counters and currencies, the level line, the game's speed,
/// the lives, the star map, the phone side's test hooks, and the wiping of all data. Nothing asks first.
class DebugPanel final : public MyUIBase {
 public:
  using Action = void (DebugPanel::*)();
  /// A button of the panel, named after its action.
  struct Button {
    std::string_view name;
    std::string_view caption;
    Action action;
  };
  struct Group {
    std::string_view title;
    std::span<const Button> buttons;
  };
  /// In the order in which they stand.
  static std::span<const Group> Groups();

  void Show(const PanelArgs& args) override;

  // Panels, each opened with no arguments.
  void ClickOpenBox1();
  void ClickOpenBox2();
  /// Once the older engine's booster panel is there.
  void ClickOpenXIPAIUI();
  void ClickBuySkillPanel();
  void openuiBuySkillPanel();
  void ClickLosePanel();
  void openuiLosePanel();
  void ClickWINUIPanel();
  void Clickzhenbao();
  void ClicklixianPanel();
  void Clickz1tongxingzhengPanel();
  void clickgoumaibushu();
  /// The rating prompt, if this panel is still open 2 s later.
  void clickhaop1();
  void ClickHot1();
  void ClickHot2();
  void openuimapreward();
  void openuiplayui();
  void openuishopui();
  void openuiBuyLovePanelUI();
  void openuiExitGamePanel();
  void openuiExitPanel();
  void openuiFreeRewardPanel();
  void openuiSignDayPanel();
  void openuiVictoryGiftPanel();
  void openuiLanguagePanel();
  void openuiLoseBuyStepPanel();
  /// With the hammer, which the panel unlocks and gives five of.
  void openuiUnlockPanel();

  // Counters and currencies. Each changes the stored value, and redraws what shows it if that is there.
  void ClickOpenBox11();
  void AddStarCount();
  void AddKeyCount();
  void OpenKey();
  void ClickOpenBox22();
  /// The typed number as the pass level; loads the tab hub and closes.
  void ClickOpenLevel();
  /// The number typed in the second field as the pass level; loads the tab hub, and stays.
  void clicklevelgo111111();
  /// The typed number as the 300-level event's level; loads the tab hub and closes.
  void ClickOpenhd();
  /// The typed number of coins, and closes.
  void ClickAddGB();
  void newaddgold();
  /// Through the star counter, which does nothing without it.
  void newaddstar();
  void clickaddnewstart();
  void ClickFish();
  void ClickJingZhu();
  void ClickCatFood();
  void ClickClickTask();

  // The game's speed and the lives. Those of the lives counter do nothing without it.
  void Product10();
  void NormalSpeed();
  /// As long as the counter gives, which is 5 s.
  void InfiniteLife10();
  void RemoveInfinite();
  void UseLift();
  void AddLift();
  void clickLover1();

  // The level line, and two flags that nothing reads.
  void setNoBr();
  void Setbr();
  void setCLine();
  void clickdebugshow1();
  void clikdebugide1();

  /// Moves the star map on to its next area, up to the last.
  void NextArea();
  /// Deletes every stored value.
  void Clear();

  // The phone side's test hooks.
  void ads1();
  void ads2();
  void ads3();
  void clickIns();
  void clickvideo();
  void clickaddebug();
  void clickhaop2();
  void sdkclickeventgg();
  void sdkclicDowngg();
  void sdkclicupgg();

  /// A typed number; `tMP_InputField1` holds the pass level.
  Ref<TextInput> tMP_InputField;
  Ref<TextInput> tMP_InputField1;
  /// "LEVEL:" and the level line.
  Ref<Label> linetext;

 private:
  void BuildView() override;

  void SetLine(std::string_view line);
  void ShowLine();
  /// The field's text as a decimal integer; none if it is not one.
  static std::optional<int> Typed(const Ref<TextInput>& field);
  /// Sets `level` to the number typed in `field`, if it is one, and goes to the hub.
  void GoToLevel(const Ref<TextInput>& field, const UserData::Value<int>& level, bool close);
};

}  // namespace tilva
