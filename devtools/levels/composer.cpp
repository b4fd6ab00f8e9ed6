/*
 * Builds one level from a brief and a layout, or gives none when the pieces do not work out. The
 * main feature is placed first, companions fill zones that are left, and then come colours, the
 * emptying of walled-off rows, sorting and a last check. All steps work on one level and share the
 * record of taken squares, free zones and placed features, so their order matters. Choices are
 * drawn from the caller's Random, so one more or one fewer draw changes everything chosen after
 * it.
 */
#include "devtools/levels/composer.h"

#include <algorithm>

#include "board/grid/cell_matrix.h"
#include "engine/time/random.h"
#include "level/level_check.h"
#include "level/piece_catalogue.h"
#include "level/placement.h"

namespace tilva {
namespace {

using Style = Feature::Style;

// The weight of each ordinary colour, and the measure for other drops: coins and eggs get half of
// it, 5, and extra falling kinds a third, rounded down to 3.
constexpr int kColourWeight = 10;
/// With fewer free squares, four colours or five too often leave no move.
constexpr int kLeastFreeSquares = 26;
// Holds both ways: a purple feature needs this many free squares to be accepted, and other levels
// need them before purple may be drawn.
constexpr int kLeastFreeSquaresForPurple = 44;
constexpr int kMostRowsUnderBuildings = 7;
constexpr int kWidestBuilding = 3;

/// The `form` of something that points along `step`.
int FormOf(Vec2i step) { return step.x > 0 ? 1 : step.x < 0 ? 2 : step.y > 0 ? 3 : 4; }

// Good for one level: Compose() changes the members as it goes and never resets them.
class Composer {
 public:
  // Copies the board and the zones, so the layout can serve again. The shuffle decides which zone
  // a feature tries first.
  Composer(const Brief& brief, const Layout& layout, Random& random)
      : brief_(brief), random_(random), level_(layout.board), zones_(layout.zones) {
    // Sized like the board here, because AddSupply() writes into it by square.
    level_.cellFixedCounts.emplace(level_.x, level_.y);
    random_.Shuffle(zones_);
  }

  std::optional<LevelData> Compose() {
    // Goes first, while all zones are free; if even then it fits nowhere, there is no level.
    if (!Place(*brief_.main)) return std::nullopt;
    // The level that introduces a feature shows it without companions.
    const bool introduces = brief_.main->first_level == brief_.number;
    if (!introduces) AddCompanions();
    // Counted before EmptyWalledOffRows(), which would otherwise take squares that fill with
    // pieces later on.
    if (FreeSquares() < (HasTrait(Feature::kPurple) ? kLeastFreeSquaresForPurple : kLeastFreeSquares))
      return std::nullopt;
    ChooseColours();
    EmptyWalledOffRows();
    for (auto* layer : {&level_.blockData, &level_.topData, &level_.bottomData}) {
      std::ranges::sort(*layer, {}, [](const BlockDtat& record) { return std::pair(record.y, record.x); });
    }
    // Merged goals need the kind that they are shown as to come first.
    std::ranges::sort(level_.collects, {}, &CollectData::id);
    return SaveDetection(level_).empty() ? std::optional(level_) : std::nullopt;
  }

 private:
  // `traits` may combine several flags; one match on one placed feature is enough.
  bool HasTrait(int traits) const {
    return std::ranges::any_of(placed_, [traits](const Feature* each) { return each->traits & traits; });
  }
  // Such a level gets no goals from its companions or colours; SetGoal() and ChooseColours() both
  // ask here.
  bool HasOwnEnding() const {
    return brief_.main->style == Style::kCoins || brief_.main->style == Style::kBuildings;
  }

  bool Suits(const Feature& feature) const {
    if (feature.first_level > brief_.number || feature.style == Style::kCoins ||
        feature.style == Style::kBuildings)
      return false;
    // Where there are no goals, only plain obstacles make sense.
    if (HasOwnEnding() && (feature.traits != 0 || feature.style == Style::kFalling)) return false;
    // Shunning counts in both directions, so it is enough for one of the two to name the other's
    // trait. Repeats are found by address, so the brief's main feature has to point into the table
    // that Features() gives.
    return std::ranges::none_of(placed_, [&](const Feature* other) {
      return other == &feature || (other->shuns & feature.traits) || (feature.shuns & other->traits);
    });
  }

  void AddCompanions() {
    constexpr int kTries = 30;
    // The main feature counts too: effort 0 wants 2 in all, so one companion, and effort 6 wants
    // 4.
    const std::size_t wanted = 2 + brief_.effort / 3;
    std::vector<const Feature*> known;
    for (const Feature& feature : Features()) known.push_back(&feature);
    // The tries are limited because a feature can suit the level and still find no zone, and it
    // then stays in the draw.
    for (int tries = 0; tries < kTries && placed_.size() < wanted; ++tries) {
      // Sifted again on each try, as every feature placed may shun others and must not be drawn
      // twice.
      std::erase_if(known, [this](const Feature* feature) { return !Suits(*feature); });
      if (!known.empty()) Place(*random_.Pick(known));
    }
  }

  // Only what really got onto the board is remembered, since traits and shunning are judged by
  // this list.
  bool Place(const Feature& feature) {
    if (!PlaceOnBoard(feature)) return false;
    placed_.push_back(&feature);
    return true;
  }

  bool PlaceOnBoard(const Feature& feature) {
    if (feature.style == Style::kCreatures) return PlaceCreatures(feature);
    if (feature.style == Style::kBuildings) return PlaceBuildings();
    // Replacing the goals loses nothing: Suits() turns coins away as companions, so they come only
    // as the main feature, before any goal is set.
    if (feature.style == Style::kCoins) {
      level_.coinProbability = kColourWeight / 2;
      level_.collects = {{IdOf(BlockType::zero), 0}};
      return true;
    }
    for (auto zone = zones_.begin(); zone != zones_.end(); ++zone) {
      const std::vector<BlockDtat> records =
          zone->size() <= feature.most_squares ? RecordsFor(feature, *zone) : std::vector<BlockDtat>{};
      // Creatures are put down without using up a zone, so a zone in the list may still have
      // squares taken.
      if (records.empty() ||
          std::ranges::any_of(zone->squares(), [this](Vec2i at) { return taken_.Has(at); }))
        continue;
      for (const BlockDtat& record : records) Put(record);
      SetGoal(feature, static_cast<int>(records.size()));
      // The zone goes even if its pieces lie in the bottom layer and leave the squares free.
      // Erasing ends the use of the iterator, hence the return.
      zones_.erase(zone);
      return true;
    }
    return false;
  }

  void Put(const BlockDtat& record) {
    const LayerType layer = FindKind(record.id)->layer();
    (layer == LayerType::Normal ? level_.blockData
     : layer == LayerType::Top  ? level_.topData
                                : level_.bottomData)
        .push_back(record);
    // Pieces of the bottom layer leave their squares free for others, and FreeSquares() goes on
    // counting them.
    if (layer == LayerType::Bottom) return;
    for (const Vec2i& square : FootprintOf(record)) taken_.Add(square);
  }

  /// None when the feature cannot take the shape of the zone.
  std::vector<BlockDtat> RecordsFor(const Feature& feature, const Zone& zone) {
    const int id = IdOf(feature.type);
    if (feature.style == Style::kLines || feature.style == Style::kDrills) return Lines(feature, zone);
    std::vector<BlockDtat> records;
    if (feature.style == Style::kCurtains || feature.style == Style::kLayers) {
      int layer = 0;
      for (const Zone& patch : zone.Patches()) {
        ++layer;
        if (feature.style == Style::kLayers) {
          // One patch that does not fit refuses the whole zone, so a feature is never placed in
          // part.
          if (patch.size() < 2) return {};
          for (const Vec2i& at : patch.squares())
            records.push_back({.x = at.x, .y = at.y, .id = id, .l = layer});
          continue;
        }
        const Vec2i corner = patch.squares().front();
        Vec2i size{1, 1};
        for (const Vec2i& at : patch.squares()) size = glm::max(size, at - corner + 1);
        // Only a full rectangle of at least 2 by 2 is a single tile of its own extent; any other
        // shape is refused.
        if (size.x < 2 || size.y < 2 || patch.Tiling(size).size() != 1) return {};
        // Anchored at the top row: a patch 2 high from row 4 gives y 5. The last value rises with
        // each patch: at effort 4 the first gets 20 and the second 40.
        records.push_back(
            {corner.x, corner.y + size.y - 1, id, 0, size.x, size.y, 5 * (2 + brief_.effort / 2) * layer});
      }
      return records;
    }
    for (const Vec2i& at : zone.Tiling(FindKind(id)->size)) {
      const Vec2i below = at + step::kDown;
      // A permanent piece needs a playable square above it and none below.
      if ((feature.traits & Feature::kPermanent) &&
          (IsPlayable(level_, below) || !IsPlayable(level_, at + step::kUp)))
        return {};
      // What lies deeper in a zone is tougher.
      const int form = 1 + brief_.effort / 3 + (zone.Has(at + step::kUp) && brief_.effort > 0);
      // At effort 5 a piece with more of the zone above it gets form 3 and one on top gets 2,
      // capped at the forms that the feature has. Falling kinds take a fixed form whatever the
      // effort.
      records.push_back(
          {at.x, at.y, id, FindKind(id)->Falls() ? feature.forms - 1 : std::min(form, feature.forms)});
    }
    return records;
  }

  // Tries to cut the zone into horizontal runs, then into vertical ones, and takes the first way
  // in which every run fits: exactly 2 squares for drills, 3 or more for lines.
  std::vector<BlockDtat> Lines(const Feature& feature, const Zone& zone) const {
    const bool drills = feature.style == Style::kDrills;
    for (const Vec2i& way : {step::kRight, step::kUp}) {
      const std::vector<std::vector<Vec2i>> runs = zone.Runs(way);
      const auto fits = [drills](const auto& run) { return drills ? run.size() == 2 : run.size() >= 3; };
      if (!std::ranges::all_of(runs, fits)) continue;
      std::vector<BlockDtat> records;
      for (const std::vector<Vec2i>& run : runs) {
        // Each points away from the nearer side.
        const bool turned = way == step::kRight && run.front().x + run.back().x >= level_.x;
        // On a board 9 wide, a run over x 5 to 7 sums to 12, so it starts at 7 and points left;
        // one over 0 to 2 starts at 0 and points right.
        const Vec2i tail = turned ? run.back() : run.front();
        // A line's length leaves out its tail square. For drills the halving comes first and
        // rounds down: effort 5 gives 10 + 2 * 3 = 16.
        const int length = drills ? 10 + brief_.effort / 2 * 3 : static_cast<int>(run.size()) - 1;
        records.push_back({.x = tail.x,
                           .y = tail.y,
                           .id = IdOf(feature.type),
                           .form = FormOf(turned ? -way : way),
                           .l = length});
      }
      return records;
    }
    return {};
  }

  void SetGoal(const Feature& feature, int pieces) {
    if (feature.goal_units == 0 || HasOwnEnding()) return;
    const int id = IdOf(feature.type);
    CollectData goal{id, pieces * feature.goal_units};
    // Jelly counts the squares still without it: 60 playable squares with 6 pieces make a goal of
    // 54.
    if (feature.style == Style::kJelly) goal.count = PlayableSquares() - pieces;
    // What the extra supply brings is added to the goal. At effort 0 or 1 nothing is drawn from
    // Random.
    if (feature.style == Style::kFalling && brief_.effort > 1 && random_.Chance(.6f))
      goal.count += AddSupply(id);
    // Replaces the goal made above, as a permanent piece is not itself collected. With 4 pieces
    // and effort 3 the units are multiplied by 2 + 1 + 1 = 4.
    if (feature.traits & Feature::kPermanent)
      goal = {FindKind(id)->goal_id(), feature.goal_units * (pieces / 2 + 1 + brief_.effort / 2)};
    level_.collects.push_back(goal);
  }

  /// Two columns that mirror each other, with their topmost squares; or the middle one alone.
  std::vector<Vec2i> MirroredTops(int column) const {
    std::vector<Vec2i> tops;
    for (const int x : {column, level_.x - 1 - column}) {
      Vec2i top{x, level_.y - 1};
      while (top.y >= 0 && !IsPlayable(level_, top)) --top.y;
      // On a board 9 wide, column 4 mirrors onto itself and is taken once. A column without a
      // playable square gives nothing.
      if (top.y >= 0 && std::ranges::count(tops, top) == 0) tops.push_back(top);
    }
    return tops;
  }

  /// Has more of a falling kind drop, by weight, from fixed generators or from lists; tells how many.
  int AddSupply(int id) {
    const int each = 2 + brief_.effort;
    const int way = random_.Int(0, 3);
    if (way == 0 && id == BlockType::shell) {
      level_.eggProbability = kColourWeight / 2;
    } else if (way == 0) {
      if (!level_.fallDatas) level_.fallDatas.emplace();
      level_.fallDatas->push_back({id, kColourWeight / 3});
    }
    // A drop by weight has no fixed number, so twice the share of one column is assumed: 10 at
    // effort 3.
    if (way == 0) return 2 * each;

    int supplied = 0;
    for (const Vec2i& top : MirroredTops(random_.Int(0, level_.x / 2))) {
      CellData& square = level_.cellDatas.at(top.x, top.y);
      // A square that already has a source keeps it and adds nothing to the count, so the result
      // may be 0.
      if (square.generatorData.fixedGenerate || square.generateListData) continue;
      supplied += each;
      if (way == 1) {
        square.generateListData = {.list = {id, 1, 2, id, 3, 4}, .loop = true};
        continue;
      }
      square.generatorData = {.id = id, .fixedGenerate = true, .fixedTargetCount = true};
      // The generator's fixed number is kept here, at the same square; the two must be set
      // together.
      level_.cellFixedCounts->at(top.x, top.y) = each;
    }
    return supplied;
  }

  bool PlaceCreatures(const Feature& feature) {
    // A frog climbs, so it starts lower.
    const int drop = feature.type == BlockType::frog ? 2 : 0;
    int count = 0;
    // Every second column is tried, so creatures do not crowd. The count is tested per column, and
    // a column may add two: effort 2 can end with 4.
    for (int column = random_.Int(0, 3); column <= level_.x / 2 && count <= brief_.effort; column += 2) {
      for (const Vec2i& top : MirroredTops(column)) {
        const Vec2i at = top - Vec2i{0, drop};
        // The square below must be playable as well, so a creature never starts at the foot of its
        // column.
        if (taken_.Has(at) || !IsPlayable(level_, at) || !IsPlayable(level_, at + step::kDown)) continue;
        Put({at.x, at.y, IdOf(feature.type)});
        ++count;
      }
    }
    if (count > 0) level_.collects.push_back({IdOf(feature.type), count});
    return count > 0;
  }

  bool PlaceBuildings() {
    if (level_.y > kMostRowsUnderBuildings) return false;
    level_.buildLevel = true;
    level_.builds.emplace();
    // A building's id is its width less one. They stand in pairs, from the sides inwards.
    for (int x = 0; 2 * x < level_.x;) {
      // On a board 9 wide, a first width of 2 puts buildings at 0 and 7, leaving 5; another 2 puts
      // them at 2 and 5, and the last column gets one of width 1. Capping the width at half the
      // room keeps a pair from overlapping.
      const int room = level_.x - 2 * x;
      const int width =
          room <= kWidestBuilding ? room : random_.Int(1, std::min(kWidestBuilding, room / 2) + 1);
      level_.builds->push_back({.id = width - 1, .x = x});
      if (width < room) level_.builds->push_back({.id = width - 1, .x = level_.x - x - width});
      x += width;
    }
    return true;
  }

  int PlayableSquares() const {
    int count = 0;
    for (int index = 0; index < level_.x * level_.y; ++index)
      count += IsPlayable(level_, {index % level_.x, index / level_.x});
    return count;
  }
  int FreeSquares() const { return PlayableSquares() - taken_.size(); }

  void ChooseColours() {
    level_.redProbability = level_.greenProbability = level_.blueProbability = level_.yellowProbability =
        kColourWeight;
    // A thrower keeps purple from being drawn by chance, but a feature that needs purple still
    // gets it.
    const bool may_have_purple = !HasTrait(Feature::kThrower) && FreeSquares() >= kLeastFreeSquaresForPurple;
    if (HasTrait(Feature::kPurple) || (may_have_purple && random_.Int(0, kMostEffort) < brief_.effort)) {
      level_.purpleProbability = kColourWeight;
    }
    // A colour goal comes in when there is no other goal, or from effort 4 on beside at most two
    // others.
    if (HasOwnEnding() || (!level_.collects.empty() && (brief_.effort < 4 || level_.collects.size() > 2)))
      return;
    // At effort 4 this asks for 40 with purple in play and for 100 without.
    const int count = level_.purpleProbability > 0 ? 20 + 5 * brief_.effort : 40 + 15 * brief_.effort;
    level_.collects.push_back({random_.Int(IdOf(BlockType::red), IdOf(BlockType::purple)), count});
  }

  /// What lies under an unbroken wall of obstacles starts empty, and floods when the wall is breached.
  void EmptyWalledOffRows() {
    // A piece that falls, or any cover, leaves the board as it is.
    if (std::ranges::any_of(level_.blockData,
                            [](const BlockDtat& record) { return FindKind(record.id)->Falls(); }))
      return;
    if (!level_.topData.empty()) return;
    const auto is_wall = [this](int y) {
      for (int x = 0; x < level_.x; ++x) {
        if (!taken_.Has({x, y}) && level_.cellDatas.at(x, y).type != CellData::kHole) return false;
      }
      return true;
    };
    // Searches from the middle row downwards. Row 0 has nothing beneath it, so ending there means
    // no wall, and the loop below does nothing.
    int wall = level_.y / 2;
    while (wall > 0 && !is_wall(wall)) --wall;
    for (int index = 0; index < wall * level_.x; ++index) {
      const Vec2i at{index % level_.x, index / level_.x};
      // Holes and squares that already hold something are left alone.
      if (level_.cellDatas.at(at.x, at.y).type == CellData::kNormal && !taken_.Has(at))
        Put({at.x, at.y, IdOf(BlockType::no)});
    }
  }

  // Held by reference, so the brief and the Random must outlive the composer.
  const Brief& brief_;
  Random& random_;
  LevelData level_;
  /// The zones that are still free.
  std::vector<Zone> zones_;
  /// The squares that hold a piece or a cover.
  Zone taken_;
  std::vector<const Feature*> placed_;
};

}  // namespace

// An attempt that gives nothing has still drawn from `random`, so a further call with the same
// brief and layout takes other choices.
std::optional<LevelData> Compose(const Brief& brief, const Layout& layout, Random& random) {
  return Composer(brief, layout, random).Compose();
}

}  // namespace tilva
