/*
 * Plays whole levels to show that pieces can be won with, played to an end and brought to rest.
 * The bot first has to win a small level for each listed kind, then only has to avoid getting
 * stuck on random mixtures, and last come random drags that do not wait for the board. Mixed
 * levels are built from their seed, and the seed is traced, so a failing board can be built again.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cstdlib>
#include <map>

#include "board/goals/collection_node.h"
#include "board/records/level_data.h"
#include "devtools/bot/bot.h"
#include "engine/time/random.h"
#include "level/piece_catalogue.h"
#include "tests/support/board.h"

namespace tilva {
namespace {

Outcome LetBotPlay(Board& board) {
  // The bot receives the board's step as a callback, so it decides when the game moves on.
  return Bot([&] { board.Step(); }).PlayLevel();
}

/// A level of seven squares by seven round one kind: `k` at 3,3 unless it says otherwise.
struct SmallLevel {
  // The kind's name comes first, then its own options up to a semicolon, then further lines. The
  // test adds the layer's word and the square: "cup; piece cup x=4 y=3" starts as "piece cup x=3
  // y=3; piece cup x=4 y=3".
  std::string keys;
  std::string goals;
  // Rows count from the bottom, so the bird's y=6 is the top row, from which it still has to fall.
  Vec2i at{3, 3};
};

const SmallLevel kSmallLevels[] = {
    {"wood form=4", "wood=1"},
    {"owl form=3", "owl=1"},
    {"ambry", "ambry=7"},
    {"safe", "safe=1"},
    {"bowling", "bowling=5"},
    {"zero; weights red=3 green=3 blue=3 yellow=3 coin=1", "zero=0"},
    {"shell; weights red=3 green=3 blue=3 yellow=3 egg=1", "shell=8"},
    {"bottle; drops bottle=1", "bottle=5"},
    {"pig; drops pig=1", "pig=3"},
    {"oyster; drops oyster=1", "oyster=4"},
    {"rock; drops rock=1", "rock=3"},
    {"bowtie form=1; drops bowtie=1", "bowtie=4"},
    {"pouch", "red=30"},
    {"lantern; drops lantern=1", "lantern=3"},
    {"Duck; drops Duck=1", "Duck=3"},
    {"honey", "honey=1"},
    {"chain form=2", "red=30"},
    {"tiles", "tiles=1"},
    {"greencurtain w=3 h=2 l=10", "green=10"},
    {"grass form=2", "grass=1"},
    {"nianye", "nianye=48"},
    {"flowerbed", "flowerbed=1"},
    {"flowerpotI", "flowerpotI=1"},
    {"paintbox", "paintbox=4"},
    {"solobluepotion", "solobluepotion=4"},
    {"yellowwood form=1", "yellowwood=1"},
    {"dynamitebox", "dynamitebox=8"},
    {"lamp", "lamp=9", {2, 1}},
    {"mystery form=1", "mystery=1"},
    {"cup; piece cup x=4 y=3; piece cup x=4 y=2", "cup=3"},
    {"mine; piece mine x=0 y=0; piece mine x=6 y=0", "mine=3"},
    {"drillred form=1 l=8", "red=10"},
    {"ice form=1 l=3", "ice=1"},
    {"pipe form=4 l=2", "pipe=1"},
    {"hat", "purple=3"},
    {"pumpkin_jar", "pumpkin=4"},
    {"grow_flowers", "grass=8"},
    {"candybox", "candybox=4"},
    {"bird", "bird=1", {3, 6}},
    {"frog", "frog=1"},
    {"birdhouse", "birdhouse=1"},
    {"Gophers", "Gophers=4"},
    {"mail", "mail=8"},
    {"jar form=1", "jar=8"},
    {"ufo", "ufo=3"},
    {"no; building id=0 x=0 y=0; building id=2 x=3 y=0", ""},
};

TEST(ElementLevels, TheBotWinsOneOfEachKind) {
  for (const SmallLevel& level : kSmallLevels) {
    // A bare name such as "ambry" has neither separator; the search then yields npos and substr
    // keeps the whole string.
    const std::string name = level.keys.substr(0, level.keys.find_first_of(" ;"));
    // Indexed by the layer's number, so these words must keep the order of LayerType.
    constexpr const char* kLines[] = {"piece", "under", "cover"};
    const char* line = kLines[static_cast<int>(FindKind(IdOf(*BlockTypeNamed(name)))->layer())];
    const std::string keys =
        fmt::format("{} {} x={} y={}{}", line, name, level.at.x, level.at.y, level.keys.substr(name.size()));
    Board board(
        LevelOf(Rows(7, "???????"), {.keys = keys, .goals = level.goals, .moves = 40, .refill = true}),
        {.hint = true, .arbiter = true});
    const Outcome outcome = LetBotPlay(board);
    EXPECT_TRUE(outcome.won) << name << ' ' << outcome.stuck << testing::PrintToString(board.Picture());
  }
}

/// TILVA_SOAK_GAMES sets how many mixed boards are played.
int MixedBoards() {
  // Text that is not a number reads as 0, and then no mixed board is played.
  const char* setting = std::getenv("TILVA_SOAK_GAMES");
  return setting ? std::atoi(setting) : 12;
}

/// Any kinds at all, thrown onto the lower two thirds of a board; the first few are its goals.
LevelData MixedLevel(int seed, int moves) {
  // Every choice below draws from this one generator, so an added or moved draw changes all that
  // follow for the same seed.
  Random random(seed);
  Rows pieces(random.Int(9, kMaxRows + 1), "?????????");
  // Index 0 is the top row, so starting at 4 keeps the top four rows free of these squares. A
  // square may be drawn twice, which leaves fewer than six.
  for (int odd = 0; odd < 6; ++odd)
    pieces[random.Int(4, std::ssize(pieces))][random.Int(0, 9)] = random.Pick(std::string("#~"));
  LevelData level = LevelOf(pieces, {.moves = moves, .refill = true});
  // The list is optional and must exist before the loop pushes into it through the arrow.
  level.fallDatas.emplace();

  for (int kinds = random.Int(3, 9); kinds > 0; --kinds) {
    const PieceKind& kind = *random.Pick(PieceCatalogue());
    // A colour uses up its turn, so fewer kinds may be placed than were drawn.
    if (kind.family == PieceFamily::kColour) continue;
    auto& records =
        *std::array{&level.blockData, &level.bottomData, &level.topData}[static_cast<int>(kind.layer())];
    for (int count = random.Int(1, 5); count > 0; --count) {
      const int form = random.Int(1, kind.forms + 1);
      // The highest y is level.y - 5: on nine rows the kinds start in rows 0 to 4, and rows 5 to 8
      // are left for the specials.
      records.push_back({random.Int(0, 9), random.Int(0, level.y - 4), kind.id(), form, random.Int(1, 4),
                         random.Int(2, 4), random.Int(1, 4)});
    }
    // Kinds past the second goal are still placed but get no goal. They also miss the line that
    // makes falling kinds drop in, so only goal kinds are added there.
    if (kind.family == PieceFamily::kSpecial || kind.type == BlockType::zero || level.collects.size() == 2)
      continue;
    level.collects.push_back({kind.goal_id(), random.Int(1, 12)});
    if (kind.Falls()) level.fallDatas->push_back({kind.id(), 1});
  }
  // A level needs something to aim for even when no drawn kind qualified.
  if (level.collects.empty()) level.collects.push_back({IdOf(BlockType::red), 40});
  for (int specials = 0; specials < 5; ++specials) {
    // Adding 0 to 3 relies on the four special kinds having consecutive ids from airplane on.
    level.blockData.push_back({random.Int(0, 9), random.Int(level.y - 4, level.y),
                               IdOf(BlockType::airplane) + random.Int(0, 4), 2});
  }
  return level;
}

TEST(ElementLevels, TheBotPlaysMixedBoardsToTheirEnd) {
  for (int seed = 1; seed <= MixedBoards(); ++seed) {
    SCOPED_TRACE(seed);
    Board board(MixedLevel(seed, 15),
                {.hint = true, .arbiter = true, .seed = static_cast<std::uint64_t>(seed)});
    // Losing within 15 moves is fine here; only a reported reason for being stuck fails.
    EXPECT_EQ(LetBotPlay(board).stuck, "") << testing::PrintToString(board.Picture());
  }
}

TEST(ElementLevels, MixedBoardsComeToRestAfterMovesMadeInTheMiddleOfEverything) {
  for (int seed = 1; seed <= MixedBoards(); ++seed) {
    SCOPED_TRACE(seed);
    // With 9999 moves the 500 gestures cannot use them up.
    Board board(MixedLevel(seed, 9999), {.seed = static_cast<std::uint64_t>(seed)});
    Random random(seed);
    for (int gesture = 0; gesture < 500; ++gesture) {
      const Cell& from = *random.Pick(TheBoard().cellMatrix->cells());
      // Gesture 0 and every 25th after it create a piece, 20 in all, while others may still be
      // moving.
      if (gesture % 25 == 0)
        TheBoard().DeveloperCreateBlock(random.Int(1, 6), *random.Pick(TheBoard().cellMatrix->cells()));
      board.Drag(from.coordinate, from.coordinate + random.Pick(step::kNeighbours));
      // Zero steps is a possible draw, and then the next gesture follows with no time between.
      board.Step(random.Int(0, 4));
    }
    // No expectation follows, since coming to rest is itself what is tested.
    board.Settle();
  }
}

}  // namespace
}  // namespace tilva
