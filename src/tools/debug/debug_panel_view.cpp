/*
 * Lays out the cheat panel from tables in which each entry ties a button's name and caption to a
 * `DebugPanel` method. `kGroups` puts the tables in order, and `BuildView` walks it, cutting each
 * table into rows of three inside a list. Above the list stand the level line's label and the two
 * number fields, which the actions later read and write through the panel's members. A press plays
 * the click and calls the method through its pointer, so a new button needs only a new entry in
 * its table.
 */
#include "engine/ui/text_input.h"
#include "foundation/kit/dialog.h"
#include "foundation/sound/music_and_sounds.h"
#include "tools/debug/debug_panel.h"

namespace tilva {
namespace {

// The captions are for makers, and stay in English.
using P = DebugPanel;

// `ToneOf` knows this table by its address and paints its buttons blue. Two entries may open the
// same panel through different methods, as "Lost" and "Lost 2" do, and each keeps its own name.
constexpr P::Button kPanels[] = {
    {"ClickOpenBox1", "Star chest", &P::ClickOpenBox1},
    {"ClickOpenBox2", "Level chest", &P::ClickOpenBox2},
    {"ClickOpenXIPAIUI", "Shuffle", &P::ClickOpenXIPAIUI},
    {"ClickBuySkillPanel", "Boosters", &P::ClickBuySkillPanel},
    {"openuiBuySkillPanel", "Boosters 2", &P::openuiBuySkillPanel},
    {"ClickLosePanel", "Lost", &P::ClickLosePanel},
    {"openuiLosePanel", "Lost 2", &P::openuiLosePanel},
    {"ClickWINUIPanel", "Won", &P::ClickWINUIPanel},
    {"Clickzhenbao", "Treasure", &P::Clickzhenbao},
    {"ClicklixianPanel", "Offline", &P::ClicklixianPanel},
    {"Clickz1tongxingzhengPanel", "Pass", &P::Clickz1tongxingzhengPanel},
    {"clickgoumaibushu", "Rating prompt", &P::clickgoumaibushu},
    {"clickhaop1", "Prompt in 2 s", &P::clickhaop1},
    {"ClickHot1", "Hot sale 1", &P::ClickHot1},
    {"ClickHot2", "Hot sale 2", &P::ClickHot2},
    {"openuimapreward", "Star map", &P::openuimapreward},
    {"openuiplayui", "Play", &P::openuiplayui},
    {"openuishopui", "Coin shop", &P::openuishopui},
    {"openuiBuyLovePanelUI", "Buy lives", &P::openuiBuyLovePanelUI},
    {"openuiExitGamePanel", "Quit game", &P::openuiExitGamePanel},
    {"openuiExitPanel", "Quit level", &P::openuiExitPanel},
    {"openuiFreeRewardPanel", "Free rewards", &P::openuiFreeRewardPanel},
    {"openuiSignDayPanel", "Sign-in", &P::openuiSignDayPanel},
    {"openuiVictoryGiftPanel", "Crowns", &P::openuiVictoryGiftPanel},
    {"openuiLanguagePanel", "Language", &P::openuiLanguagePanel},
    {"openuiLoseBuyStepPanel", "Buy moves", &P::openuiLoseBuyStepPanel},
    {"openuiUnlockPanel", "Unlock", &P::openuiUnlockPanel},
};

// In the captions "+" adds to the stored value and "=" replaces it. The amounts are written out by
// hand, so a change to a constant such as `kCoinsGiven` needs its caption changed here too. "Level
// = pass" reads the second field; the other entries that take a typed number read the first.
constexpr P::Button kCounters[] = {
    {"ClickOpenBox11", "Star chest +1", &P::ClickOpenBox11},
    {"AddStarCount", "Star chest = 20", &P::AddStarCount},
    {"AddKeyCount", "Keys = 20", &P::AddKeyCount},
    {"OpenKey", "Key wins = 20", &P::OpenKey},
    {"newaddgold", "Coins +10000", &P::newaddgold},
    {"ClickAddGB", "Coins + number", &P::ClickAddGB},
    {"newaddstar", "Stars +1000", &P::newaddstar},
    {"clickaddnewstart", "Stars +50", &P::clickaddnewstart},
    {"ClickFish", "Fish coins +50000", &P::ClickFish},
    {"ClickJingZhu", "Piggy bank +1000", &P::ClickJingZhu},
    {"ClickCatFood", "Cat food +1000", &P::ClickCatFood},
    {"ClickClickTask", "Cat tasks +10", &P::ClickClickTask},
    {"ClickOpenBox22", "Level +1000", &P::ClickOpenBox22},
    {"ClickOpenLevel", "Level = number", &P::ClickOpenLevel},
    {"clicklevelgo111111", "Level = pass", &P::clicklevelgo111111},
    {"ClickOpenhd", "Event level", &P::ClickOpenhd},
};

// "Use a life" goes through the lives counter, while "Lose a life" takes one from the stored lives
// and works without it.
constexpr P::Button kLivesAndSpeed[] = {
    {"Product10", "Speed 10", &P::Product10},
    {"NormalSpeed", "Speed 1", &P::NormalSpeed},
    {"InfiniteLife10", "Infinite lives", &P::InfiniteLife10},
    {"RemoveInfinite", "End infinite", &P::RemoveInfinite},
    {"UseLift", "Use a life", &P::UseLift},
    {"AddLift", "Add a life", &P::AddLift},
    {"clickLover1", "Lose a life", &P::clickLover1},
};

// Five entries make a row of three lines and a row of two flags, so the order here also decides
// what stands together.
constexpr P::Button kLevelLine[] = {
    {"setNoBr", "Line A", &P::setNoBr},
    {"Setbr", "Line B", &P::Setbr},
    {"setCLine", "Line C", &P::setCLine},
    {"clickdebugshow1", "Debug flag", &P::clickdebugshow1},
    {"clikdebugide1", "Debug flag 2", &P::clikdebugide1},
};

constexpr P::Button kStarMap[] = {
    {"NextArea", "Next area", &P::NextArea},
};

// The order matters to the eye: the three hooks that log first fill one row, and the same hooks
// without the log stand right below them, column by column.
constexpr P::Button kStoreAndHooks[] = {
    {"ads1", "Interstitial, log", &P::ads1},
    {"ads2", "Video, log", &P::ads2},
    {"ads3", "Ad screen, log", &P::ads3},
    {"clickIns", "Interstitial", &P::clickIns},
    {"clickvideo", "Video", &P::clickvideo},
    {"clickaddebug", "Ad screen", &P::clickaddebug},
    {"clickhaop2", "Feedback flow", &P::clickhaop2},
    {"sdkclickeventgg", "Hook 1", &P::sdkclickeventgg},
    {"sdkclicDowngg", "Hook 2", &P::sdkclicDowngg},
    {"sdkclicupgg", "Hook 3", &P::sdkclicupgg},
};

// A table of its own even for one button, because `ToneOf` gives red to a whole table.
constexpr P::Button kClear[] = {
    {"Clear", "Clear all data", &P::Clear},
};

// The spans point at the constant tables above, which last as long as the program, so what
// `Groups` returns can be kept.
constexpr P::Group kGroups[] = {
    {"Panels", kPanels},
    {"Counters", kCounters},
    {"Lives and speed", kLivesAndSpeed},
    {"Level line", kLevelLine},
    {"Star map", kStarMap},
    {"Store and hooks", kStoreAndHooks},
    {"", kClear},
};

constexpr Vec2 kPanelSize{1080, 1800};
constexpr float kTopLineY = 660;
// Placed at -150, the list reaches from 550 down to -850. The top line's fields, 100 high around
// 660, end at 610 and so stay 60 clear of it.
constexpr Vec2 kListSize{1000, 1400};
constexpr float kListY = -150;
constexpr int kColumns = 3;
// Buttons 312 wide at this pitch leave gaps of 14. Three columns take 2 * 326 + 312 = 964, which
// fits the list's 1000; a wider button or a fourth column needs these sizes worked out again.
constexpr float kColumnPitch = 326;
constexpr Vec2 kButtonSize{312, 100};
/// The top line's label and fields stand over the columns of buttons.
constexpr Vec2 kFieldSize = kButtonSize;
constexpr float kTitleHeight = 64;
constexpr float kCloseInset = 70;

// Compares the addresses of the tables, not their contents or titles. It therefore needs the
// groups of `kGroups` itself: a copied table would come out purple.
kit::Tone ToneOf(const P::Group& group) {
  if (group.buttons.data() == kClear) return kit::Tone::kRed;
  return group.buttons.data() == kPanels ? kit::Tone::kBlue : kit::Tone::kPurple;
}

}  // namespace

std::span<const DebugPanel::Group> DebugPanel::Groups() { return kGroups; }

void DebugPanel::BuildView() {
  const kit::Dialog dialog(*this, "Debug", kPanelSize);
  // The window is as wide as the screen, so the button stays inside its corner.
  dialog.CloseButton().At(anchor::kTopRight, -kCloseInset, -kCloseInset);

  // Left blank here, since `Show` fills it through `ShowLine`.
  linetext = dialog.Heading("", 50, kFieldSize.x).At(-kColumnPitch, kTopLineY);
  tMP_InputField = dialog.NumberField("number", "number", kFieldSize).At(0, kTopLineY);
  tMP_InputField1 = dialog.NumberField("pass level", "pass level", kFieldSize).At(kColumnPitch, kTopLineY);

  const auto list = dialog.List("list", kListSize).At(0, kListY);
  for (const Group& group : kGroups) {
    // The wiping of all data stands apart, without a title.
    list.Group("title", {kListSize.x, kTitleHeight}).Heading(group.title, 48);
    // `first` is the index of the row's first button. The 16 counters give rows from 0, 3, 6, 9,
    // 12 and 15, the last with min(3, 16 - 15) = 1 button. The subtraction cannot wrap, as the
    // loop runs only while `first` is below the size.
    for (std::size_t first = 0; first < group.buttons.size(); first += kColumns) {
      const auto row = list.Group("row", {kListSize.x, kButtonSize.y});
      const std::size_t count = std::min<std::size_t>(kColumns, group.buttons.size() - first);
      for (std::size_t column = 0; column < count; ++column) {
        const Button& button = group.buttons[first + column];
        // The method pointer is copied into the closure, which is called long after this loop's
        // `button` has gone out of scope.
        const auto press = [this, action = button.action] {
          // The click comes before the action, which may close this panel or load another scene.
          AudioManage::Bt();
          (this->*action)();
        };
        // A lone button stands in the middle.
        const float x = count == 1 ? 0 : kit::Spread(static_cast<int>(column), kColumns, kColumnPitch);
        // `Spread` is given the full number of columns, not `count`, so a row of two keeps to the
        // first two columns instead of being centred.
        row.Button(button.name, button.caption, {this, press}, ToneOf(group), kButtonSize).At(x, 0);
      }
    }
  }
}

}  // namespace tilva
