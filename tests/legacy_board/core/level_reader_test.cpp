/*
 * Builds small old-format levels as JSON, changes one part of each, and checks what the level
 * reader makes of the text or how it refuses it. The fixture gives each test one reader in the
 * scene: Read lets an exception fail the test, while Refusal catches it and returns its message. A
 * test may pass several texts through the same reader, and some results are static members of
 * LevelManager, so a later check can depend on the texts read before it. The helpers that split a
 * single cell's text are tested without a level, and two tests read levels from files instead of
 * from memory.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "devtools/drive/legacy_play.h"
#include "engine/core/scene.h"
#include "engine/services/packaged_files.h"
#include "foundation/player/configuration.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/level_manager.h"
#include "platform/desktop/folders.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_engine.h"

namespace tilva::legacy {
namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// An old-format level of `rows`, each a line of one-letter floor keys, with random pieces.
Json Level(std::vector<std::string> rows, int type = 9) {
  // The first row sets the width, so `rows` must hold at least one row and the rows should be
  // equally long.
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(rows.front().size());
  // Makes a grid the size of `rows` by asking `cell` once for each floor letter. The floor layer
  // keeps the letter; the other layers ignore it and repeat one text, so all the layers agree in
  // size, which the reader insists on.
  const auto layer = [&](const std::function<std::string(char)>& cell) {
    Json grid = Json::array();
    for (const std::string& row : rows) {
      Json line = Json::array();
      for (char floor : row) line.push_back(cell(floor));
      grid.push_back(line);
    }
    return grid;
  };
  // The spelling "levelTpye" is part of the format: the reader looks the key up by it and names it
  // so in its errors. The goal list starts empty, and a test that needs goals puts in its own.
  return {{"name", "test"},
          {"Objective", {{"levelTpye", type}, {"imove", 30}, {"target", Json::array()}}},
          {"levelMasteryScore1", 1},
          {"levelMasteryScore2", 2},
          {"levelMasteryScore3", 3},
          {"gemSpawnChance", {{"A", 1}, {"B", 2}}},
          {"board",
           {{"visibleSize", {{"width", width}, {"height", height}}},
            {"floor", layer([](char floor) { return std::string(1, floor); })},
            {"obj", layer([](char) { return std::string("@#@#@#@"); })},
            {"top", layer([](char) { return std::string("N"); })},
            {"down", layer([](char) { return std::string("N"); })},
            {"collect", layer([](char) { return std::string("N"); })},
            {"chuansong", layer([](char) { return std::string("N"); })}}}};
}

// Each test gets a fresh engine and reader, but the static members of LevelManager are not part of
// the fixture and outlive it.
class LevelReader : public testing::Test {
 protected:
  // Returns the same reader each time, so a second call replaces the level that an earlier
  // returned reference shows.
  LevelManager& Read(const Json& text, int level = 2) {
    reader.LoadLevelText(text.dump(), level);
    return reader;
  }
  /// The one error of a text that the reader refuses.
  std::string Refusal(const Json& text) {
    // The text "accepted" stands for no error at all, so a test can compare against it to show
    // that a text was read.
    try {
      reader.LoadLevelText(text.dump(), 5);
    } catch (const std::exception& error) {
      return error.what();
    }
    return "accepted";
  }

  // Members are made in the order they are declared: the engine comes first because the next line
  // adds a child to the scene. The component belongs to that scene, and the fixture keeps a
  // reference only.
  TestEngine engine;
  LevelManager& reader = SceneRoot().AddChild("level").Add<LevelManager>();
};

// Numbers below 1 are read as level 1. Above level 1900 the moves shrink: the text gives 30 in
// both cases, yet level 1901 gets 28.
TEST_F(LevelReader, ReadsTheNumberTheMovesAndTheType) {
  EXPECT_EQ(Read(Level({"XX"}), 0).iLev, 1);
  EXPECT_EQ(Read(Level({"XX"}), 1).iLev, 1);
  EXPECT_EQ(Read(Level({"XX"}), 1900).moveStep, 30);
  EXPECT_EQ(Read(Level({"XX"}), 1901).moveStep, 28);
  Read(Level({"XX"}, 10));
  // Type and checkNew are static, so they are asked of the class and tell about the text read
  // last: 10 is not yet a new level, 11 is.
  EXPECT_EQ(LevelManager::levelsType, LevelsType::_1);
  EXPECT_FALSE(LevelManager::checkNew());
  Read(Level({"XX"}, 11));
  EXPECT_TRUE(LevelManager::checkNew());
  EXPECT_EQ(reader.gamend, 30);
  EXPECT_EQ(reader.crush3, 5);
  EXPECT_EQ(LevelManager::GetCreateSkillTypeForID(8), CreateSkillType::NONE);
  EXPECT_EQ(LevelManager::GetCreateSkillTypeForID(7), CreateSkillType::C_SKILL);
}

// The text lists rows from the top, the board counts them from the bottom: text row r of h becomes
// row h - 1 - r. Of the three rows here, text row 0 with its "N" in column 1 is found at (2, 1),
// and text row 2 with its "D" at (0, 0).
TEST_F(LevelReader, TurnsTheRowsOverSoThatRowZeroIsTheBottom) {
  Json text = Level({"XX", "XX", "XX"});
  text["board"]["floor"] =
      Json::array({Json::array({"X", "N"}), Json::array({"E", "X"}), Json::array({"D", "V"})});
  Read(text);
  EXPECT_EQ(reader.floor.at(2, 1), "N");
  EXPECT_EQ(reader.floor.at(1, 0), "E");
  EXPECT_EQ(reader.floor.at(0, 0), "D");
  // With a board 9 wide and 11 high, cell (0, 0) lies at (-3.04, -4.18).
  Read(Level(std::vector<std::string>(11, "XXXXXXXXX")));
  // With a gap of 0.76, column 0 of 9 lies 4 gaps left of the middle, 4 * 0.76 = 3.04. Row 0 of 11
  // lies 5.5 gaps down, 5.5 * 0.76 = 4.18, which is half a gap lower than centring the rows would
  // put it.
  EXPECT_NEAR(DataManager::GetPositionByRowCol(legacy::TheLevel(), 0, 0).x, -3.04f, 1e-4f);
  EXPECT_NEAR(DataManager::GetPositionByRowCol(legacy::TheLevel(), 0, 0).y, -4.18f, 1e-4f);
  EXPECT_NEAR(DataManager::gridGap, 0.76f, 1e-4f);
}

// A level without its own list of special weights gets six default entries, in this order.
TEST_F(LevelReader, FallsBackToTheDefaultSpecialWeights) {
  Read(Level({"XX"}));
  std::vector<std::pair<std::string, int>> weights;
  for (const LevelObject& weight : reader.gemSpawnChanceSkill) weights.emplace_back(weight.key, weight.value);
  EXPECT_THAT(weights, ElementsAre(std::pair{"X", 80}, std::pair{"H", 30}, std::pair{"V", 30},
                                   std::pair{"T", 40}, std::pair{"C", 5}, std::pair{"S", 1}));
  // A list that breaks part way keeps what it read, in front of the defaults.
  Json text = Level({"XX"});
  // "H" is read, then "many" is no number and ends the list without an error. One entry read plus
  // six defaults makes the 7 below, while gemSpawnChanceAll still holds 6.
  text["gemSpawnChanceskill"] = {{"H", 7}, {"V", "many"}};
  Read(text);
  EXPECT_EQ(reader.gemSpawnChanceSkill.size(), 7u);
  EXPECT_EQ(reader.gemSpawnChanceSkill.front().key, "H");
  EXPECT_EQ(reader.gemSpawnChanceAll.size(), 6u);
}

// In these older types the text gives a goal of 0 and the reader works out the real number from
// the layers, each type by a rule of its own.
TEST_F(LevelReader, CountsTheGoalsOfOlderLevelsOnTheBoard) {
  // Type 3: a shell counts only under a cover; one without a cover becomes a random piece.
  Json cherries = Level({"XX"}, 3);
  // Two shells stand side by side and the cover layer has a "B" over the left one only. The goal
  // is therefore 1, and the right shell's cell reads back as "@", the key of a random piece.
  cherries["board"]["obj"] = Json::array({Json::array({"J#@#@#@", "J#@#@#@"})});
  cherries["board"]["top"] = Json::array({Json::array({"B", "N"})});
  cherries["Objective"]["target"] = Json::parse(R"([{"J": 0}])");
  Read(cherries);
  EXPECT_EQ(reader.ObjTarget_Queue.value, 1);
  EXPECT_EQ(legacy::TheLevel().levelManager->GetObjKey_0(0, 1), "@");
  EXPECT_EQ(legacy::TheLevel().levelManager->GetObjKey_2(0, 1), "0");

  // Type 1 on 20 floor cells, 2 of them "E", 3 sand under-layers: value 15 of 18.
  Json sand = Level({"XXXXX", "XXXXX", "XXXXX", "XXXEE"}, 1);
  // The goal is the floor still to be covered: 20 cells less the 2 of "E" leaves a total of 18,
  // and the 3 cells that have sand already leave 15 to do.
  sand["board"]["down"][0] = Json::array({"D", "D", "D", "N", "N"});
  sand["Objective"]["target"] = Json::parse(R"([{"D": 0}, {"D": 0}])");
  Read(sand);
  EXPECT_EQ(reader.ObjTarget_Queue.value, 15);
  EXPECT_EQ(reader.ObjTarget_Queue.totalValue, 18);
  // It only grows, over every text read into the component.
  EXPECT_EQ(reader.allTarget, 3);

  // Type 2: one for each collect piece, however many cells it covers, as each pays one token when freed.
  Json animals = Level({"XXXX", "XXXX"}, 2);
  // A field of 0 after the key marks one cell of each piece and 1 marks its remaining cells. Six
  // cells are covered here, but there are two marked 0, one "C2V" and one "C4", so the goal is 2.
  animals["board"]["collect"] =
      Json::parse(R"([["C2V#0", "C4#0", "C4#1", "N"], ["C2V#1", "C4#1", "C4#1", "N"]])");
  animals["Objective"]["target"] = Json::parse(R"([{"C": 0}])");
  Read(animals);
  EXPECT_EQ(reader.ObjTarget_Queue.value, 2);

  Json goals = Level({"XX"}, 9);
  // Goals may share one object or have one each; both forms are flattened into a single list in
  // text order, so "NXN" comes at index 1. The two flags rise from the goals alone, as no such
  // piece stands on this board.
  goals["Objective"]["target"] = Json::parse(R"([{"A": 30}, {"NXN": 2, "NQW": 1}])");
  Read(goals);
  ASSERT_EQ(reader.NewTarget.size(), 3u);
  EXPECT_EQ(reader.NewTarget[1].key, "NXN");
  EXPECT_TRUE(reader.isXN);
  EXPECT_TRUE(reader.isNQW);
}

// These helpers never refuse a text: what they cannot read comes back as no part, group 0 or no
// value. Refusing a bad cell is left to the reader.
TEST(LevelCellFields, ReadPartsPortalsAndOrders) {
  EXPECT_EQ(PartOf("1"), CellPart::Anchor);
  EXPECT_EQ(PartOf("4"), CellPart::BelowRightOfAnchor);
  // A part is exactly one digit from 1 to 4, so "11" does not pass for an anchor.
  for (const std::string_view none : {"@", "0", "", "5", "11"})
    EXPECT_EQ(PartOf(none), CellPart::None) << none;
  struct Case {
    std::string_view cell;
    bool any, exit, entry;
    int group;
  };
  // The letters before the first '#' say what the cell is, A for an exit and B for an entry, and
  // "AB" is both. "N" is no portal even with a number behind it. The second field is the group,
  // and a third one is ignored: "AB#12#x" is in group 12.
  const Case portals[] = {{"N", false, false, false, 0}, {"N#2", false, false, false, 0},
                          {"A#3", true, true, false, 3}, {"AB#12#x", true, true, true, 12},
                          {"B", true, false, true, 0},   {"X#y", true, false, false, 0}};
  for (const Case& c : portals) {
    const PortalCell portal = PortalOf(c.cell);
    EXPECT_EQ(portal.any, c.any) << c.cell;
    EXPECT_EQ(portal.exit, c.exit) << c.cell;
    EXPECT_EQ(portal.entry, c.entry) << c.cell;
    EXPECT_EQ(portal.group, c.group) << c.cell;
  }
  // A collector without an order of its own, "@", takes the first place. A text that is no number
  // gives nothing, which is different from order 1.
  EXPECT_EQ(CollectorOrderOf("@"), 1);
  EXPECT_EQ(CollectorOrderOf("3"), 3);
  EXPECT_EQ(CollectorOrderOf("x"), std::nullopt);
}

TEST_F(LevelReader, ReadsTheSpawnOverridesAndTheFeaturesOfTheBoard) {
  Json text = Level({"XXX"});
  // The entries are kept by column. A chance of 100 is held as `always`; 30 is held as a chance,
  // with `always` false.
  text["board"]["TopDownData"] = Json::array({Json::array({"NJD#100", "N#0", "NZZ3#30", "nothing"})});
  text["board"]["down"] = Json::array({Json::array({"NDD1", "ICE2", "N"})});
  text["board"]["chuansong"] = Json::array({Json::array({"N", "B#1", "N"})});
  Read(text);
  EXPECT_TRUE(reader.levelHeadRandm);
  EXPECT_TRUE(reader.topDownData.at(0).always);
  EXPECT_EQ(reader.topDownData.at(0).kind, kinds::kJelly);
  EXPECT_EQ(reader.topDownData.at(2).key, "NZZ3");
  EXPECT_FALSE(reader.topDownData.at(2).always);
  EXPECT_EQ(reader.topDownData.at(2).chance, 30);
  // The entry without '#' ends the overrides quietly.
  EXPECT_FALSE(reader.topDownData.contains(3));
  // Feature flags are raised while the text is read. Any key of a family may do it: "NZZ3" raises
  // isNZZ1. The last three are static and so shared by all readers.
  EXPECT_TRUE(reader.isJD);
  EXPECT_TRUE(reader.isNZZ1);
  EXPECT_TRUE(LevelManager::_affect);
  EXPECT_TRUE(LevelManager::_iceDown);
  EXPECT_TRUE(LevelManager::_portal);
}

// Each case breaks one thing in a good level of 3 by 2, so the error can come from that fault
// alone. It must name the faulty part and stay on one line.
TEST_F(LevelReader, RefusesABrokenTextWithOneErrorThatNamesIt) {
  struct Case {
    std::string what;
    std::function<void(Json&)> breaks;
    std::string named;
  };
  // Cell errors give the board's row, counted from the bottom: text row 1 of 2 is reported as row
  // 0. The large numbers are chosen to look right if cut to 32 bits: 4294967299 is 2^32 + 3 and
  // would become the true width 3, 4294967298 the true height 2, and 4294967326 a plain 30 moves.
  // The range has to be checked before the value is narrowed.
  const Case cases[] = {
      {"no name", [](Json& t) { t.erase("name"); }, "\"name\""},
      {"no objective", [](Json& t) { t.erase("Objective"); }, "\"Objective\""},
      {"no type", [](Json& t) { t["Objective"].erase("levelTpye"); }, "\"levelTpye\""},
      {"a type of 12", [](Json& t) { t["Objective"]["levelTpye"] = 12; }, "\"levelTpye\" 12"},
      {"no moves", [](Json& t) { t["Objective"].erase("imove"); }, "\"imove\""},
      {"no third score", [](Json& t) { t.erase("levelMasteryScore3"); }, "\"levelMasteryScore3\""},
      {"no colours", [](Json& t) { t.erase("gemSpawnChance"); }, "\"gemSpawnChance\""},
      {"no board", [](Json& t) { t.erase("board"); }, "\"board\""},
      {"no size", [](Json& t) { t["board"].erase("visibleSize"); }, "\"visibleSize\""},
      {"a width of 13", [](Json& t) { t["board"]["visibleSize"]["width"] = 13; }, "width of 13"},
      {"a width past any int",
       [](Json& t) { t["board"]["visibleSize"]["width"] = Json::parse("9223372036854775807"); },
       "a width of 9223372036854775807 is not 1 to 12"},
      {"a width that wraps to 3",
       [](Json& t) { t["board"]["visibleSize"]["width"] = Json::parse("4294967299"); },
       "width of 4294967299"},
      {"a height past any int",
       [](Json& t) { t["board"]["visibleSize"]["height"] = Json::parse("4294967298"); },
       "height of 4294967298"},
      {"moves past any int", [](Json& t) { t["Objective"]["imove"] = Json::parse("4294967326"); },
       "\"imove\" 4294967326"},
      {"moves below 0", [](Json& t) { t["Objective"]["imove"] = -2147483648; },
       "\"imove\" -2147483648 is not 0"},
      {"a floor the board has not", [](Json& t) { t["board"]["floor"][0][1] = "Q"; },
       "floor layer, row 1, column 1: \"Q\" is no floor"},
      {"a negative goal", [](Json& t) { t["Objective"]["target"] = Json::parse(R"([{"A": 5}, {"B": -3}])"); },
       "the goal \"B\" has a count of -3"},
      {"a goal in words", [](Json& t) { t["Objective"]["target"] = Json::parse(R"([{"A": "ten"}])"); },
       "the goal \"A\" has a count of \"ten\""},
      {"a goal of no piece",
       [](Json& t) { t["Objective"]["target"] = Json::parse(R"([{"A": 5, "NOPE": 2}])"); },
       "the goal \"NOPE\" is no piece"},
      {"an older goal of no piece",
       [](Json& t) {
         // The base text is of type 9. An older type takes its goals by another way, and there too
         // the key must belong to a piece, even with a count of 0.
         t["Objective"]["levelTpye"] = 2;
         t["Objective"]["target"] = Json::parse(R"([{"NOPE": 0}])");
       },
       "the goal \"NOPE\" is no piece"},
      {"an older goal in words",
       [](Json& t) {
         // Digits in quotes are still a string, and the error shows the quotes.
         t["Objective"]["levelTpye"] = 4;
         t["Objective"]["target"] = Json::parse(R"([{"H": "4"}])");
       },
       "the goal \"H\" has a count of \"4\""},
      {"no rows", [](Json& t) { t["board"]["visibleSize"]["height"] = 0; }, "height of 0"},
      {"no portal layer", [](Json& t) { t["board"].erase("chuansong"); }, "\"chuansong\""},
      {"a short row", [](Json& t) { t["board"]["down"][0].erase(1); }, "down layer, row 1"},
      {"a missing row", [](Json& t) { t["board"]["top"].erase(0); }, "top layer has not 2 rows"},
      {"an obj cell of three fields", [](Json& t) { t["board"]["obj"][1][2] = "A#@#@"; },
       "obj layer, row 0, column 2"},
      {"a right part in column 0", [](Json& t) { t["board"]["obj"][1][0] = "CM#2#@#@"; },
       "obj layer, row 0, column 0"},
      {"a lower part in the top row", [](Json& t) { t["board"]["obj"][0][1] = "CM#3#@#@"; },
       "obj layer, row 1, column 1"},
      {"a collector without a count", [](Json& t) { t["board"]["obj"][0][0] = "NWJJA#1#many#@"; },
       "obj layer, row 1, column 0"},
      {"a slot box without its colour", [](Json& t) { t["board"]["obj"][0][0] = "NYS#1#@#@"; },
       "obj layer, row 1, column 0"},
      {"a collect piece past the edge", [](Json& t) { t["board"]["collect"][1][2] = "C4#0"; },
       "collect layer, row 0, column 2"},
      {"a collect cell of one field", [](Json& t) { t["board"]["collect"][1][1] = "C4"; },
       "collect layer, row 0, column 1"},
      {"a portal without a group", [](Json& t) { t["board"]["chuansong"][1][1] = "B#x"; },
       "chuansong layer, row 0, column 1"},
      {"a spawn chance that is no number",
       [](Json& t) { t["board"]["TopDownData"] = Json::array({Json::array({"NJD#lots"})}); },
       "spawn chance \"lots\""},
      {"a lock without its offsets",
       [](Json& t) { t["Objective"]["suodata"] = Json::parse(R"([{"NSUOXA": "3-1"}])"); }, "lock \"NSUOXA\""},
  };
  for (const Case& broken : cases) {
    // A fresh level for each case keeps one fault from leaking into the next.
    Json text = Level({"XXX", "XXX"}, 9);
    broken.breaks(text);
    const std::string refusal = Refusal(text);
    EXPECT_THAT(refusal, HasSubstr(broken.named)) << broken.what;
    EXPECT_THAT(refusal, Not(HasSubstr("\n"))) << broken.what;
  }
  // A lone string is valid JSON, so it passes the parser and must be caught by the check for an
  // object.
  EXPECT_THAT(Refusal(Json("not an object")), HasSubstr("not a JSON object"));
  try {
    // Refusal takes parsed JSON and cannot carry a text that does not parse, so this one goes to
    // the reader directly. The message also names the level number passed here.
    reader.LoadLevelText("{ broken", 5);
    ADD_FAILURE() << "a text that is not JSON was read";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), HasSubstr("old-format level 5: the text is not JSON"));
  }
}

// Goals may name things of several layers, not just pieces of the obj layer: "D" and "ICE3" lie
// under a piece and "C4" is a collect piece.
TEST_F(LevelReader, TakesAGoalOfEveryKeyThatTheFormatGivesAPieceBy) {
  // The plain woods, the later stages of the owl and the lamp, and the duck have no row in the tables.
  for (const std::string_view key : {"NMB1", "NMB2", "NMB3", "NMB4", "NST2", "NST3", "NCD5", "NYZ", "NMBA1",
                                     "D", "NDD1", "ICE3", "B1", "C4", "NJD", "NXN"}) {
    Json text = Level({"XXX", "XXX"}, 9);
    // The braces make an array that holds one object with one key, the same form as a goal list in
    // a level file.
    text["Objective"]["target"] = Json::array({{{std::string(key), 2}}});
    EXPECT_EQ(Refusal(text), "accepted") << key;
  }
}

// A refusal must leave nothing half replaced. The level held is 4 wide and 1 high; the refused one
// is 2 by 2 and fails on an obj cell of one field, so a width of 2 or two floor rows would show
// that part of it got in.
TEST_F(LevelReader, KeepsTheLevelItHeldWhenATextIsRefused) {
  Read(Level({"XXXX"}));
  Json text = Level({"XX", "XX"});
  text["board"]["obj"][0][0] = "A";
  EXPECT_NE(Refusal(text), "accepted");
  EXPECT_EQ(reader.GribVisibleSize.width, 4);
  EXPECT_EQ(reader.floor.rows(), 1);
}

TEST_F(LevelReader, ReadsTheEditorsFolder) {
  const TemporaryFolder folder;
  // The level file is written next to this path, in the folder that holds it, and that is where
  // the reader looks.
  Configuration::dataPath = folder / "tilva";
  EXPECT_THAT([this] { reader.LoadLevelData(7); },
              testing::ThrowsMessage<std::exception>(HasSubstr("lv7.txt cannot be read")));
  folder.Write("lv7.txt", Level({"XXX"}).dump());
  // The same call that failed before the file existed now succeeds, so the earlier failure is not
  // remembered.
  reader.LoadLevelData(7);
  EXPECT_EQ(reader.iLev, 7);
  EXPECT_EQ(reader.GribVisibleSize.width, 3);
}

TEST_F(LevelReader, EveryPackagedLevelNumbersItsPiecesAsTheFormatDoes) {
  const FolderFiles files(ContentFolders(""));
  const std::vector<int> fixtures = LegacyFixtureNumbers();
  int pieces = 0;
  for (const int fixture : fixtures) {
    const auto text = files.Read(fmt::format("tilvalegacy/lv{}.txt", fixture));
    // Stops here if the file is absent, as the next line reads through `text`.
    ASSERT_TRUE(text) << fixture;
    reader.LoadLevelText(*text, fixture);
    for (int row = 0; row < reader.GribVisibleSize.height; ++row) {
      for (int col = 0; col < reader.GribVisibleSize.width; ++col) {
        // "@" is a random piece and carries no number, so it is passed over and not counted.
        if (legacy::TheLevel().levelManager->GetObjKey_0(row, col) == "@") continue;
        ++pieces;
        // A piece's second field is its number; the editor's import passes over a piece without one.
        EXPECT_TRUE(TryParseInt(legacy::TheLevel().levelManager->GetObjKey_1(row, col)))
            << "level " << fixture << ", (" << row << ", " << col << "): " << reader.obj.at(row, col);
      }
    }
  }
  // Without this the loop would pass on levels that hold nothing but random pieces.
  EXPECT_GT(pieces, 40) << "the levels place pieces of their own";
}

TEST_F(LevelReader, ReadsTheDropListsAsTheyStand) {
  Read(Level({"XX", "XX"}));
  // LoadDrop takes the number in the file's name from here, so it asks for Drop_42 although Read
  // loaded level 2.
  LevelManager::SetLevel(42);
  engine.files.extra["hguide/Drop_42"] = R"({"obj": [["A#@", "B"], ["C", "D"]]})";
  reader.LoadDrop();
  EXPECT_TRUE(reader.dropdatastate);
  // Each list is one column read downwards in text order, with no turning over of rows, and a cell
  // keeps just its first field: "A#@" gives "A". Column 0 is thus "A", "C".
  EXPECT_THAT(reader.dropData[0], ElementsAre("A", "C"));
  // One row for a board of two: the state goes back to false instead of staying true from the list
  // before.
  engine.files.extra["hguide/Drop_42"] = R"({"obj": [["A", "B"]]})";
  reader.LoadDrop();
  EXPECT_FALSE(reader.dropdatastate);
}

// A missing field and an empty one both read as an empty string, so asking past the last '#' is
// allowed.
TEST(CellField, ReadsOneFieldOfACellsText) {
  const struct {
    std::string_view text;
    size_t index;
    std::string field;
  } cases[] = {
      {"NHP#2#1", 0, "NHP"}, {"NHP#2#1", 1, "2"}, {"NHP#2#1", 2, "1"}, {"NHP#2#1", 3, ""}, {"A##B", 1, ""},
      {"A##B", 2, "B"},      {"A#", 1, ""},       {"", 0, ""},         {"", 1, ""},        {"N", 0, "N"},
  };
  for (const auto& cell : cases)
    EXPECT_EQ(CellField(cell.text, cell.index), cell.field) << cell.text << " " << cell.index;
}

}  // namespace
}  // namespace tilva::legacy
