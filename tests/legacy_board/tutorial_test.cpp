/*
 * Writes tutorial texts into a temporary content folder, starts the first level on them and checks
 * when the tutorial shows, advances and closes. Start does the shared work: it writes the file,
 * creates the game and runs it until the tutorial is up. GuideUI keeps its state in static
 * members, so the tests read it without holding an object, and its instance is gone once the
 * tutorial has closed.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/screen/guide_ui.h"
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
  // Grid rows are written from the top, so the last row is the bottom one, and a 1 marks the
  // lifted cell.
  rows[8][0] = 1;
  return rows;
}

struct LegacyTutorial : testing::Test {
  /// Starts the first packaged level with `steps` as its tutorial, and waits until it shows.
  void Start(std::vector<Json> steps) {
    Json text{{"count", steps.size()}, {"steps", Json::object()}};
    // Step keys count from 1, so the first element is stored as Step1.
    for (size_t i = 0; i < steps.size(); ++i) text["steps"][fmt::format("Step{}", i + 1)] = steps[i];
    std::filesystem::create_directories(folder / "hguide");
    // The stream is a temporary that closes at the end of the statement, so the text is complete
    // on disk before the game starts.
    std::ofstream(folder / "hguide/Guid_1") << text.dump();
    game.emplace(HeadlessOptions{.content_folder = folder.path()});
    game->Do("legacy 1");
    game->Run(2.6f);
  }

  // Declared before the game, the folder is destroyed after it and outlives everything that reads
  // from it.
  TemporaryFolder folder;
  std::optional<TestGame> game;
};

TEST_F(LegacyTutorial, ShowsOnTheFirstStartOfItsLevelOnly) {
  Start({Step("0")});
  EXPECT_TRUE(GuideUI::isGuideIng);
  EXPECT_EQ(services().store.GetInt("tilvaguidel1", 0), 1);
  game->Do("legacy 1");
  game->Run(2.6f);
  EXPECT_FALSE(GuideUI::isGuideIng);
  EXPECT_FALSE(GuideUI::instance);
  // The number rises on a start that shows nothing, so it follows the starts of the level and not
  // the showings.
  EXPECT_EQ(services().store.GetInt("tilvaguidel1", 0), 2);
}

TEST_F(LegacyTutorial, HidesTheIdleHintWhileItShows) {
  Start({Step("0")});
  ASSERT_TRUE(GuideUI::isGuideIng);
  const GameManager& board = *GameManager::instance;
  EXPECT_FALSE(board.warnKuang1->IsActive()) << "the hint found before the tutorial began";
  game->Run(3);
  EXPECT_FALSE(board.warnKuang1->IsActive());
  EXPECT_FALSE(board.warnKuang2->IsActive());
}

TEST_F(LegacyTutorial, ATapStepAfterATapStepEndsWithATap) {
  Start({Step("11", FullGrid()), Step("11", FullGrid())});
  ASSERT_TRUE(GuideUI::instance);
  // The number runs one ahead: it is 2 while the first step shows and 3 while the second does.
  EXPECT_EQ(GuideUI::instance->stepNumber, 2);
  EXPECT_FALSE(GuideUI::instance->guiWarnBt->IsActive()) << "a tap step with a grid has no continue button";
  game->Do("tap 540 1700");
  game->Run(0.1f);
  ASSERT_TRUE(GuideUI::instance);
  EXPECT_EQ(GuideUI::instance->stepNumber, 3);
  EXPECT_TRUE(GuideUI::click11);
  game->Do("tap 540 1700");
  game->Run(0.1f);
  EXPECT_FALSE(GuideUI::isGuideIng);
}

TEST_F(LegacyTutorial, AGridSmallerThanTheBoardClosesIt) {
  // One row of two cells cannot cover the 9 x 9 board, so the tutorial is expected to be gone by
  // the time Start returns.
  Start({Step("11", Json::array({Json::array({1, 0})}))});
  EXPECT_FALSE(GuideUI::isGuideIng);
  EXPECT_FALSE(GuideUI::instance);
}

}  // namespace
}  // namespace tilva::legacy
