/*
 * Checks that old-format levels are turned into boards of the editor. Small levels are drawn as
 * rows of keys, written out as JSON into the editor's folder and imported by number; packaged
 * levels are copied there first and take the same path. The board, the editor's fields and the log
 * are then compared with what the keys stand for, and separate tests check the key tables without
 * a game. Reading the log empties it, so tests read it once beforehand when older messages would
 * get in the way.
 */
#include <gmock/gmock.h>

#include <map>

#include <nlohmann/json.hpp>

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"
#include "board/specials/skill_blocks.h"
#include "devtools/bot/bot.h"
#include "engine/ui/button.h"
#include "legacy_board/core/level_manager.h"
#include "tests/tools/editor/editor_fixture.h"
#include "tools/editor/collect_target.h"
#include "tools/editor/legacy_keys.h"

namespace tilva {
namespace {

using Json = nlohmann::ordered_json;
using enum BlockType;

/// An old-format level; every layer is drawn top row first, as the texts hold them, and `obj` gives only the
/// first field of each cell unless it has '#'.
struct OldLevel {
  // The floor sets the size of every other layer, so it needs at least one row, and its rows
  // should be as long as the first.
  std::vector<std::string> floor;
  std::vector<std::vector<std::string>> obj;
  std::vector<std::vector<std::string>> down;
  std::vector<std::vector<std::string>> top;
  // An array of objects with one key each, which keeps the goals in the order the test gives them.
  Json targets = Json::array();
  Json weights = {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}};
  int moves = 20;

  // Builds the level's JSON. Rows or cells that a test leaves out are filled with the layer's
  // blank key, so a test draws only the cells it is about.
  std::string Text() const {
    const int height = std::ssize(floor);
    const int width = std::ssize(floor.front());
    const auto layer = [&](const std::vector<std::vector<std::string>>& given, std::string_view blank) {
      Json rows = Json::array();
      for (int row = 0; row < height; ++row) {
        Json cells = Json::array();
        for (int col = 0; col < width; ++col) {
          std::string cell = row < std::ssize(given) && col < std::ssize(given[row]) ? given[row][col] : "";
          if (cell.empty()) cell = std::string(blank);
          // The blank tells the obj layer from the others. There a bare "A" becomes "A#1#0#0",
          // while a cell left out is already "@#@#@#@", has its '#' and stays as it is.
          if (blank == "@#@#@#@" && cell.find('#') == cell.npos) cell += "#1#0#0";
          cells.push_back(cell);
        }
        rows.push_back(cells);
      }
      return rows;
    };
    std::vector<std::vector<std::string>> floors;
    for (const std::string& row : floor) {
      std::vector<std::string> cells;
      // Makes a string of one character from each floor letter, since the layers take a string for
      // every cell.
      for (const char key : row) cells.emplace_back(1, key);
      floors.push_back(cells);
    }
    const std::vector<std::vector<std::string>> none;
    const Json level = {
        {"name", "fixture"},
        {"Objective", {{"levelTpye", 9}, {"imove", moves}, {"target", targets}, {"nd", 12}, {"crush3", 4}}},
        {"levelMasteryScore1", 1},
        {"levelMasteryScore2", 2},
        {"levelMasteryScore3", 3},
        {"gemSpawnChance", weights},
        {"gemSpawnChanceskill", {{"X", 70}, {"H", 20}}},
        {"board",
         {{"visibleSize", {{"width", width}, {"height", height}}},
          {"floor", layer(floors, "X")},
          {"top", layer(top, "N")},
          {"down", layer(down, "N")},
          {"obj", layer(obj, "@#@#@#@")},
          {"collect", layer(none, "N")},
          {"chuansong", layer(none, "N")}}}};
    return level.dump();
  }
};

class Import : public testing::Test {
 protected:
  // The trailing underscore is needed: a member called Import would be read as a constructor of
  // this class.
  void Import_(int number, const OldLevel& level) {
    game.folder.Write(fmt::format("lv{}.txt", number), level.Text());
    game.editor().ImportLegacyLevel(number);
  }
  // Counts y from the bottom, while the texts start at the top: in a level of seven rows, text row
  // 2 is y = 4. The result is null where the layer has no piece.
  Block* At(int x, int y, LayerType layer = LayerType::Normal) {
    return TheBoard().cellMatrix->At({x, y}).Slot(layer);
  }
  // Gives nullopt for an empty slot, which keeps "no piece" apart from the kind called zero.
  std::optional<BlockType> Kind(int x, int y, LayerType layer = LayerType::Normal) {
    const Block* piece = At(x, y, layer);
    return piece ? std::optional(piece->blockType) : std::nullopt;
  }

  EditorGame game;
};

TEST_F(Import, ReadsFloorsAndPiecesByTheirKeys) {
  OldLevel level;
  // Column 5 has "X" in rows 5 and 2 only.
  level.floor = {"XXXXXE", "XXXXXX", "XXXXXE", "XXXXXE", "XXXXXX", "XXXXXE", "XXDNXE"};
  // Rows from the top: row 6 of the board first.
  level.obj = {{},
               {},
               {"NMBA2", "NMB3", "A#1#2#0", "NWJJ#1#2#0", "B#1#@#0"},
               {"NST2", "NHDJ1", "NDJ4", "NDJ0", "NDJ0", "C"},
               {},
               {},
               {}};
  // Text row 4 of seven is y = 2, and text row 5 in the layer after it is y = 1.
  level.down = {{}, {}, {}, {}, {"NDD1", "D", "ICE1", "NDC2"}};
  level.top = {{}, {}, {}, {}, {}, {"NHTOP", "NTS", "NTS1", "A"}};
  level.targets = Json::array({{{"NMBA1", 5}}, {{"NDD1", 9}}});
  // The fields are expected to show the leading digit of each weight: 30 gives 3, 125 gives 1 and
  // 2 stays 2. "C" is left out and must come as 0.
  level.weights = {{"A", 30}, {"B", 2}, {"D", 125}, {"E", 0}};
  Import_(4, level);

  GameEditor& editor = game.editor();
  ASSERT_EQ(editor.size, (Vec2i{6, 7}));
  EXPECT_EQ(editor.level, 4);
  const auto square = [](int x, int y) -> const Cell& { return TheBoard().cellMatrix->At({x, y}); };
  EXPECT_TRUE(square(0, 6).generator) << "the top row";
  EXPECT_FALSE(square(0, 5).generator);
  // Column 5 has a hole in the top row, so its highest square, at y = 5, makes the pieces. The
  // square at y = 2 also lies under holes, but it has that generator further up.
  EXPECT_TRUE(square(5, 5).generator) << "nothing above it is a generator";
  EXPECT_FALSE(square(5, 2).generator);
  EXPECT_TRUE(square(5, 2).active);
  EXPECT_FALSE(square(5, 3).active) << "E is a hole";
  EXPECT_TRUE(square(2, 0).generator) << "D";
  EXPECT_TRUE(square(3, 0).mask) << "N";

  EXPECT_EQ(Kind(0, 4), redwood);
  EXPECT_EQ(At(0, 4)->Record().form, 2);
  EXPECT_EQ(Kind(1, 4), wood);
  EXPECT_EQ(At(1, 4)->Record().form, 3);
  // The third field chooses the special: 2 is a vertical rocket here. The cell beside it has the
  // same 2 but must stay a plain piece.
  ASSERT_EQ(Kind(2, 4), rocket);
  EXPECT_EQ(At(2, 4)->As<RocketBlock>()->vOrh, RocketBlock::RocketHV::vertical);
  EXPECT_EQ(Kind(3, 4), zero) << "NWJJ takes no special";
  EXPECT_EQ(Kind(4, 4), yellow) << "@ is no special";
  EXPECT_EQ(Kind(0, 3), owl);
  EXPECT_EQ(At(0, 3)->Record().form, 2);
  EXPECT_EQ(Kind(1, 3), bowtie);
  EXPECT_EQ(At(1, 3)->Record().form, 1);
  ASSERT_EQ(Kind(2, 3), ice);
  // The head "NDJ4" gives direction 1, and the closing 2 matches the two "NDJ0" cells to its
  // right, which make no pieces of their own.
  EXPECT_EQ(At(2, 3)->Record(), (BlockDtat{2, 3, IdOf(ice), 1, 1, 1, 2}));

  // Each layer reads its keys by its own table: "D" below is sand, which a match clears as grass.
  EXPECT_EQ(Kind(0, 2, LayerType::Bottom), nianye);
  ASSERT_EQ(Kind(1, 2, LayerType::Bottom), grass);
  EXPECT_EQ(At(1, 2, LayerType::Bottom)->Record().form, 1);
  EXPECT_EQ(Kind(1, 2), std::nullopt) << "no piece";
  // The same key "ICE1" is unknown to the table for pieces, but in the layer below it is grass of
  // one level.
  ASSERT_EQ(Kind(2, 2, LayerType::Bottom), grass) << "ice";
  EXPECT_EQ(At(2, 2, LayerType::Bottom)->Record().form, 1);
  EXPECT_EQ(Kind(3, 2, LayerType::Bottom), grass);
  EXPECT_EQ(At(3, 2, LayerType::Bottom)->Record().form, 2);
  EXPECT_EQ(Kind(0, 1, LayerType::Top), honey);
  // A cover without a digit has form 1 and the digit adds to it, so "NTS" gives 1 and "NTS1" gives
  // 2.
  EXPECT_EQ(At(1, 1, LayerType::Top)->Record().form, 1);
  EXPECT_EQ(At(2, 1, LayerType::Top)->Record().form, 2);
  EXPECT_EQ(Kind(3, 1, LayerType::Top), std::nullopt) << "a colour is no cover";
  EXPECT_THAT(game.Log(), testing::Contains("盖层 A 没有对应的方块，未导入"));

  EXPECT_EQ(editor.controlCount->text(), "20");
  EXPECT_EQ(editor.oldlist[0]->text(), "70");
  EXPECT_EQ(editor.oldlist[6]->text(), "12");
  EXPECT_EQ(editor.oldlist[7]->text(), "4");
  const std::vector<std::string> weights{editor.redPro->text(),    editor.yellowPro->text(),
                                         editor.greenPro->text(),  editor.bluePro->text(),
                                         editor.purplePro->text(), editor.coinPro->text()};
  EXPECT_THAT(weights, testing::ElementsAre("3", "1", "2", "0", "0", "0")) << "B is green, D yellow";
  std::vector<std::pair<int, int>> goals;
  // The goals keep the order of the level's targets, with each key turned into the id of its kind.
  for (const auto& goal : TheBoard().collectionNode->cts) goals.emplace_back(goal->id, goal->count);
  EXPECT_THAT(goals, testing::ElementsAre(std::pair(25, 5), std::pair(70, 9)));
}

// Short keys begin longer ones, so the order of the rules matters: "NMB2" is 6 but "NMBA3" is 25.
// A single letter must be the whole key, which is why "AB" gives 0 and not the id of "A".
TEST(LegacyKeys, TranslateByTheFirstRuleThatHolds) {
  const std::pair<std::string_view, int> ids[] = {
      {"A", 1},      {"B", 4},      {"C", 3},       {"D", 2},      {"E", 5},      {"G", 13},
      {"AB", 0},     {"NMB2", 6},   {"NMBA3", 25},  {"NMBB1", 28}, {"NMBC1", 27}, {"NMBD1", 26},
      {"NMBE2", 29}, {"NCD3", 55},  {"NQW1", 56},   {"NDC1", 7},   {"NDC2", 7},   {"NDC3", 0},
      {"NZC1", 40},  {"NDD1", 70},  {"NHTOP", 20},  {"NWK", 66},   {"NTS", 62},   {"NTS1", 62},
      {"NTS2", 0},   {"NJD", 14},   {"NST3", 18},   {"NBS1", 48},  {"NPIG", 31},  {"NZHUA1", 39},
      {"NE", 9},     {"NBP", 45},   {"NPANZI", 8},  {"NCX", 22},   {"NTM", 23},   {"NYS", 15},
      {"NTGH", 68},  {"NGB", 0},    {"NMAOZI", 38}, {"NZZ1", 37},  {"NDJ0", 30},  {"NXDJ2", 57},
      {"NGT", 58},   {"NHDJ1", 59}, {"NNG", 61},    {"NFD", 63},   {"NDL1", 64},  {"NBQL", 65},
      {"NYC", 67},   {"NFEID", 69}, {"NYZ", 71},    {"NNW", 47},   {"NXN", 24},   {"NHP1", 16},
      {"ICE1", 0},   {"NWJJ", 0}};
  for (const auto& [key, id] : ids) EXPECT_EQ(legacy_keys::getidforKey(key), id) << key;
  // "NMBA2" gives 0 here despite its digit, and so does a key as short as "A". The import still
  // places "NMBA2" with form 2, because ReadObjectKey reads the forms of such keys itself.
  const std::pair<std::string_view, int> forms[] = {
      {"NMB1", 1}, {"NMBA2", 0}, {"NMB4", 4}, {"NDC2", 2}, {"A", 0}};
  for (const auto& [key, form] : forms) EXPECT_EQ(legacy_keys::getformforkey(key), form) << key;
  // "NDJ0" gives the same direction as "NDJ3", so the direction alone cannot tell a head from the
  // cells behind it. The empty forms in ReadObjectKey do that.
  const std::pair<std::string_view, int> heads[] = {
      {"NDJ1", 3}, {"NDJ4", 1}, {"NDJ2", 4}, {"NDJ3", 2}, {"NDJ0", 2}};
  for (const auto& [key, direction] : heads) EXPECT_EQ(legacy_keys::geticelfx(key), direction) << key;
  EXPECT_EQ(legacy_keys::geticemaxlfx("NXDJ1"), 3);
}

TEST(LegacyKeys, ReadAKeyOnceIntoItsKindShapeAndForms) {
  using legacy_keys::KeyShape;
  struct Case {
    std::string_view key;
    BlockType kind;
    // An id of 0 is not enough to spot an unknown key: "NGB" and "ICE1" both read as zero, but
    // only the first is known.
    bool known;
    KeyShape shape;
    // One entry for each piece that the key places: "NMBA13" gives two, with forms 1 and 3. An
    // empty list means that the key is known but places nothing, as with "NDJ0" behind its head.
    std::vector<int> forms;
  };
  const Case cases[] = {
      {"NMB3", wood, true, KeyShape::kSingle, {3}},
      {"NDC2", grass, true, KeyShape::kSingle, {2}},
      {"NST2", owl, true, KeyShape::kSingle, {2}},
      {"NST", owl, true, KeyShape::kSingle, {}},
      {"NMBA13", redwood, true, KeyShape::kSingle, {1, 3}},
      {"NCD4", lamp, true, KeyShape::kLamp, {3}},
      {"NCD0", lamp, true, KeyShape::kLamp, {}},
      {"NHDJ2", bowtie, true, KeyShape::kSingle, {0}},
      {"NHDJ3", bowtie, true, KeyShape::kSingle, {}},
      {"NDJ4", ice, true, KeyShape::kIceHead, {1}},
      {"NDJ0", ice, true, KeyShape::kIceHead, {}},
      {"NXDJ1", pipe, true, KeyShape::kPipeHead, {3}},
      {"NXDJ5", pipe, true, KeyShape::kPipeHead, {}},
      {"NPANZI", ambry, true, KeyShape::kLarge, {0}},
      {"NGB", zero, true, KeyShape::kSingle, {0}},
      {"ICE1", zero, false, KeyShape::kSingle, {0}},
  };
  for (const Case& expected : cases) {
    const legacy_keys::ObjectKey read = legacy_keys::ReadObjectKey(expected.key);
    EXPECT_EQ(read.kind, expected.kind) << expected.key;
    EXPECT_EQ(read.known, expected.known) << expected.key;
    EXPECT_EQ(read.shape, expected.shape) << expected.key;
    EXPECT_EQ(read.forms, expected.forms) << expected.key;
  }
}

TEST_F(Import, TurnsCountsIntoSpecialsAndPlacesLargePiecesLampsAndPipesFromTheirAnchors) {
  OldLevel level;
  level.floor = {"XXXXXX", "XXXXXX", "XXXXXX", "XXXXXX", "XXXXXX", "XXXXXX"};
  // The cupboard's four cells are numbered in their second field, and the one with 3, at the lower
  // left, is its anchor: text row 1 of six, so (0, 4).
  level.obj = {{"NPANZI#1#0#0", "NPANZI#2#0#0", "", "NXDJ0"},
               {"NPANZI#3#0#0", "NPANZI#4#0#0", "", "NXDJ1"},
               {"A#1#1#0", "A#1#3#0", "A#1#4#0", "NHDJ2"},
               {},
               {},
               {"", "", "", "NCD2#7#0#0", "NCD2#1#0#0"}};
  Import_(9, level);
  EXPECT_EQ(Kind(0, 4), ambry);
  // Compares pointers, so two cupboards side by side would not pass.
  EXPECT_EQ(At(1, 5), At(0, 4)) << "one cupboard over its four squares";
  ASSERT_EQ(Kind(3, 4), pipe);
  // The head is at y = 4 with direction 3, and the closing 1 matches the single "NXDJ0" cell above
  // it.
  EXPECT_EQ(At(3, 4)->Record(), (BlockDtat{3, 4, IdOf(pipe), 3, 1, 1, 1}));
  ASSERT_EQ(Kind(3, 0), lamp) << "from the cell whose second field is 7";
  // The lamp reaches from (3, 0) to (5, 2), three squares each way. The cell with 1 in its second
  // field lies inside it and adds no second lamp.
  EXPECT_EQ(At(5, 2), At(3, 0));
  EXPECT_EQ(At(3, 0)->Record().form, 2);
  // The third fields 1, 3 and 4 become a horizontal rocket, a bomb and an airplane.
  ASSERT_EQ(Kind(0, 3), rocket);
  EXPECT_EQ(At(0, 3)->As<RocketBlock>()->vOrh, RocketBlock::RocketHV::horizontal);
  EXPECT_EQ(Kind(1, 3), bomb);
  EXPECT_EQ(Kind(2, 3), airplane);
  EXPECT_EQ(Kind(3, 3), bowtie);
  EXPECT_EQ(At(3, 3)->Record().form, 0);
}

TEST_F(Import, StopsAtACountThatIsNoNumberAndKeepsWhatItMade) {
  OldLevel level;
  level.floor = {"XXX", "XXX"};
  // Pieces are made from the bottom row up and from left to right. "D" at (0, 0) and "A" at (0, 1)
  // are placed before the "x" stops the import, and "C" to its right is not reached.
  level.obj = {{"A", "B#1#x#0", "C"}, {"D"}};
  Import_(2, level);
  EXPECT_EQ(Kind(0, 0), green) << "row 0 comes first";
  EXPECT_EQ(Kind(0, 1), red);
  EXPECT_EQ(Kind(1, 1), std::nullopt);
  EXPECT_EQ(Kind(2, 1), std::nullopt);
}

TEST_F(Import, ARefusedOrOversizedLevelLeavesNoBoardToPlay) {
  game.folder.Write("lv6.txt", "{ not json");
  // Discards earlier messages, since the check below expects exactly one.
  game.Log();
  game.editor().ImportLegacyLevel(6);
  EXPECT_EQ(game.editor().level, 1) << "the editor is unchanged";
  EXPECT_THAT(game.Log(), testing::ElementsAre(testing::AllOf(testing::StartsWith("无关卡数据: "),
                                                              testing::HasSubstr("the text is not JSON"))))
      << "and the maker is told why";
  // A level that fits goes first, so that there is a board for the oversized one to take away.
  OldLevel small;
  small.floor = {"XX"};
  Import_(7, small);
  ASSERT_TRUE(TheBoard().cellMatrix);
  OldLevel wide;
  wide.floor = {"XXXXXXXXXX"};
  Import_(8, wide);
  EXPECT_FALSE(TheBoard().cellMatrix);
  EXPECT_FALSE(game.editor().playButton->IsInteractable());
}

TEST_F(Import, StepsBackToTheFirstLevelAfterHalfASecond) {
  OldLevel level;
  level.floor = {"XXX"};
  game.folder.Write("lv1.txt", level.Text());
  game.editor().setLevel->SetText("3");
  // Five steps back from 3 would be -2, so the number stops at 1. The field and the stored number
  // change at once, while the import waits: there is no board after 0.4 seconds and there is one
  // after 0.6.
  game.editor().clicktestinputzuo(5);
  EXPECT_EQ(game.editor().setLevel->text(), "1");
  EXPECT_EQ(game.store.GetInt("tilvaeditinputtextlv"), 1);
  game.Run(0.4f);
  EXPECT_FALSE(TheBoard().cellMatrix);
  game.Run(0.2f);
  EXPECT_EQ(game.editor().size, (Vec2i{3, 1}));
}

/// A packaged old-format level, imported from the editor's folder as a maker would, who copies it there.
void ImportPackaged(EditorGame& game, int number) {
  // The assertion leaves this function alone. A caller goes on after a failed read, with the board
  // it had before.
  const auto text = game.files.Read(fmt::format("tilvalegacy/lv{}.txt", number));
  ASSERT_TRUE(text) << number;
  game.folder.Write(fmt::format("lv{}.txt", number), *text);
  game.editor().ImportLegacyLevel(number);
}

/// The kinds on the board's layer, with how many of each.
std::map<BlockType, int> KindsOn(LayerType layer) {
  std::map<BlockType, int> kinds;
  for (Cell* square : TheBoard().cellMatrix->cells()) {
    const Block* piece = square->Slot(layer);
    // A large piece fills several squares but is counted where its own coordinate is, so a
    // cupboard over four squares counts once.
    if (piece && piece->coordinate == square->coordinate) ++kinds[piece->blockType];
  }
  return kinds;
}

TEST_F(Import, APackagedLevelPaintsItsPiecesCoversAndUnders) {
  ImportPackaged(game, 8);
  // Looking up a kind that the layer does not have gives 0, so a missing piece fails the
  // comparison instead of the lookup.
  EXPECT_EQ(KindsOn(LayerType::Normal)[frog], 2);
  EXPECT_THAT(KindsOn(LayerType::Top),
              testing::IsSupersetOf({std::pair(honey, 3), std::pair(tiles, 1), std::pair(chain, 2)}));
  ImportPackaged(game, 4);
  EXPECT_EQ(KindsOn(LayerType::Bottom)[nianye], 2);
  ImportPackaged(game, 16);
  EXPECT_THAT(KindsOn(LayerType::Normal),
              testing::IsSupersetOf({std::pair(frog, 2), std::pair(redwood, 1), std::pair(yellowwood, 1),
                                     std::pair(pouch, 6)}));
}

/// The anchored pieces on the board's layer.
int CountOn(LayerType layer) {
  int count = 0;
  for (const auto& [kind, amount] : KindsOn(layer)) count += amount;
  return count;
}

using Reader = legacy::LevelManager;

/// How many cells of a layer of the level that the reader holds have something, and those whose key the
/// log names.
struct LayerCount {
  // Every cell in told is in held as well, so held minus told is the number of pieces that the
  // layer should show.
  int held = 0;
  int told = 0;
};

// Taking the reader's getter as a parameter lets one loop serve the layers above and below the
// pieces. The name must be the word with which the log's messages for that layer begin.
LayerCount CountLayer(const Reader& reader, std::string (Reader::*key_at)(int, int) const,
                      const std::vector<std::string>& log, std::string_view name) {
  LayerCount count;
  for (int row = 0; row < reader.GribVisibleSize.height; ++row) {
    for (int column = 0; column < reader.GribVisibleSize.width; ++column) {
      const std::string key = (reader.*key_at)(row, column);
      if (key == "N" || key.empty()) continue;
      ++count.held;
      // Looks for the whole message, and adds one for each cell however often the message was
      // logged. Three cells with the same refused key thus count three, even if the log names the
      // key once.
      if (std::ranges::count(log, fmt::format("{} {} 没有对应的方块，未导入", name, key)) > 0) ++count.told;
    }
  }
  return count;
}

/// The obj cells from which a piece is placed: not random, and the anchor of a piece of several cells.
int PiecesIn(const Reader& reader) {
  int pieces = 0;
  for (int row = 0; row < reader.GribVisibleSize.height; ++row) {
    for (int column = 0; column < reader.GribVisibleSize.width; ++column) {
      const std::string key = reader.GetObjKey_0(row, column);
      const std::string part = reader.GetObjKey_1(row, column);
      // An "@" in either field means that no fixed piece is placed, and a key with "NSUO" is
      // passed over as well.
      if (key == "@" || part == "@" || key.find("NSUO") != std::string::npos) continue;
      const legacy_keys::ObjectKey read = legacy_keys::ReadObjectKey(key);
      using legacy_keys::KeyShape;
      // Counts a large piece at its cell 3 and a lamp at its cell 7, the same anchors from which
      // the import places them.
      if (read.shape == KeyShape::kLarge && part != "3") continue;
      if (read.shape == KeyShape::kLamp && part != "7") continue;
      // Adds 0 for a cell behind a head, 2 for a key such as "NMBA13", and 1 for an unknown key,
      // which is painted as a coin.
      pieces += static_cast<int>(read.forms.size());
    }
  }
  return pieces;
}

TEST_F(Import, EveryPackagedLevelPaintsWhatItsLayersHoldOrNamesWhatItLeaves) {
  // The reader belongs to the editor and holds the level imported last, so this one reference
  // follows the loop from level to level.
  const Reader& reader = *game.editor().object().Get<Reader>();
  int levels = 0;
  for (int number = 1; number <= 2000; ++number) {
    // The numbers may have gaps, so a level that is not there is passed over.
    if (!game.files.Read(fmt::format("tilvalegacy/lv{}.txt", number))) continue;
    ++levels;
    game.Log();
    ImportPackaged(game, number);
    // Kept in a variable because the covers and the unders both search it, and a second call to
    // Log() would come back without these messages.
    const std::vector<std::string> log = game.Log();
    ASSERT_TRUE(TheBoard().cellMatrix) << number;
    EXPECT_EQ(CountOn(LayerType::Normal), PiecesIn(reader)) << "pieces of level " << number;
    const LayerCount covers = CountLayer(reader, &Reader::GetTopKey_0, log, "盖层");
    // Each cell with a key must either show as a piece or be named in the log, so nothing is
    // dropped silently.
    EXPECT_EQ(CountOn(LayerType::Top), covers.held - covers.told) << "covers of level " << number;
    const LayerCount unders = CountLayer(reader, &Reader::GetDownKey_0, log, "底层");
    EXPECT_EQ(CountOn(LayerType::Bottom), unders.held - unders.told) << "unders of level " << number;
  }
  // Without this the test would pass even if no level had been found.
  EXPECT_GE(levels, 10);
}

TEST_F(Import, ReadsHoneySandAndIceOfThePackagedLevels) {
  ImportPackaged(game, 12);
  // "B" is honey in this layer, although among the pieces the same letter is green.
  EXPECT_EQ(KindsOn(LayerType::Top)[honey], 3) << "B and B1";
  EXPECT_THAT(game.Log(), testing::Contains("盖层 B1 有 2 层，导入为 1 层"));
  ImportPackaged(game, 4);
  EXPECT_EQ(KindsOn(LayerType::Bottom)[grass], 15) << "sand";
  ImportPackaged(game, 5);
  EXPECT_EQ(KindsOn(LayerType::Bottom)[grass], 29) << "ice";
  // Ice of three levels is brought in with two, and the log says so. The piece itself is kept.
  EXPECT_THAT(game.Log(), testing::Contains("底层 ICE3 有 3 层，导入为 2 层"));
  ImportPackaged(game, 8);
  EXPECT_THAT(game.Log(), testing::Contains("盖层 NSUOXA8 没有对应的方块，未导入")) << "a lock";
  EXPECT_EQ(KindsOn(LayerType::Top)[honey], 3) << "B, B1 and NHTOP";
}

TEST_F(Import, LeavesNoGoalOfTheLevelBeforeAndTellsOfGoalsWithoutAPiece) {
  // This level comes first to leave goals behind, which the next import must replace.
  ImportPackaged(game, 8);
  game.Log();
  // Its goals are red 20 and "F" 20, a colour that the editor has not.
  ImportPackaged(game, 2);
  EXPECT_THAT(game.Log(), testing::Contains("目标 F 没有对应的方块，未导入"));
  // Gives the goal display a moment to follow the import before its images are read.
  game.Run(0.1f);
  std::vector<int> shown;
  const Editor_CollectTarget& goals = *game.editor().editor_CollectTarget;
  // An image's place in the list is the id of its kind, so the active places are the goals shown.
  for (int id = 0; id < std::ssize(goals.images); ++id) {
    if (goals.images[id]->object().IsActive()) shown.push_back(id);
  }
  EXPECT_THAT(shown, testing::ElementsAre(IdOf(red)));
  game.editor().setLevel->SetText("2");
  game.editor().SaveClick();
  EXPECT_THAT(game.Log(), testing::Contains("保存成功"));
  const std::optional<LevelData> saved = level_folder::Read(2);
  ASSERT_TRUE(saved);
  // The saved level must agree with the display: red 20 alone, without "F" or any goal of level 8.
  EXPECT_THAT(saved->collects, testing::ElementsAre(CollectData{IdOf(red), 20}));

  // A key without a piece of ours is painted as a coin, as the import's table has it, and said.
  ImportPackaged(game, 3);
  EXPECT_THAT(game.Log(), testing::IsSupersetOf(
                              {"目标 MB 没有对应的方块，未导入", "方块 MB 没有对应的方块，导入为金币"}));
  // A level of one goal counts it off its board; the editor cannot take it over.
  ImportPackaged(game, 12);
  EXPECT_THAT(game.Log(), testing::Contains("单一目标 J 未导入，请设置收集目标"));
}

TEST_F(Import, AnImportedLevelSavesAndPlays) {
  OldLevel level;
  level.floor = {"XXXXXX", "XXXXXX", "XXXXXX", "XXXXXX", "XXXXXX", "XXXXXX"};
  level.obj = {{}, {}, {}, {}, {"NMBA1", "NMBA1", "NMBA1"}, {}};
  level.targets = Json::array({{{"NMBA1", 3}}, {{"A", 10}}});
  Import_(5, level);
  game.editor().setLevel->SetText("5");
  game.editor().SaveClick();
  EXPECT_THAT(game.Log(), testing::Contains("保存成功"));
  const std::optional<LevelData> saved = level_folder::Read(5);
  ASSERT_TRUE(saved);
  // The level names the goal 25 before the goal 1, but they are saved in the order of their ids.
  EXPECT_THAT(saved->collects, testing::ElementsAre(CollectData{1, 10}, CollectData{25, 3}));
  game.Run(2.5f);
  game.editor().Play();
  // The bot moves the game on through the function it is given, so the level is played in this
  // test's own game.
  const Outcome outcome = Bot([this] { game.Step(); }).PlayLevel(5);
  EXPECT_TRUE(outcome.stuck.empty()) << outcome.stuck;
  // The level starts with the default 20 moves, so a lower number shows that the bot really made
  // some.
  EXPECT_LT(TheBoard().controls, 20);
  game.editor().Stop();
}

}  // namespace
}  // namespace tilva
