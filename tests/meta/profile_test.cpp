// The profile editor, the name panels, the logo chooser and the language chooser.

#include "meta/profile/profile_panel.h"

#include "foundation/boot/boot_scene.h"
#include "foundation/bridge/bridge.h"
#include "foundation/player/user_data.h"
#include "foundation/text/text_table.h"
#include "tests/home/home_test.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Starts each test at the home with its settings open, where the avatar and language buttons are.
class ProfileTest : public HomeTest {
 protected:
  ProfileTest() {
    game.Run(1);
    Press("menu_settings");
    game.Run(1);
  }

  /// Replaces what is in the field of a name panel, and saves.
  void Enter(const std::string& panel, const std::string& name) {
    Press(panel + "/field");
    // End puts the cursor behind the last letter. Ten backspaces then clear the longest name
    // allowed.
    game.PressKey(Key::kEnd);
    for (int letter = 0; letter < 10; ++letter) game.PressKey(Key::kBackspace);
    game.Type(name);
    Press(panel + "/save");
  }
};

TEST_F(ProfileTest, AnAvatarAndAFrameAreKeptOnlyWhenSaved) {
  const auto save = Contains("EditProfilePanel/save");
  const auto hint = Contains("Pick an avatar and a frame");
  Press("avatar");
  EXPECT_THAT(VisibleTexts(), hint);
  Press("EditProfilePanel/avatar3");
  EXPECT_THAT(ButtonNames(), save);
  EXPECT_THAT(VisibleTexts(), Not(hint));
  Back();
  // Leaving with Back drops the choice, so the icon is still the one from the start.
  EXPECT_EQ(tlivamatchAPI::getmyusericon(), "0");

  Press("avatar");
  EXPECT_THAT(ButtonNames(), Not(save));
  for (const std::string button : {"avatar4", "frames", "frame8", "save"})
    Press("EditProfilePanel/" + button);
  EXPECT_EQ(tlivamatchAPI::getmyusericon(), "4");
  EXPECT_EQ(tlivamatchAPI::getmyusericonf(), 8);
  Press("avatar");
  // The editor opens with the saved choice, so there is nothing to save until something else is
  // picked.
  EXPECT_THAT(ButtonNames(), Not(save));
}

TEST_F(ProfileTest, BackLeavesTheNamePanelAndNotTheEditorUnderIt) {
  Press("avatar");
  Press("EditProfilePanel/name");
  Back();
  EXPECT_THAT(PanelNames(), ElementsAre("EditProfilePanel"));
}

TEST_F(ProfileTest, ANameHasOneToTenUnitsAndShowsOnTheCardAndInTheEditor) {
  const struct {
    std::string typed;
    std::string name;
    bool refused = false;
  } kCases[] = {{"", "Player"},
                {"Ten lettersmore", "Ten letter"},
                {"Ёжикёжикёж", "Ёжикёжикёж"},
                {"<b>a</b>", "<b>a</b>"},
                {"🐟🐟🐟🐟🐟", "🐟🐟🐟🐟🐟"},
                {"🐟🐟🐟🐟🐟a", "🐟🐟🐟🐟🐟", true}};
  Press("avatar");
  for (const auto& [typed, name, refused] : kCases) {
    SCOPED_TRACE(typed);
    Press("EditProfilePanel/name");
    Enter("InputNamePanel", typed);
    EXPECT_EQ(tlivamatchAPI::getmyname(), name);
    EXPECT_EQ(std::ranges::count(PanelNames(), "InputNamePanel") > 0, refused);
    // Once on the card and once in the editor.
    EXPECT_EQ(std::ranges::count(VisibleTexts(), name), 2);
  }
}

TEST_F(ProfileTest, ALeaderboardNameMustNotBeEmptyAndLosesItsSeparators) {
  Open("PhbNamePanel");
  // Saving the empty field must keep the panel open, or the next line would have no field to type
  // in.
  Press("PhbNamePanel/save");
  Enter("PhbNamePanel", "a,b|c");
  // The comma and the bar become spaces and the first letter a capital.
  EXPECT_EQ(UserData::DB_PhbName.Get(), "A b c");
  EXPECT_THAT(PanelNames(), IsEmpty());
}

TEST_F(ProfileTest, TheLogoChooserKeepsTheLogoThatWasPressed) {
  Open("ChooseLogoPanel");
  Press("ChooseLogoPanel/logo6");
  EXPECT_EQ(MyUiManager::GetUI<ChooseLogoPanel>()->id, 6);
  EXPECT_THAT(PanelNames(), IsEmpty());
}

TEST_F(ProfileTest, ALanguageIsKeptOnlyWhenSavedAndTheGameThenStartsAgain) {
  // The first splash leads into level 1, and later ones to the home.
  HomeScene::TakeFirstRun();
  Press("language");
  Press("LanguagePanel/French");
  // French was picked but not saved, so the chooser opens again with nothing changed, and pressing
  // save then leaves it open.
  Back();
  Press("language");
  Press("LanguagePanel/save");
  EXPECT_THAT(PanelNames(), ElementsAre("LanguagePanel"));

  const Ref<Pages> old_home = Pages::pages;
  Press("LanguagePanel/German");
  DoubleTap("LanguagePanel/save");
  // The reference turns empty when the old home is destroyed. Waiting for that as well as for a
  // new home keeps the test from taking the old one for the restarted game.
  ASSERT_TRUE(game.RunUntil([&] { return !old_home && Pages::pages; }));
  EXPECT_EQ(MyUiManager::GetUI("LanguagePanel"), nullptr);
  // A second start shows that the language was stored and not just held in memory.
  game.Restart();
  game.Boot();
  EXPECT_EQ(DataMathLangauge::Instance().languageKey(), DataLangaugeType::German);
}

TEST_F(ProfileTest, AChooserThatIsClosedAtOnceStillListsEveryLanguageOnce) {
  // Closed before a single frame has run, while the list may still be filling. The rows must not
  // be added a second time at the next opening.
  MyUiManager::OpenUI("LanguagePanel").Close();
  game.Run(1);
  Press("language");
  game.Run(1);
  for (int drag = 0; drag < 5; ++drag) game.Drag({540, 600}, {540, 1500});
  game.Run(2);
  // The drags bring the end of the list into view. A doubled row could also appear under a
  // numbered name, so both forms are checked.
  EXPECT_THAT(ButtonNames(), Contains("LanguagePanel/Vietnamese").Times(1));
  EXPECT_THAT(ButtonNames(), Not(Contains("LanguagePanel/Vietnamese#2")));
}

TEST_F(ProfileTest, TheChooserOpensAtTheLanguageInUse) {
  DataMathLangauge::Instance().SetLanguageKey(DataLangaugeType::Thai);
  const auto thai = Contains("LanguagePanel/Thai");
  Press("language");
  game.Run(1);
  EXPECT_THAT(ButtonNames(), thai);
  EXPECT_THAT(ButtonNames(), Not(Contains("LanguagePanel/English")));

  game.Drag({540, 1500}, {540, 600});
  game.Run(2);
  EXPECT_THAT(ButtonNames(), Not(thai));
  // The place scrolled to is not remembered: opening again returns to the language in use.
  Back();
  Press("language");
  game.Run(1);
  EXPECT_THAT(ButtonNames(), thai);
}

TEST_F(ProfileTest, AChooserThatThePlayerHoldsWhileItFillsStaysWhereTheyLeaveIt) {
  DataMathLangauge::Instance().SetLanguageKey(DataLangaugeType::Thai);
  Press("language");
  // Short enough that the list is still filling when the drag begins. Once the player has moved
  // it, the jump to the language in use must not pull it back to Thai.
  game.Run(0.1f);
  game.Drag({540, 1500}, {540, 600});
  game.Run(2);
  EXPECT_THAT(ButtonNames(), Contains("LanguagePanel/English"));
  EXPECT_THAT(ButtonNames(), Not(Contains("LanguagePanel/Thai")));
}

}  // namespace
}  // namespace tilva
