// Many seeded games on boards of odd shapes. TILVA_SOAK_GAMES sets how many.

#include <gmock/gmock.h>

#include <cstdlib>

#include "devtools/bot/bot.h"
#include "engine/draw/drawable.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"
#include "tests/support/board.h"

namespace tilva {
namespace {

// Twelve games when the variable is unset. The value is read with atoi, so text that does not
// begin with a number counts as 0 and plays none.
int GamesToPlay() {
  const char* setting = std::getenv("TILVA_SOAK_GAMES");
  return setting ? std::atoi(setting) : 12;
}

/// A board of any size with a few holes, gaps and special pieces, and a generator at the top of each column.
LevelData OddLevel(std::uint64_t seed, int moves) {
  // Separate from the board's own random numbers: the level's shape depends on this seed alone.
  Random random(seed);
  const int columns = random.Int(6, kMaxColumns + 1);
  Rows pieces(random.Int(6, kMaxRows + 1), std::string(columns, '?'));
  for (std::string& row : pieces) {
    for (char& sign : row) {
      // About one square in six changes. Repeated signs weigh more: # and ~ each come up three
      // times in eleven.
      if (random.Chance(0.16f)) sign = random.Pick(std::string("###~~~x-|*@"));
    }
  }
  const std::string purple = random.Chance(0.5f) ? " purple=1" : "";
  LevelData level = LevelOf(
      pieces, {.keys = "weights red=1 green=1 blue=1 yellow=1" + purple + "; set k=5 skillProbability=80",
               .goals = "red=35 blue=35",
               .moves = moves});
  for (int x = 0; x < columns; ++x) {
    // Goes down from the top row to the first normal square. In a column without one it stops at
    // row 0, and that square becomes the generator.
    int y = level.y - 1;
    while (y > 0 && level.cellDatas.at(x, y).type != CellData::kNormal) --y;
    level.cellDatas.at(x, y).type = CellData::kGenerator;
  }
  return level;
}

TEST(Soak, TheBotPlaysEveryBoardToItsEnd) {
  for (int seed = 1; seed <= GamesToPlay(); ++seed) {
    Board board(OddLevel(seed, 15),
                {.hint = true, .arbiter = true, .seed = static_cast<std::uint64_t>(seed)});
    const Outcome outcome = Bot([&] { board.Step(); }).PlayLevel();
    EXPECT_EQ(outcome.stuck, "") << "seed " << seed << ' ' << testing::PrintToString(board.Picture());
  }
}

/// Swaps and taps anywhere, without waiting for the board.
void PlayImpatiently(Board& board, std::uint64_t seed, int gestures) {
  Random random(seed);
  const Vec2i size = board.developer().cellMatrix->size;
  for (int gesture = 0; gesture < gestures; ++gesture) {
    const Vec2i from{random.Int(0, size.x), random.Int(0, size.y)};
    // One gesture in ten ends where it began, which makes it a tap.
    board.Drag(from, random.Chance(0.1f) ? from : from + random.Pick(step::kNeighbours));
    board.Step(random.Int(0, 6));
  }
}

TEST(Soak, ABoardComesToRestAfterMovesMadeInTheMiddleOfCascades) {
  for (int seed = 1; seed <= GamesToPlay(); ++seed) {
    SCOPED_TRACE(seed);
    LevelData level = OddLevel(seed, 9999);
    // A goal and a move count this large keep the game from ending while the gestures are made.
    level.collects = {{IdOf(BlockType::red), 9999}};
    Board board(level, {.seed = static_cast<std::uint64_t>(seed)});
    PlayImpatiently(board, seed, 400);
    board.Settle();
  }
}

TEST(Soak, OneSeedGivesOneGameDrawnOrNot) {
  const auto play = [](bool drawing) {
    Board board(OddLevel(7, 9999), {.hint = true, .seed = 7});
    SetDrawing(drawing);
    PlayImpatiently(board, 7, 500);
    board.Settle();
    // At least eleven moves must have been spent, or two games in which nothing happened would
    // compare equal.
    EXPECT_LT(board.moves(), 9999 - 10);
    // The next number drawn from the rules' generator shows whether drawing used one up, even
    // where the pictures agree.
    return std::tuple(board.Picture(), board.moves(), FrameNumber(), RulesRandom().Int(0, 1 << 30));
  };
  EXPECT_EQ(play(true), play(false));
}

}  // namespace
}  // namespace tilva
