/*
 * Checks when a level's tutorial shows, what its steps present and which input moves it on. The
 * fixture's Start writes the steps into a temporary content folder, makes a headless game on that
 * folder and runs it until the tutorial is up. The tests then drive the game with text commands
 * and read the level's guideUI together with the static flags of GuideUI. The step number runs one
 * ahead: it reads 2 while the first step shows.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/guide_ui.h"
#include "tests/support/legacy_game.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_game.h"

namespace tilva::legacy {
namespace {

using Json = nlohmann::ordered_json;

/// A step of a tutorial text, in the field names of the key table.
Json Step(std::string_view type, Json cells = Json::array()) {
  return {{"type", type}, {"target", 0}, {"text", "guide_1.1"},
          {"x", 0},       {"y", 300},    {"cells", std::move(cells)}};
}

/// A grid over the whole of the first packaged level's 9 x 9 board, with the bottom left cell lifted.
Json FullGrid() {
  Json rows = Json::array();
  for (int row = 0; row < 9; ++row) rows.push_back(Json::array({0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // Grids list their rows from the top, so entry 8 of nine is the bottom row.
  rows[8][0] = 1;
  return rows;
}

struct LegacyTutorial : testing::Test {
  /// Starts the first packaged level with `steps` as its tutorial, and waits until it shows.
  /// Starts the first packaged level, or `level` as level 1, with `steps` as its tutorial, and waits until
  /// it shows.
  void Start(std::vector<Json> steps, const std::optional<Json>& level = std::nullopt) {
    Json text{{"count", steps.size()}, {"steps", Json::object()}};
    // Steps are keyed from 1: steps[0] goes under Step1.
    for (size_t i = 0; i < steps.size(); ++i) text["steps"][fmt::format("Step{}", i + 1)] = steps[i];
    std::filesystem::create_directories(folder / "hguide");
    // The stream creates no folders, so hguide has to exist by now. As a temporary it closes at
    // the end of the statement, which puts the text on disk before the game starts.
    std::ofstream(folder / "hguide/Guid_1") << text.dump();
    // Replaces the game of an earlier Start, so a test can call Start in a loop.
    game.emplace(HeadlessOptions{.content_folder = folder.path()});
    if (level) {
      // The drive's arguments part at spaces, which the folder's name may hold.
      const std::filesystem::path file =
          std::filesystem::temp_directory_path() / fmt::format("guided-level-{}.txt", getpid());
      std::ofstream(file) << level->dump();
      game->Do(fmt::format("legacy {} 1", file.string()));
      // The file goes right after the command, which therefore has to read the level before Do
      // returns.
      std::filesystem::remove(file);
    } else {
      game->Do("legacy 1");
    }
    game->Run(2.6f);
  }

  // Declared before the game, so the folder is destroyed after it.
  TemporaryFolder folder;
  std::optional<TestGame> game;
};

TEST_F(LegacyTutorial, ShowsOnTheFirstStartOfItsLevelOnly) {
  Start({Step("0")});
  EXPECT_TRUE(GuideUI::isGuideIng);
  EXPECT_EQ(services().store.GetInt("tilvaguidel1", 0), 1);
  // The same game is kept, and with it the store: the value moves from 1 to 2 and no tutorial
  // shows.
  game->Do("legacy 1");
  game->Run(2.6f);
  EXPECT_FALSE(GuideUI::isGuideIng);
  EXPECT_FALSE(legacy::TheLevel().guideUI);
  EXPECT_EQ(services().store.GetInt("tilvaguidel1", 0), 2);
}

TEST_F(LegacyTutorial, HidesTheIdleHintWhileItShows) {
  Start({Step("0")});
  ASSERT_TRUE(GuideUI::isGuideIng);
  const GameManager& board = *legacy::TheLevel().gameManager;
  EXPECT_FALSE(board.warnKuang1->IsActive()) << "the hint found before the tutorial began";
  game->Run(3);
  EXPECT_FALSE(board.warnKuang1->IsActive());
  EXPECT_FALSE(board.warnKuang2->IsActive());
}

TEST_F(LegacyTutorial, ATapStepAfterATapStepEndsWithATap) {
  Start({Step("11", FullGrid()), Step("11", FullGrid())});
  ASSERT_TRUE(legacy::TheLevel().guideUI);
  EXPECT_EQ(legacy::TheLevel().guideUI->stepNumber, 2);
  EXPECT_FALSE(legacy::TheLevel().guideUI->guiWarnBt->IsActive())
      << "a tap step with a grid has no continue button";
  game->Do("tap 540 1700");
  game->Run(0.1f);
  ASSERT_TRUE(legacy::TheLevel().guideUI);
  EXPECT_EQ(legacy::TheLevel().guideUI->stepNumber, 3);
  EXPECT_TRUE(GuideUI::click11);
  game->Do("tap 540 1700");
  game->Run(0.1f);
  EXPECT_FALSE(GuideUI::isGuideIng);
}

TEST_F(LegacyTutorial, AStepsNumberSaysWhatItShows) {
  struct Case {
    std::string_view number;
    GuideStep step;
    int booster;
  };
  const Case cases[] = {{"4", GuideStep::Booster, 1},
                        {"14", GuideStep::Booster, 3},
                        {"6", GuideStep::BoosterOnBoard, -1},
                        {"06", GuideStep::Text, -1}};
  // The type is matched as text: 6 and 06 are the same number but give different steps.
  for (const Case& c : cases) {
    Start({Step(c.number), Step("0")});
    ASSERT_TRUE(legacy::TheLevel().guideUI) << c.number;
    EXPECT_EQ(legacy::TheLevel().guideUI->GuideType, c.step) << c.number;
    EXPECT_EQ(legacy::TheLevel().guideUI->guideBooster, c.booster) << c.number;
  }
}

TEST_F(LegacyTutorial, AGridSmallerThanTheBoardClosesIt) {
  // One row of two cells, against a board of 9 x 9.
  Start({Step("11", Json::array({Json::array({1, 0})}))});
  EXPECT_FALSE(GuideUI::isGuideIng);
  EXPECT_FALSE(legacy::TheLevel().guideUI);
}

TEST_F(LegacyTutorial, AGuidedSwapTakesOnlyTheCellsItLights) {
  // Two swaps stand on this board: the lit (1, 2) up onto the lit (2, 2), and (1, 2) with the unlit (1, 1).
  const std::vector<std::string> rows = {"ABCDE", "BCDEA", "CAEAB", "DEABC", "EABCD"};
  Json lit = Json::array();
  for (int i = 0; i < 5; ++i) lit.push_back(Json::array({0, 0, 0, 0, 0}));
  // Entry 5 - 1 - 1 = 3 from the top is board row 1, and entry 2 is board row 2.
  lit[5 - 1 - 1][2] = 2;
  lit[5 - 1 - 2][2] = 2;
  Start({Step("1", lit), Step("0")}, LevelOf(rows));
  ASSERT_TRUE(legacy::TheLevel().guideUI);
  ASSERT_EQ(legacy::TheLevel().guideUI->stepNumber, 2);
  const auto keys = [] {
    std::vector<std::string> all;
    for (const Ref<Obj>& piece : legacy::TheLevel().objGeneration->objArray)
      all.push_back(piece ? piece->data.key() : ".");
    return all;
  };
  const auto before = keys();
  // (1, 2) holds an A and (1, 1) an E; exchanging them would stand three As in column 1, rows 0 to
  // 2. The swap would match, so it is the unlit cell that has it refused, in either direction.
  for (const std::string_view swap : {"swap 1 1 1 2", "swap 1 2 1 1"}) {
    game->Do(swap);
    game->Run(1);
    EXPECT_EQ(DataManager::moveStep(), 20) << swap << ": no move is spent";
    EXPECT_EQ(keys(), before) << swap;
    ASSERT_TRUE(legacy::TheLevel().guideUI);
    EXPECT_EQ(legacy::TheLevel().guideUI->stepNumber, 2) << swap << ": the step stays";
  }
  // The A goes up between the two As of row 2, which turns CAEAB into CAAAB.
  game->Do("swap 1 2 2 2");
  game->Run(0.1f);
  EXPECT_EQ(DataManager::moveStep(), 19);
  EXPECT_EQ(legacy::TheLevel().guideUI->stepNumber, 2) << "it goes on once the board has settled";
  game->Do("settle");
  game->Run(0.2f);
  ASSERT_TRUE(legacy::TheLevel().guideUI);
  EXPECT_EQ(legacy::TheLevel().guideUI->stepNumber, 3);
  EXPECT_TRUE(GuideUI::isGuideIng);
}

}  // namespace
}  // namespace tilva::legacy
