#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/animation/clip.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/tables/legacy_tables.h"
#include "foundation/tables/tables.h"
#include "foundation/text/text_table.h"
#include "foundation/util/strings.h"
#include "foundation/widgets/anim_skelo.h"
#include "platform/desktop/folders.h"
#include "tests/support/source_literals.h"
#include "tests/support/test_game.h"

// A name that the code puts together is checked here by its fixed beginning, and whole when a test plays it:
// a missing picture, clip set or panel is an error of the game, and the fixtures look up every sound played.

namespace tilva {
namespace {

using Names = std::set<std::string, std::less<>>;

constexpr char kPanelNamesFile[] = "foundation/panels/panel_names.h";

/// A path in one of these is not the name of a picture or a clip set.
const Names kOtherFolders{"animation",      "art",      "audio",      "levels", "share",
                          "tilvaani123123", "tilvamp3", "tilvasound3"};
/// The game has none of these. Their callers look before they use them.
const Names kAbsentPanels{panel::kSettings};

/// The paths of the files in a packaged folder, without their endings; only those of `ending` if it is given.
Names FilesIn(std::string_view name, std::string_view ending = "") {
  const std::filesystem::path folder = std::filesystem::path(ContentFolder()) / name;
  Names files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || !entry.path().string().ends_with(ending)) continue;
    files.insert(entry.path().lexically_relative(folder).replace_extension());
  }
  return files;
}

Names KeysOf(const TableRows& rows) {
  Names keys;
  for (const TableRow& row : rows) keys.insert(row[0]);
  return keys;
}

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::ranges::find(words, word) != words.end();
}

/// Whether it is shaped like "pieces/rocket", or begins with one of `folders` as "Img/map/fishmap1".
bool IsContentPath(std::string_view text, const Names& folders) {
  const size_t slash = text.find('/');
  if (slash == 0 || slash == text.npos || kOtherFolders.contains(text.substr(0, slash))) return false;
  const size_t rest = folders.contains(text.substr(0, slash)) ? slash : 0;
  return text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_/", rest) == text.npos;
}

/// The first folders of `paths`.
Names FirstFolders(const Names& paths) {
  Names folders;
  for (const std::string& path : paths) folders.insert(path.substr(0, path.find('/')));
  return folders;
}

class PackagedNamesTest : public testing::Test {
 protected:
  void SetUp() override {
    game.Boot();
    pictures = FilesIn("art");
    clip_sets = FilesIn("animation", ".anim");
    for (const std::string& set : clip_sets) {
      for (const Clip& clip : ClipSet::Named(set).clips) clips.emplace(clip.name);
    }
    for (const std::string& file : FilesIn("tilvamp3"))
      board_sounds.insert(file.substr(std::size("tilva") - 1));
    sound_ids = KeysOf(DataGameAudio::Instance().dDataObj());
    text_keys = KeysOf(DataMathLangauge::Instance().dDataObj());
    for (const PanelKind& kind : MyUiManager::Registered()) panels.insert(kind.name);
    prototype_sounds = FilesIn("audio");
    content_folders = FirstFolders(pictures);
    content_folders.merge(FirstFolders(clip_sets));
  }

  static bool Has(const Names& names, const SourceLiteral& literal) {
    const auto next = names.lower_bound(literal.text);
    return next != names.end() && (literal.is_stem ? next->starts_with(literal.text) : *next == literal.text);
  }

  void Expect(std::string_view kind, bool packaged, const SourceLiteral& literal) {
    ++checked[std::string(kind)];
    if (!packaged) missing.push_back(fmt::format("{}: {} \"{}\"", literal.place, kind, literal.text));
  }

  /// `following` is as `, 2, "b");`: the number of takes, and perhaps their ending.
  void CheckTakes(SourceLiteral take) {
    const std::string stem = take.text;
    const auto quoted = Split(take.following, "\"");
    const int takes = std::stoi(take.following.substr(1));
    for (int number = 1; number <= takes; ++number) {
      take.text = fmt::format("{}{}{}", stem, number, quoted.size() > 1 ? quoted[1] : "");
      Expect("sound take", Has(board_sounds, take), take);
    }
  }

  void Check(SourceLiteral literal) {
    const std::string& callee = literal.callee;
    const bool first = literal.argument == 0;
    if (IsOneOf(callee, {"PlayAudio", "PlayEither"})) {
      Expect("board sound", Has(board_sounds, literal), literal);
    } else if (callee == "PlayAnyTake" && first) {
      CheckTakes(literal);
    } else if (callee == "Play2DAudio") {
      Expect("prototype sound", Has(prototype_sounds, literal), literal);
    } else if (IsOneOf(callee, {"PlayM", "PlayME", "Play2DME", "Play3DME"})) {
      Expect("sound id", Has(sound_ids, literal), literal);
    } else if (callee == "Text" && first) {
      Expect("text key", Has(text_keys, literal), literal);
    } else if ((IsOneOf(callee, {"OpenUI", "GetUI"}) && first) ||
               literal.place.starts_with(kPanelNamesFile)) {
      Expect("panel", Has(panels, literal) || kAbsentPanels.contains(literal.text), literal);
    } else if (IsOneOf(callee, {"Add<Rig>", "Add<Animator>"})) {
      Expect("clip set", Has(clip_sets, literal), literal);
    } else if (callee == "Play") {
      // An animator plays a clip, and the home's notice a text.
      Expect("clip or notice", Has(clips, literal) || Has(text_keys, literal), literal);
    } else if (IsOneOf(callee, {"Animate", "AnimatePart", "Queue"}) ||
               (callee == "Set" && literal.argument == 1)) {
      Expect("clip", Has(clips, literal), literal);
    } else if (IsContentPath(literal.text, content_folders) && !IsOneOf(callee, {"Find", "Read"})) {
      literal.is_stem |= callee == "Numbered";
      Expect("picture or clip set", Has(pictures, literal) || Has(clip_sets, literal), literal);
    }
  }

  /// `may_be_empty` where an empty cell means none, as a piece of the older board without a sound.
  template <class Table>
  void CheckColumn(typename Table::Column column, std::string_view kind, const Names& names,
                   bool may_be_empty = false) {
    for (const TableRow& row : Table::Instance().dDataObj()) {
      if (may_be_empty && row[column].empty()) continue;
      Expect(kind, names.contains(row[column]), {.place = "the row " + row[0], .text = row[column]});
    }
  }

  TestGame game;
  Names pictures, clip_sets, clips, board_sounds, sound_ids, text_keys, panels, prototype_sounds;
  /// The first folders of the pictures and clip sets.
  Names content_folders;
  std::map<std::string, int> checked;
  std::vector<std::string> missing;
};

TEST_F(PackagedNamesTest, AllThatTheCodeAndTheTablesNameIsPackaged) {
  for (const SourceLiteral& literal : GameLiterals()) Check(literal);
  CheckColumn<DataGameAudio>(DataGameAudioType::name, "sound file", FilesIn("tilvasound3"));
  CheckColumn<DataShopProduct>(DataShopProductType::name, "product's text key", text_keys);
  CheckColumn<DataMapConfig>(DataMapConfigType::nameS, "decoration's text key", text_keys);
  // The older board plays these when a piece, cover, under-layer or collected piece goes.
  CheckColumn<DataGameObj>(DataGameObjType::s_SoundName, "older board's sound id", sound_ids, true);
  CheckColumn<DataGameTop>(DataGameTopType::s_SoundName, "older board's sound id", sound_ids, true);
  CheckColumn<DataGameDown>(DataGameDownType::s_SoundName, "older board's sound id", sound_ids, true);
  CheckColumn<DataGameCollect>(DataGameCollectType::s_SoundName, "older board's sound id", sound_ids, true);
  for (const TableRow& row : DataSkelo::Instance().dDataObj()) {
    EXPECT_NO_THROW(AnimSkelo::GetSkeloAnim(row[DataSkeloType::SkeloAnimName])) << row[0];
  }

  EXPECT_TRUE(missing.empty()) << fmt::format("Not packaged:\n{}", fmt::join(missing, "\n"));
  EXPECT_THAT(checked, testing::SizeIs(14)) << "A kind of name is no longer found. Was its function renamed?";
}

/// Whether a pattern of `fmt::format` glues a short lower-case word to a number, as "{}m", "{}d {}h" or
/// "x{}": a unit that the code spells in English where the text table should. Keys, paths and addresses
/// are left alone, as are the names of buttons.
bool SpellsAUnit(const SourceLiteral& literal) {
  constexpr std::string_view kKeyMarks = "/_:|=?&.<";
  const std::string& pattern = literal.pattern;
  if (IsOneOf(literal.callee, {"Button", "PictureButton", "VideoButton", "Named", "AddChild"}) &&
      literal.argument == 0) {
    return false;
  }
  const auto is_lower = [](char letter) { return letter >= 'a' && letter <= 'z'; };
  const auto is_letter = [](char letter) { return std::isalpha(static_cast<unsigned char>(letter)) != 0; };
  std::string words;  // The pattern with each placeholder as '#'.
  for (size_t at = 0; at < pattern.size(); ++at) {
    if (pattern[at] != '{') {
      words += pattern[at];
      continue;
    }
    at = pattern.find('}', at);
    words += '#';
  }
  if (words.find_first_of(kKeyMarks) != words.npos) return false;
  for (size_t start = 0; start < words.size();) {
    if (!is_letter(words[start])) {
      ++start;
      continue;
    }
    size_t end = start;
    while (end < words.size() && is_letter(words[end])) ++end;
    const bool glued = (start > 0 && words[start - 1] == '#') || (end < words.size() && words[end] == '#');
    if (glued && end - start <= 3 && std::all_of(&words[start], &words[end], is_lower)) return true;
    start = end;
  }
  return false;
}

TEST(PackagedTextsTest, NoTextForThePlayerIsSpelledInCode) {
  std::vector<std::string> spelled;
  for (const SourceLiteral& literal : GameLiterals()) {
    if (SpellsAUnit(literal)) spelled.push_back(fmt::format("{}: \"{}\"", literal.place, literal.pattern));
  }
  EXPECT_THAT(spelled, testing::IsEmpty()) << "Give these a key of the text table, as \"*m\"";
  for (const auto& [pattern, spells] : {std::pair{"{}d {}h", true},
                                        {"x{}", true},
                                        {"{:.1f}h", true},
                                        {"tilva{}", false},
                                        {"{}/{}", false},
                                        {"Day{}", false}}) {
    EXPECT_EQ(SpellsAUnit({.text = "", .pattern = pattern}), spells) << pattern;
  }
}

TEST_F(PackagedNamesTest, TheScreensAskOnlyForTextsThatExist) {
  for (const char* command : {"scene fishmap", "wait 3"}) game.Do(command);
  for (const std::string& name : panels) {
    MyUIBase& panel = MyUiManager::OpenUI(name);
    game.Run(0.5);
    MyUiManager::CloseUI(panel);
  }
  game.Do("level 1");
  EXPECT_THAT(DataMathLangauge::Instance().unknown_keys(), testing::IsEmpty());
}

/// The level-map home with its debug widgets and the debug panel, both maps, each page of the prototype and
/// its list, and a level's debug bar: the fixture's panels and level leave all of them out.
TEST(PackagedMakersTextsTest, TheMapsThePrototypeAndTheDebugToolsAskOnlyForTextsThatExist) {
  TestGame game({.start = {.first_scene = "Scroll", .debug = true, .home = HomeKind::map}});
  game.store().SetInt("tilvaPassLevel", 14);
  game.store().SetInt("tilvaUI_Map_MoveLevel", 14);
  game.Boot();
  for (const char* command : {"wait 3",
                              "press PlayPanel/close",
                              "open DebugPanel",
                              "wait 1",
                              "press DebugPanel/close",
                              "scene fishlevelmap",
                              "wait 2",
                              "scene sagamap",
                              "wait 2",
                              "scene castle",
                              "wait 1",
                              "press page_ranking",
                              "wait 1",
                              "press tab_top",
                              "press page_areas",
                              "wait 1",
                              "press area1",
                              "wait 1",
                              "press page_settings",
                              "wait 1",
                              "press page_castle",
                              "wait 1",
                              "press build",
                              "wait 1",
                              "level 7",
                              "press debugbar",
                              "wait 1"}) {
    game.Do(command);
  }
  EXPECT_THAT(DataMathLangauge::Instance().unknown_keys(), testing::IsEmpty());
}

/// Every tab of the hub and the panels of its main page, the debug panel over it, the team pages of the
/// slider home, the editor with its test play, scan and import, and a fixture of the older board. A picture,
/// clip set, sound or panel that is not packaged is an error of the game, which fails the test too.
TEST(PackagedMakersTextsTest, TheHubTheEditorAndTheOlderBoardAskOnlyForWhatIsPackaged) {
  {
    TestGame hub({.start = {.first_scene = "HomeMap", .debug = true, .home = HomeKind::hub}});
    for (const char* command : {"wait 2",
                                "press tab_shop",
                                "wait 1",
                                "press first_fish",
                                "wait 1",
                                "press BuyFishWarnPanel/buy",
                                "wait 2",
                                "press tab_maps",
                                "wait 1",
                                "press tab_cat",
                                "wait 1",
                                "press cat",
                                "press CatWarnPanel/close",
                                "press tab_ranks",
                                "wait 2",
                                "press PhbNamePanel/field",
                                "type Nemo",
                                "press PhbNamePanel/save",
                                "wait 2",
                                "press tab_home",
                                "wait 1",
                                "press vip",
                                "wait 1",
                                "press vipPanel/close",
                                "press settings",
                                "wait 1",
                                "press SettingPanel/language",
                                "wait 1",
                                "press LanguagePanel/close",
                                "press SettingPanel/close",
                                "press piggy_bank",
                                "wait 1",
                                "press pigbkPanel/close",
                                "press fish_tasks",
                                "wait 1",
                                "press RenwuPanel/close",
                                "press sign_in",
                                "wait 1",
                                "press SignDayPanel/close",
                                "press crowns",
                                "wait 1",
                                "press CrownPanel/close",
                                "open BuyJingZhuPanel",
                                "wait 1",
                                "press BuyJingZhuPanel/close",
                                "press level_chest",
                                "wait 1",
                                "press LevelBoxPanel/close",
                                "key D",
                                "wait 1"}) {
      hub.Do(command);
    }
  }
  {
    TestGame team({.start = {.first_scene = "fishmap", .team_mode = true}});
    for (const char* command :
         {"wait 3", "press PlayPanel/close", "press menu_ranks", "wait 2", "press menu_team", "wait 2",
          "press menu_settings", "wait 2", "press menu_shop", "wait 2"}) {
      team.Do(command);
    }
  }
  TestGame tools({.start = {.first_scene = "fishedit", .debug = true}});
  for (const char* command : {"wait 1",
                              "press setWidth",
                              "type 9",
                              "press setHeight",
                              "type 9",
                              "press ApplySize",
                              "press red",
                              "tap 200 540",
                              "press SaveClick",
                              "wait 1",
                              "press D_Panel",
                              "wait 1",
                              "press Fix",
                              "wait 1",
                              "press Play",
                              "wait 2",
                              "press Stop",
                              "wait 1",
                              "press clicktestinput",
                              "wait 1",
                              "legacy 1",
                              "wait 2"}) {
    tools.Do(command);
  }
  EXPECT_THAT(DataMathLangauge::Instance().unknown_keys(), testing::IsEmpty());
}

}  // namespace
}  // namespace tilva
