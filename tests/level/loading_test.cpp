/*
 * Plays encoded levels through the real loader and places single records on small boards, then
 * reads the result from the board, the panels and the player's stock. The loading tests hand the
 * bytes to a fake file store under the folded level's name, select the level, assemble the board
 * and step once. The placement tests skip the file and call CreateBlock on a ready board. Damaged
 * levels are made by decoding a good one, changing one field and encoding it again, so each
 * differs from a playable level in one respect.
 */
#include <gmock/gmock.h>

#include "board/ending/complete_or_failure.h"
#include "board/match/report.h"
#include "board/records/level_file.h"
#include "engine/core/log.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "level/board_assembly.h"
#include "level/broken_level_panel.h"
#include "level/load_level.h"
#include "level/placement.h"
#include "tests/support/board.h"

namespace tilva {
namespace {

/// A board with its loader, on which the level `selected` is played from `bytes`.
class LoadedLevel : public TestEngine {
 public:
  // The bytes and the selection are set before the loader is added, so it finds both whenever it
  // reads them. The file goes in under the folded number: for level 1101 the name is that of 601.
  // The board returned belongs to the scene and lives as long as this engine.
  Developer& Load(int selected, const std::string& bytes) {
    files.extra["tilvalevel/" + LevelFileName(FoldLevel(selected))] = bytes;
    UserData::DB_SelectLevel.Set(selected);
    Developer& board = AssembleBoard(SceneRoot());
    SceneRoot().Add<LoadLevel>();
    Step();
    return board;
  }
};

// Three columns by two rows, 25 moves. It is encoded once and shared, so tests change a decoded
// copy.
const std::string& PlainLevel() {
  static const std::string bytes = EncodeLevel(LevelOf({"???", "???"}, {.goals = "red=9", .moves = 25}));
  return bytes;
}

TEST(Loading, FoldsHighLevelsOntoTheLastFiveHundred) {
  // Levels up to 1100 keep their number; above that, 601 to 1100 repeat. So 1600 is the end of the
  // first round and gives 1100, while 1601 starts the next at 601.
  const std::pair<int, int> cases[] = {{1100, 1100}, {1101, 601}, {1600, 1100}, {1601, 601}, {2101, 601}};
  for (const auto& [selected, file] : cases) EXPECT_EQ(FoldLevel(selected), file);
}

TEST(Loading, TakesTheRemoteMovesFromSixteenOnAndUnlocksAfterTheCountdown) {
  for (const auto& [remote, moves] : {std::pair(15, 25), std::pair(16, 16)}) {
    LoadedLevel game;
    // The remote count is looked up by the folded number, 601, although level 1101 is selected. A
    // count of 15 is ignored and the file's 25 stand; 16 replaces them.
    game.store.SetInt("tilvakey_movecount_601", remote);
    const Developer& board = game.Load(1101, PlainLevel());
    EXPECT_EQ(board.controls, moves);
    // The board must still be locked at 2.1 seconds and open by 2.3, which holds the countdown's
    // end to that span.
    game.Run(2.1f);
    EXPECT_EQ(board.protect, 1);
    game.Run(0.2f);
    EXPECT_EQ(board.protect, 0);
  }
}

TEST(Loading, TheLevelThatIntroducesABoosterTopsItsStockUp) {
  for (const auto& [before, after] : {std::pair(1, 3), std::pair(5, 5)}) {
    LoadedLevel game;
    constexpr auto kCannon = PropsSkillType::PropsSkill_2;
    // This call adds a difference, so the wanted stock minus the present one leaves exactly
    // `before`, whatever a new player starts with. A stock of 1 then rises to 3, and 5 stays 5:
    // the gift fills up to three and does not add three.
    UserData::DB_PropsSkill(kCannon, true, before - UserData::DB_PropsSkill(kCannon));
    game.Load(17, PlainLevel());
    EXPECT_EQ(UserData::DB_PropsSkill(kCannon), after);
    EXPECT_EQ(LoadLevel::loadLevel->giftedBooster, 2);
  }
}

TEST(Loading, ABadFileStillGivesTheOpeningGift) {
  LevelData too_wide = DecodeLevel(PlainLevel());
  too_wide.x = 10;
  for (const std::string& bytes : {std::string(), EncodeLevel(too_wide)}) {
    LoadedLevel game;
    constexpr auto kCannon = PropsSkillType::PropsSkill_2;
    // Emptied first, so that the 3 found below can only come from this load.
    UserData::DB_PropsSkill(kCannon, true, -UserData::DB_PropsSkill(kCannon));
    game.Load(17, bytes);
    EXPECT_NE(MyUiManager::GetUI<BrokenLevelPanel>(), nullptr);
    EXPECT_EQ(UserData::DB_PropsSkill(kCannon), 3);
  }
}

TEST(Loading, ABadFileGivesANoticeAndStartsNothing) {
  LevelData too_wide = DecodeLevel(PlainLevel());
  too_wide.x = 10;
  LevelData short_of_squares = DecodeLevel(PlainLevel());
  // The header now claims three rows while the squares are still those of two.
  short_of_squares.y = 3;
  LevelData endless_cascade = DecodeLevel(PlainLevel());
  endless_cascade.redProbability = 37386;
  LevelData flood_of_eggs = DecodeLevel(PlainLevel());
  flood_of_eggs.eggProbability = INT_MAX;
  for (const std::string& bytes :
       {std::string(), PlainLevel().substr(0, 900), EncodeLevel(too_wide), EncodeLevel(short_of_squares),
        EncodeLevel(endless_cascade), EncodeLevel(flood_of_eggs)}) {
    LoadedLevel game;
    Developer& board = game.Load(1, bytes);
    // Load has already stepped once, so this catches a start signalled during the three seconds
    // that follow.
    board.started.Connect([] { ADD_FAILURE() << "tutorials and boosters would start"; });
    game.Run(3);
    // Even a loss forced on a broken level must leave no trace in the store, or the player would
    // pay for a file that could not be played.
    board.LoseGame();

    EXPECT_NE(MyUiManager::GetUI<BrokenLevelPanel>(), nullptr);
    EXPECT_FALSE(game.store.Has("tilvalosegame"));
  }
}

TEST(Loading, FillsWithTheColoursInPlayAndLeavesNoMatch) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    // Yellow has no weight here and so must not appear at all. Red's nine to one must still show
    // after the fill has avoided matches, which works against the commonest colour.
    const Board board(Rows(11, "?????????"), {.keys = "weights red=9 blue=1 green=1 purple=1", .seed = seed});
    EXPECT_EQ(board.Count(BlockType::yellow), 0);
    EXPECT_GT(board.Count(BlockType::red), board.Count(BlockType::blue));
    for (Cell* square : board.developer().cellMatrix->cells()) {
      Report report;
      GetReport(*square, report);
      ASSERT_TRUE(square->block && report.level == Report::Level::none)
          << testing::PrintToString(board.Picture());
    }
  }
}

TEST(Loading, AGeneratorUnderAPlaceholderStillFillsItsColumn) {
  // The generator is in the top square. Its list is dealt in order and the first piece falls
  // furthest, so red ends at the bottom and blue on top.
  Board board(LevelOf({"_", "_", "_"},
                      {.keys = "V square generator list=red,green,blue once", .cells = {"V", ".", "."}}));
  board.Settle();
  EXPECT_EQ(board.Picture(), (Rows{"B", "G", "R"}));
}

TEST(Placement, CoversItsFootprintOrPlacesNothing) {
  struct Case {
    const char* name;
    BlockDtat record;
    Rows after;
  };
  const auto of = IdOf;
  // The last string is row 0, so the hole is at x 2, y 2.
  const Rows untouched{"..#", "...", "..."};
  // For crushers and pipes `l` counts the squares beyond the first: length 2 downward from y 2
  // covers y 2, 1 and 0, and length 0 covers one square. A safe takes two by two and may lie over
  // a hole, which a crusher may not.
  const Case cases[] = {
      {"a drill to the left", {1, 0, of(BlockType::drillred), 2}, {"..#", "...", "dd."}},
      {"a drill off the board", {0, 0, of(BlockType::drillred), 2}, untouched},
      {"a drill with no direction goes right", {0, 0, of(BlockType::drillred), 0}, {"..#", "...", "dd."}},
      {"a drill of a form above 4 stands", {0, 0, of(BlockType::drillred), 7}, {"..#", "d..", "d.."}},
      {"a crusher of no length",
       {.x = 1, .y = 1, .id = of(BlockType::ice), .form = 1, .l = 0},
       {"..#", ".i.", "..."}},
      {"a crusher downward",
       {.x = 0, .y = 2, .id = of(BlockType::ice), .form = 4, .l = 2},
       {"i.#", "i..", "i.."}},
      {"a crusher over a hole", {.x = 0, .y = 2, .id = of(BlockType::ice), .form = 1, .l = 2}, untouched},
      {"an endless pipe", {.x = 0, .y = 0, .id = of(BlockType::pipe), .form = 1, .l = INT_MAX}, untouched},
      {"a safe over a hole", {1, 1, of(BlockType::safe)}, {".ss", ".ss", "..."}},
      {"a safe over the edge", {2, 0, of(BlockType::safe)}, untouched},
      {"in a hole", {2, 2, of(BlockType::red)}, untouched},
      {"off the board", {-1, 40, of(BlockType::red)}, untouched},
      {"no such kind", {0, 0, of(BlockType::brick)}, untouched},
  };
  for (const Case& placing : cases) {
    SCOPED_TRACE(placing.name);
    Board board(untouched);
    // A null return and an unchanged picture must go together, so a refused record leaves no
    // half-placed piece behind.
    EXPECT_EQ(CreateBlock(board.developer(), placing.record) != nullptr, placing.after != untouched);
    EXPECT_EQ(board.Picture(), placing.after);
  }
}

TEST(Placement, ACurtainMayBeOneSquareHighButNotNone) {
  for (const auto& [w, h, covered] : {std::tuple(2, 1, 2), std::tuple(1, 2, 2), std::tuple(2, 0, 0)}) {
    Board board(Rows{"...", "..."});
    // The curtain hangs down from its y: two high from y 1 covers rows 1 and 0. A height of 0
    // covers nothing.
    CreateBlock(board.developer(),
                {.x = 0, .y = 1, .id = IdOf(BlockType::redcurtain), .w = w, .h = h, .l = 3});
    const auto& cells = board.developer().cellMatrix->cells();
    EXPECT_EQ(std::ranges::count_if(cells, [](const Cell* square) { return square->top != nullptr; }),
              covered)
        << w << " by " << h;
  }
}

TEST(Placement, ReplacesAnIdlePieceWithoutCountingItButNotABusyOne) {
  Board board({"RR"}, {.goals = "red=5"});
  // Marks the right-hand red as busy, so only the left one may give way to a rocket. The goal must
  // stay at 5, since a replaced piece was not collected.
  board.Piece({1, 0}).AddWork();
  for (const int x : {0, 1}) CreateBlock(board.developer(), {x, 0, IdOf(BlockType::rocket), 1});
  EXPECT_EQ(board.Picture(), Rows{"|R"});
  EXPECT_EQ(board.Goal(BlockType::red), 5);
}

}  // namespace
}  // namespace tilva
