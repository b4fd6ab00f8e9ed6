/*
 * Checks the shuffle, xipai: when it may start, what it deals and when it gives the level up as
 * lost. A good shuffle assigns the new cells at once and lets the pieces slide there afterwards,
 * so tests read the keys right after the call and again once the board has settled. It must leave
 * no finished line but one sure move. If no such move can be built, the board stays as it was and
 * the lose panel opens.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "devtools/drive/legacy_play.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/user_data.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/game_ui.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

constexpr int kShuffleFixture = 14;

// The panel manager returns null while the panel is not open.
bool LoseShown() { return MyUiManager::GetUI(panel::kLose) != nullptr; }

TEST(LegacyShuffle, PlantsASureMoveForThePartnerPiece) {
  // The deal depends on the seed, so a dozen seeds cover different places for the partner.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    HeadlessOptions options;
    options.seed = seed;
    LegacyGame game(kShuffleFixture, options);
    game.Do("settle");
    // The first piece of the first other type is the partner of the sure move.
    Ref<Obj> partner = game.At(0, 1);
    ASSERT_EQ(partner->data.key(), "B");
    legacy::TheLevel().objGeneration->xipai();
    EXPECT_TRUE(legacy::TheLevel().gameManager->shufflePlayIng);
    const std::string row = game.Keys().front();
    // The partner's column is already its new one here, although the piece is still sliding.
    const int at = partner->data.col();
    // The centre stands on one side of the partner, the two others of its type on the other side.
    int side = 0;
    for (const int s : {-1, +1}) {
      // With the partner in column 2 and s = +1, the pair stands in columns 3 and 4 and the centre
      // in column 1. Column a needs no range check, as it lies between the partner and b.
      const int a = at + s, b = at + 2 * s, centre = at - s;
      if (b >= 0 && b < 5 && centre >= 0 && centre < 5 && row[a] == 'A' && row[b] == 'A' &&
          row[centre] == 'A')
        side = s;
    }
    ASSERT_NE(side, 0) << "seed " << seed << ": " << row;
    game.Do("settle");
    EXPECT_FALSE(legacy::TheLevel().gameManager->shufflePlayIng);
    EXPECT_EQ(game.Keys().front(), row) << "the shuffle made no line of its own";
    game.ExpectWholeBoard();
    // The partner trades places with the centre, which then joins the pair: in the example 1 and 2
    // swap, and columns 2, 3 and 4 match.
    game.Do(fmt::format("swap 0 {} 0 {}", at, at - side));
    game.Do("settle");
    EXPECT_EQ(DataManager::moveStep(), 19) << "seed " << seed << ": the swap made no line in " << row;
    EXPECT_FALSE(LoseShown());
  }
}

TEST(LegacyShuffle, ABoardWithoutThreeOfATypeOrWithoutAPartnerIsLost) {
  struct Case {
    const char* name;
    std::vector<std::string> board;
    bool allSpecials;
  };
  const Case cases[] = {
      {"two pieces of each colour", {"AABBCC"}, false},
      // Specials never line up, and three of them of one type leave no piece to swap with.
      {"movable pieces all of one type", {"ABC"}, true},
  };
  for (const Case& test : cases) {
    LegacyGame game(LevelOf(test.board));
    game.Do("settle");
    if (test.allSpecials) {
      for (int col = 0; col < 3; ++col) {
        // One shared type gives the three alike that a shuffle needs, but no piece of another type
        // to act as partner.
        game.At(0, col)->data.type = 100;
        game.At(0, col)->data.skillType = SkillType::H_SKILL;
      }
    }
    const auto before = game.Keys();
    const int level = UserData::DB_SelectLevel.Get();
    // The entry must exist already, so that reading it below gives a real count. The count is
    // static and may carry over from other games, hence the comparison with losses + 1.
    ASSERT_TRUE(GameUI::level_LoseCount.contains(level));
    const int losses = GameUI::level_LoseCount[level];
    legacy::TheLevel().objGeneration->xipai();
    game.Run(1.0);
    EXPECT_TRUE(LoseShown()) << test.name;
    EXPECT_TRUE(legacy::TheLevel().gameManager->wait) << test.name;
    EXPECT_EQ(GameUI::level_LoseCount[level], losses + 1) << test.name;
    EXPECT_EQ(game.Keys(), before) << test.name << ": a failed shuffle moves nothing";
  }
}

TEST(LegacyShuffle, DealsTheBoardWithoutALineStandingWhileItsPiecesSlide) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    HeadlessOptions options;
    options.seed = seed;
    LegacyGame game(1, options);
    for (int shuffle = 0; shuffle < 3; ++shuffle) {
      game.Do("settle");
      ASSERT_TRUE(legacy::TheLevel().objGeneration->xipai());
      // The line check comes before any settling, because settling would clear a wrongly dealt
      // line and hide it. The second check, 0.3 seconds later, catches the pieces on their way.
      EXPECT_EQ(LegacyStandingLine(), "") << "seed " << seed << ", shuffle " << shuffle;
      game.Run(0.3);
      EXPECT_EQ(LegacyStandingLine(), "") << "seed " << seed << ", shuffle " << shuffle;
    }
  }
}

TEST(LegacyShuffle, WaitsForEffectsAndARecentPanBreak) {
  LegacyGame game(kShuffleFixture, HeadlessOptions{});
  game.Do("settle");
  legacy::TheLevel().gameManager->nttime = Ulti::gethaomiao();
  legacy::TheLevel().objGeneration->xipai();
  EXPECT_FALSE(legacy::TheLevel().gameManager->shufflePlayIng) << "within 500 ms of a pan break";
  // The time stamp is set back by 600 ms, past the 500 ms limit, so the game need not run on to
  // pass it.
  legacy::TheLevel().gameManager->nttime = Ulti::gethaomiao() - 600;
  legacy::TheLevel().objGeneration->xipai();
  EXPECT_TRUE(legacy::TheLevel().gameManager->shufflePlayIng);
}

TEST(LegacyShuffle, AutoplayShufflesABoardWithoutAMove) {
  // No swap of the fixture's row makes a line, and no special stands on it.
  LegacyGame game(kShuffleFixture, HeadlessOptions{});
  game.Do("settle");
  const auto answer = game.Ask("autoplay");
  EXPECT_GE(answer["shuffles"].get<int>(), 1);
  EXPECT_GE(answer["moves"].get<int>(), 1) << "the shuffle's sure move was played";
  // Autoplay may stop for other reasons, but with shuffling at hand a lack of moves must not be
  // one.
  EXPECT_NE(answer["stopped"], "no move");
}

}  // namespace
}  // namespace tilva::legacy
