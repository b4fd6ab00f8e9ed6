/*
 * Tables what each HitRule does to an upper layer and the under-layer below it. For each case and
 * rule a fresh board gets two probes, each lying over the same two squares; the case sets their
 * state, and one CellHitter then hits both squares. The counts of the probes become a string of
 * digits that is compared with the table, so the order of kRules and the columns of kCases must
 * agree.
 */
#include "board/specials/cell_hit.h"

#include <gmock/gmock.h>

#include "tests/effects/probe_board.h"

namespace tilva {
namespace {

using enum PieceFamily;

// The position in this list picks the pair of digits in Case::hits. A new rule needs a new pair in
// each case, at the same place.
constexpr const HitRule* kRules[] = {&hit_rule::kBomb,         &hit_rule::kRocket,    &hit_rule::kWave,
                                     &hit_rule::kBallWithBomb, &hit_rule::kPropeller, &hit_rule::kHammer,
                                     &hit_rule::kArrow,        &hit_rule::kCannon};

// Refers to the probes of the current board and is valid only as long as they are.
struct Layers {
  Probe& upper;
  Probe& under;
};

struct Case {
  std::string_view name;
  /// What lies over an under-layer, on each of two squares.
  PieceFamily upper;
  // Puts the probes into the state that the case is about, before any hit. Flags not set here keep
  // the probe's defaults.
  void (*prepare)(Layers);
  /// The hits on that and on the under-layer, for each of `kRules`.
  std::string_view hits;
};

// clang-format off
const Case kCases[] = {
    //                                                                                         bomb  wave  propeller arrow
    //                                                                                            rocket ball  hammer cannon
    {"a cover",                  kCover,       [](Layers) {},                                  "10 10 10 10 20 20 10 10"},
    {"a cover of many hits",     kCover,       [](Layers on) { on.upper.once = false; },       "20 10 10 20 20 20 10 10"},
    {"a leaving cover",          kCover,       [](Layers on) { on.upper.triggered = true; },   "01 01 01 01 02 02 01 01"},
    {"an obstacle",              kObstacle,    [](Layers) {},                                  "10 10 10 10 20 22 10 10"},
    {"an obstacle of many hits", kObstacle,    [](Layers on) { on.upper.once = false; },       "20 20 20 20 20 22 20 20"},
    {"a guarded obstacle",       kObstacle,    [](Layers on) { on.upper.protect = true; },     "01 10 10 10 02 02 01 01"},
    {"a new obstacle",           kObstacle,    [](Layers on) { on.upper.skillProtect = true; },"01 10 10 10 02 02 01 10"},
    {"a busy obstacle",          kObstacle,    [](Layers on) { on.upper.working = 1; },        "10 10 10 10 02 02 10 10"},
    {"a spent obstacle",         kObstacle,    [](Layers on) { on.upper.triggered = true;
                                                               on.under.once = false; },       "02 01 01 02 02 02 01 01"},
    {"a special of many hits",   kSpecial,     [](Layers on) { on.upper.once = false; },       "11 21 21 11 22 22 21 21"},
    {"a busy special",           kSpecial,     [](Layers on) { on.upper.working = 1; },        "11 11 11 11 02 02 11 11"},
    {"a busy faller",            kCollectible, [](Layers on) { on.upper.working = 1; },        "11 11 11 11 22 02 11 11"},
    {"a guarded faller",         kCollectible, [](Layers on) { on.upper.protect = true; },     "01 01 01 01 02 02 01 01"},
    {"a busy under-layer",       kCollectible, [](Layers on) { on.under.working = 1; },        "11 11 11 11 20 20 10 11"},
};
// clang-format on

TEST(CellHit, EachRuleHitsItsOwnLayers) {
  // Two squares tell a layer that is hit once per strike from one hit per square. A plain cover
  // gives "10" for the bomb, one hit though both squares are struck; with once = false it gives
  // "20". A leaving cover gives "01", as the hit goes through to the under-layer.
  for (const Case& test : kCases) {
    std::string hits;
    for (const HitRule* rule : kRules) {
      // Must come before the probes, which are put on the board that is current. A new one for
      // each rule keeps earlier hits and spent flags out of the count.
      const Board empty({".."});
      const Layers layers{PutProbe(test.upper, {{0, 0}, {1, 0}}), PutProbe(kUnderLayer, {{0, 0}, {1, 0}})};
      test.prepare(layers);
      // The same hitter serves both squares: it is what lets a rule treat them as one strike.
      CellHitter hitter(*rule);
      hitter.Hit(empty.cell({0, 0}));
      hitter.Hit(empty.cell({1, 0}));
      // The first digit is the upper layer's count and the second the under-layer's.
      hits += fmt::format("{}{}{}", hits.empty() ? "" : " ", layers.upper.hits, layers.under.hits);
    }
    EXPECT_EQ(hits, test.hits) << test.name;
  }
}

TEST(CellHit, ARemovedColourDoesNotHitItsUnderLayerASecondTime) {
  Board board({"R"});
  const Probe& under = PutProbe(kUnderLayer, {{0, 0}});
  // The rocket removes the red piece and also reaches what lies under it. A count of 2 would mean
  // that the removal and the rule had each passed on a hit.
  CellHitter(hit_rule::kRocket).Hit(board.cell({0, 0}));
  EXPECT_EQ(board.At({0, 0}), std::nullopt);
  EXPECT_EQ(under.hits, 1);
}

}  // namespace
}  // namespace tilva
