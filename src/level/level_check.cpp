#include "level/level_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "board/goals/collection_node.h"
#include "board/records/level_data.h"
#include "engine/core/log.h"
#include "level/goal_supply.h"
#include "level/piece_catalogue.h"

namespace tilva {
namespace {

using enum BlockType;

constexpr int kHeaviestWeight = 10;
constexpr char kCountsDiffer[] = "方块与收集数量不匹配";
constexpr char kOddCount[] = "非法数据，收集物数量异常 ID ";

struct Weight {
  int LevelData::*field;
  std::string_view word;
  /// The kinds that cannot be cleared without this colour.
  std::initializer_list<BlockType> needed_by;
};

/// The five colours in the order of their ids, then the egg and the coin.
const Weight kWeights[] = {
    {&LevelData::redProbability, "红色", {redwood, soloredpotion, paintbox, dynamitebox, lamp}},
    {&LevelData::greenProbability, "绿色", {greenwood, sologreenpotion, paintbox, dynamitebox, lamp}},
    {&LevelData::blueProbability, "蓝色", {bluewood, solobluepotion, paintbox, dynamitebox, lamp}},
    {&LevelData::yellowProbability, "黄色", {yellowwood, soloyellowpotion, paintbox, dynamitebox, lamp}},
    {&LevelData::purpleProbability, "紫色", {purplewood, solopurplepotion}},
    {&LevelData::eggProbability, "蛋", {}},
    {&LevelData::coinProbability, "金币", {}},
};

bool IsOneOf(int id, std::initializer_list<BlockType> kinds) {
  return std::ranges::count(kinds, TypeOf(id)) > 0;
}

bool IsNeverAGoal(int id) {
  return IsSpecialId(id) ||
         IsOneOf(id, {redcurtain, greencurtain, bluecurtain, yellowcurtain, hat, drillred, drillgreen,
                      drillblue, drillyellow, drillpurple, chain, pouch, pumpkin_jar, grow_flowers});
}

class LevelCheck {
 public:
  explicit LevelCheck(const LevelData& level)
      : level_(level),
        tally_(TallyPieces(level, {.under = {nianye, grass, purplegrass}, .covers = {honey, tiles}})) {}

  std::string CheckWeights() const {
    for (const Weight& weight : kWeights) {
      if (level_.*weight.field > kHeaviestWeight)
        return fmt::format("无法保存，{}概率太高收集物品类型不合法！", weight.word);
    }
    const auto drops = [this](const Weight& weight) { return level_.*weight.field > 0; };
    return std::ranges::count_if(kWeights, drops) < 2 ? "无法保存，一种颜色无法保存" : "";
  }

  void WarnOfMissingColours(const std::function<void(const std::string&)>& warn) const {
    for (const auto& [id, amount] : tally_.placed) {
      for (const Weight& weight : kWeights) {
        if (level_.*weight.field > 0 || !IsOneOf(id, weight.needed_by)) continue;
        warn(
            fmt::format("请注意，当前有<color =\"#FF0000\"><size=70> {} "
                        "</size></color>才能消除的元素，会导致该关卡可能无法完成！",
                        weight.word));
      }
    }
  }

  std::string CheckGoals(bool building_map) const {
    int count = std::ssize(level_.collects);
    bool potion_met = false;
    bool wood_met = false;
    for (const CollectData& goal : level_.collects) {
      if (IsNeverAGoal(goal.id)) return "无法保存，收集物品类型不合法！";
      const PieceKind* kind = FindKind(goal.id);
      if (kind == nullptr) return "方块与blocks数据异常";
      count += SlotsBesideItsOwn(goal.id, potion_met, wood_met);
      if (std::string refusal = kind->Falls() ? CheckMovingGoal(goal) : CheckPlacedGoal(goal);
          !refusal.empty()) {
        return refusal;
      }
    }
    const auto is_floor = [](const auto& entry) {
      return IsOneOf(entry.first, {flowerpotI, purplegrass, grass, flowerbed, grow_flowers});
    };
    if (tally_.IsPlaced(nianye) &&
        (std::ranges::any_of(tally_.placed, is_floor) || std::ranges::any_of(tally_.moving, is_floor))) {
      return "非法数据,有果冻时不可有其它底层方块";
    }
    // With the building map shown, the buildings may be the whole of the level's goal.
    const bool fits = count <= CollectionNode::kMaxGoals && (count > 0 || building_map);
    return fits ? "" : "非法数据，收集物超出范围";
  }

 private:
  bool HasGoal(BlockType type) const {
    return std::ranges::count(level_.collects, IdOf(type), &CollectData::id) > 0;
  }

  /// The goal panel's slots that a goal adds beyond one of its own: a flower pot, a flower bed or a bird
  /// house brings the goal that it feeds; the potions share the paint box's slot, and the coloured woods one.
  int SlotsBesideItsOwn(int id, bool& potion_met, bool& wood_met) const {
    if (id == flowerpotI) return HasGoal(purplegrass) ? 0 : 1;
    if (id == flowerbed) return HasGoal(grass) ? 0 : 1;
    if (id == birdhouse) return HasGoal(bird) ? 0 : 1;
    if (IsOneOf(id, {soloredpotion, sologreenpotion, solobluepotion, soloyellowpotion, solopurplepotion})) {
      const bool shared = HasGoal(paintbox) || potion_met;
      potion_met = true;
      return shared ? -1 : 0;
    }
    if (IsOneOf(id, {redwood, greenwood, bluewood, yellowwood, purplewood})) {
      return std::exchange(wood_met, true) ? -1 : 0;
    }
    return 0;
  }

  std::string CheckPlacedGoal(const CollectData& goal) const {
    if (goal.id == grass && tally_.IsPlaced(grow_flowers) && goal.count % 2 == 0) return "";
    if (const int* placed = tally_.Placed(goal.id)) {
      if (IsOneOf(goal.id, {mail, jar, nianye})) return "";
      if (IsOneOf(goal.id, {candybox, ufo}) ? goal.count > 0 : goal.count == *placed) return "";
    }
    LogDebug("{}", kCountsDiffer);
    return kCountsDiffer;
  }

  std::string CheckMovingGoal(const CollectData& goal) const {
    const int id = goal.id;
    if (id == zero) return level_.collects.size() == 1 ? "" : "非法数据，金币只能是唯一收集物！";

    if (IsColourId(id)) {
      const bool drops = ColourDrops(level_, id);
      const std::string_view word = kWeights[id - IdOf(red)].word;
      if (id == purple && tally_.IsPlaced(hat)) return drops ? "非法数据，有帽子时不可掉落紫色" : "";
      return drops ? "" : fmt::format("非法数据，有{0}收集目标但{0}方块永远不会被生成！", word);
    }

    if (id == pumpkin) {
      // The purple weight counts for pumpkins: with a jar, which makes them, neither it nor a generator may
      // bring them; without one, either brings them. So do a generator's list, a drop weight and pumpkins on
      // the board enough for the goal: refusing those would refuse levels that can be won, saying wrongly
      // that their pumpkins never come.
      const bool drops = IsGenerated(level_, id) || level_.purpleProbability > 0;
      if (tally_.IsPlaced(pumpkin_jar)) return drops ? "非法数据，有南瓜时时不可掉落南瓜" : "";
      const bool comes = drops || IsSupplied(level_, id) || goal.count == tally_.Moving(id);
      return comes ? "" : "非法数据，有南瓜收集目标但南瓜方块永远不会被生成！";
    }
    if (IsSupplied(level_, id) || goal.count == tally_.Moving(id)) return "";
    return id == shell ? fmt::format("{}{}", kOddCount, id) : kOddCount;
  }

  const LevelData& level_;
  const PieceTally tally_;
};

}  // namespace

std::string SaveDetection(const LevelData& level, bool building_map,
                          const std::function<void(const std::string&)>& warn) {
  const LevelCheck check(level);
  if (std::string refusal = check.CheckWeights(); !refusal.empty()) return refusal;
  if (warn) check.WarnOfMissingColours(warn);
  return check.CheckGoals(building_map);
}

std::string SaveDetection(const LevelData& level, const std::function<void(const std::string&)>& warn) {
  return SaveDetection(level, level.buildLevel, warn);
}

}  // namespace tilva
