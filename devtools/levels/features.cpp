/*
 * Holds the table of features that a level can be about, and plans which of them leads each level.
 * A row counts as known from its first level on, and its traits and shuns are bit masks that keep
 * unsuited rows apart. The plan is built upwards from level 1, because each choice rests on the
 * level before and on when each feature last had its turn. It holds pointers into the constant
 * table, so they stay valid for the whole run.
 */
#include "devtools/levels/features.h"

#include <algorithm>
#include <map>

#include "devtools/levels/trials.h"
#include "engine/time/random.h"

namespace tilva {
namespace {

using enum BlockType;
using enum Feature::Style;
using enum Feature::Trait;

// Shunned by what lies under the pieces: others that lie there, and whatever stays. Grass and mail
// are thus kept apart, since mail is `kPermanent`.
constexpr int kFloors = kFloor | kPermanent;
// One side's shun is enough: mail shuns `kCreature` through this mask, although bird does not shun
// `kPermanent`.
constexpr int kStays = kPermanent | kFloor | kCreature;

// clang-format off
constexpr Feature kFeatures[] = {
    // kind, first level, style, most squares, forms, goal units, traits, shuns
    {airplane, 5, kFill, 4, 1, 0},
    {rocket, 5, kFill, 4, 2, 0},
    {bomb, 5, kFill, 4, 1, 0},
    {colorball, 5, kFill, 2, 1, 0},
    {grass, 6, kFill, 45, 2, 1, kFloor, kFloors},
    {wood, 11, kFill, 36, 4},
    {ambry, 13, kFill, 24, 1, 7},
    {shell, 21, kFalling},
    {bottle, 31, kFalling, 24},
    {paintbox, 41, kFill, 16, 1, 4},
    {redwood, 51, kFill, 12},
    {greenwood, 51, kFill, 12},
    {bluewood, 51, kFill, 12},
    {yellowwood, 51, kFill, 12},
    {purplewood, 51, kFill, 10, 1, 1, kPurple},
    {nianye, 61, kJelly, 18, 1, 1, kFloor, kFloors},
    {flowerbed, 71, kFill, 16, 1, 1, kFloor, kFloors},
    {honey, 81, kFill, 36},
    {safe, 91, kFill, 16},
    {bird, 101, kCreatures, 0, 1, 1, kCreature, kCreature},
    {mail, 111, kFill, 8, 1, 8, kPermanent, kStays},
    {zero, 120, kCoins},
    {owl, 131, kFill, 12, 3},
    {no, 141, kBuildings},
    {oyster, 151, kFalling, 18},
    {redcurtain, 161, kCurtains, 24, 1, 0},
    {greencurtain, 161, kCurtains, 24, 1, 0},
    {bluecurtain, 161, kCurtains, 24, 1, 0},
    {yellowcurtain, 161, kCurtains, 24, 1, 0},
    {pig, 171, kFalling, 14},
    {ice, 181, kLines},
    {hat, 191, kFill, 6, 1, 3, kPermanent | kThrower, kStays | kPurple},
    {cup, 201, kLayers, 24},
    {chain, 211, kFill, 10, 2, 0},
    {soloredpotion, 221, kFill, 8, 1, 4},
    {sologreenpotion, 221, kFill, 8, 1, 4},
    {solobluepotion, 221, kFill, 8, 1, 4},
    {soloyellowpotion, 221, kFill, 8, 1, 4},
    {solopurplepotion, 221, kFill, 8, 1, 4, kPurple},
    {rock, 231, kFalling, 14},
    {flowerpotI, 241, kFill, 8, 1, 1, kFloor, kFloors},
    {drillred, 251, kDrills, 8, 1, 0},
    {drillgreen, 251, kDrills, 8, 1, 0},
    {drillblue, 251, kDrills, 8, 1, 0},
    {drillyellow, 251, kDrills, 8, 1, 0},
    {drillpurple, 251, kDrills, 8, 1, 0, kPurple},
    {dynamitebox, 261, kFill, 8, 1, 8},
    {birdhouse, 271, kFill, 8, 1, 1, kCreature, kCreature},
    {mine, 281, kLayers},
    {mystery, 291, kFill, 6, 1, 0},
    {lamp, 301, kFill, 18, 1, 9},
    {frog, 311, kCreatures, 0, 1, 1, kCreature, kCreature},
    {pipe, 321, kLines, 16},
    {jar, 331, kFill, 8, 1, 7, kPermanent, kStays},
    {bowtie, 341, kFalling, 18},
    {pouch, 351, kFill, 8, 1, 0},
    {pumpkin, 361, kFalling, 24, 1, 1, 0, kThrower},
    {pumpkin_jar, 371, kFill, 6, 1, 3, kPermanent | kThrower, kStays | kPurple},
    {tiles, 381, kFill, 18},
    {lantern, 391, kFalling, 10},
    {bowling, 401, kFill, 16, 1, 5},
    {grow_flowers, 411, kFill, 6, 1, 6, kPermanent | kFloor, kStays},
    {candybox, 421, kFill, 16, 1, 4, kThrower, kPurple},
    {ufo, 431, kFill, 6, 1, 3, kPermanent, kStays},
    {Duck, 441, kFalling, 14},
    {Gophers, 451, kFill, 8, 1, 4},
};
// clang-format on

/// A new feature comes again this soon, while the player remembers it.
constexpr int kPracticeGap = 2;

}  // namespace

std::span<const Feature> Features() { return kFeatures; }

bool IntroducesFeature(int number) {
  // This skips the tests that `PlanLevels` makes, so a level can introduce more kinds than the one
  // that leads it, as 51 does.
  return std::ranges::count(kFeatures, number, &Feature::first_level) > 0;
}

// One random sequence runs from level 1 upwards, so a larger `last` keeps the earlier entries for
// the same seed. Entry 0 stays null, as does each level before the first feature that may lead,
// and callers have to check for that.
std::vector<const Feature*> PlanLevels(int last, std::uint64_t seed) {
  Random random(seed);
  std::vector<const Feature*> plan(last + 1);
  std::map<const Feature*, int> last_turn;
  for (int number = 1; number <= last; ++number) {
    std::vector<const Feature*> known;
    for (const Feature& feature : kFeatures) {
      // Neither coins nor buildings make a hard level.
      const bool is_light = feature.style == kCoins || feature.style == kBuildings;
      // Light features are left out only where the number ends in 5 or 9: coins may lead 126, but
      // not 125.
      const bool leads = !IsSpecialId(IdOf(feature.type)) && !(is_light && PaysExtra(number));
      if (leads && feature.first_level <= number) known.push_back(&feature);
    }
    if (known.empty()) continue;
    // A first level of 61 claims levels 61 and 63. Where rows share a first level, the earliest in
    // the table gets both, and the others wait for an ordinary turn.
    const auto fresh = std::ranges::find_if(known, [number](const Feature* feature) {
      return feature->first_level == number || feature->first_level == number - kPracticeGap;
    });
    if (fresh != known.end()) {
      plan[number] = *fresh;
    } else {
      // The colours of one kind share their first level, and must not follow each other.
      if (known.size() > 1) {
        // If level 53 was about redwood, 54 passes over all five kinds first seen at 51.
        std::erase_if(known, [&](const Feature* feature) {
          return feature->first_level == plan[number - 1]->first_level;
        });
      }
      // A feature that has had no turn reads as 0 and so comes first. Equal ones keep the order of
      // the table.
      std::ranges::stable_sort(known, {}, [&](const Feature* feature) { return last_turn[feature]; });
      // The bound is a third of the list, rounded up, so the draw stays near those that have
      // waited longest: 10 known features give a bound of 4.
      plan[number] = known[random.Int(0, static_cast<int>(known.size() + 2) / 3)];
    }
    last_turn[plan[number]] = number;
  }
  return plan;
}

}  // namespace tilva
