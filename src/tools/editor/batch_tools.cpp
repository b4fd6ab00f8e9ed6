// The batch jobs over the saved level files: the goal-count repair, the weight clamp and the safety scan.

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/developer.h"
#include "board/records/level_file.h"
#include "engine/core/log.h"
#include "engine/draw/label.h"
#include "engine/time/game_time.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "level/piece_catalogue.h"
#include "tools/editor/collect_target.h"
#include "tools/editor/editor_log.h"
#include "tools/editor/game_editor.h"
#include "tools/editor/level_folder.h"

namespace tilva {
namespace {

/// The repair walks no further.
constexpr int kLastRepairedLevel = 1900;
constexpr float kRepairInterval = 2;
constexpr int kHeaviestWeight = 10;
constexpr int kMostGoalSlots = 4;

/// Pairs of kind and amount, in the order in which the kinds first come.
using Tally = std::vector<std::pair<int, int>>;

void Add(Tally& tally, int id, int amount) {
  const auto found = std::ranges::find(tally, id, &std::pair<int, int>::first);
  if (found != tally.end()) {
    found->second += amount;
  } else {
    tally.emplace_back(id, amount);
  }
}

const int* Find(const Tally& tally, int id) {
  const auto found = std::ranges::find(tally, id, &std::pair<int, int>::first);
  return found != tally.end() ? &found->second : nullptr;
}

bool IsPlaced(const PieceKind& kind) {
  return kind.family == PieceFamily::kObstacle || kind.family == PieceFamily::kCover ||
         kind.family == PieceFamily::kUnderLayer;
}

bool CountsOnce(BlockType type) {
  using enum BlockType;
  return type == wood || (type >= redwood && type <= purplewood) || type == owl || type == ice ||
         type == pipe;
}

bool IsGrass(BlockType type) { return type == BlockType::grass || type == BlockType::purplegrass; }

constexpr std::string_view kBadData = "有非法数据";
constexpr std::string_view kScriptedGenerator = "有配置生成的格子";
constexpr std::string_view kPassOverHole = "非法数据，传递格子下为禁用格子";

/// The rule of the scan that a saved file breaks, as the scan logs it, or nothing; `generate_only` applies
/// the one rule of the generate toggle, `masks` the rule of pass-through squares over holes.
std::string_view BrokenRule(const LevelData& level, bool generate_only, bool masks,
                            const GameEditor& editor) {
  const auto& cells = level.cellDatas.items;
  if (generate_only) {
    const bool scripted = std::ranges::any_of(cells, [](const CellData& cell) {
      return cell.type == CellData::kGenerator && (cell.generateListData || cell.generatorData.fixedGenerate);
    });
    return scripted ? kScriptedGenerator : "";
  }
  Tally placed;
  Tally moving;
  if (!level.blockData.empty()) {
    if (masks) {
      for (int x = 0; x < level.cellDatas.columns; ++x) {
        for (int y = 1; y < level.cellDatas.rows; ++y) {
          if (level.cellDatas.at(x, y).type == CellData::kPassThrough &&
              level.cellDatas.at(x, y - 1).type == CellData::kHole)
            return kPassOverHole;
        }
      }
    }
    for (const BlockDtat& record : level.blockData) {
      const PieceKind* kind = FindKind(record.id);
      if (!kind) continue;
      if (kind->family == PieceFamily::kObstacle) {
        Add(placed, record.id, CountsOnce(kind->type) || !kind->multiple_collection ? 1 : kind->hit_points);
      } else {
        Add(moving, record.id, 1);
      }
    }
  }
  for (const BlockDtat& record : level.bottomData) {
    if (const PieceKind* kind = FindKind(record.id); kind && IsGrass(kind->type)) Add(placed, record.id, 1);
  }
  for (const BlockDtat& record : level.topData) {
    if (const PieceKind* kind = FindKind(record.id); kind && kind->type == BlockType::honey)
      Add(placed, record.id, 1);
  }
  const auto goal_of = [&](int id) { return std::ranges::find(level.collects, id, &CollectData::id); };
  for (const auto& [id, amount] : placed) {
    if (!IsGrass(static_cast<BlockType>(id))) continue;
    const auto goal = goal_of(id);
    if (goal == level.collects.end() || goal->count != amount) return kBadData;
  }
  const auto fixed = [&](int id) {
    return std::ranges::any_of(cells, [id](const CellData& cell) {
      return cell.generatorData.fixedGenerate && cell.generatorData.id == id;
    });
  };
  const auto listed = [&](int id) {
    return std::ranges::any_of(cells, [id](const CellData& cell) {
      return cell.generateListData && std::ranges::count(cell.generateListData->list, id) > 0;
    });
  };
  const auto dropped = [&](int id) {
    return level.fallDatas && std::ranges::count(*level.fallDatas, id, &FallData::id) > 0;
  };
  const auto moving_is = [&](int id, int count) {
    const int* amount = Find(moving, id);
    return (amount ? *amount : 0) == count;
  };
  const int colour_weights[] = {0, level.redProbability, level.greenProbability, level.blueProbability,
                                level.yellowProbability};
  for (const CollectData& goal : level.collects) {
    const PieceKind* kind = FindKind(goal.id);
    if (!kind) return kBadData;
    if (IsPlaced(*kind)) {
      const int* amount = Find(placed, goal.id);
      if (!amount) return kBadData;
      const bool box = kind->type == BlockType::mail || kind->type == BlockType::jar;
      if (box ? *amount < 1 : *amount != goal.count) return kBadData;
      continue;
    }
    bool passes = false;
    if (goal.id == 0) {
      passes = level.collects.size() == 1;
    } else if (goal.id >= 1 && goal.id <= 4) {
      passes = colour_weights[goal.id] > 0 || fixed(goal.id);
    } else if (goal.id == 5) {
      passes = Find(placed, IdOf(BlockType::hat)) ? level.purpleProbability < 1 && !fixed(5)
                                                  : level.purpleProbability > 0 || fixed(5);
    } else if (goal.id == IdOf(BlockType::shell)) {
      passes =
          fixed(goal.id) || level.eggProbability > 0 || listed(goal.id) || moving_is(goal.id, goal.count);
    } else {
      passes = fixed(goal.id) || listed(goal.id) || dropped(goal.id) || moving_is(goal.id, goal.count);
    }
    if (!passes) return kBadData;
  }
  const auto has_goal = [&](int id) { return goal_of(id) != level.collects.end(); };
  int slots = std::ssize(level.collects);
  if (has_goal(IdOf(BlockType::flowerpotI)) && !has_goal(IdOf(BlockType::purplegrass))) ++slots;
  if (has_goal(IdOf(BlockType::flowerbed)) && !has_goal(IdOf(BlockType::grass))) ++slots;
  const auto merged = [&](const std::vector<int>& ids) {
    const auto present = std::ranges::count_if(ids, has_goal);
    return present > 1 ? present - 1 : 0;
  };
  std::vector<int> paints = editor.isPotion;
  paints.push_back(IdOf(BlockType::paintbox));
  slots -= static_cast<int>(merged(paints) + merged(editor.isColorWood));
  return slots > kMostGoalSlots ? kBadData : "";
}

}  // namespace

void GameEditor::RepairStep() {
  if (play) {
    LogInfo("修复收集数时强制停止游戏");
    Stop();
    return;
  }
  fixtime -= DeltaTime();
  if (fixtime > 0) return;
  fixLevelText->SetText(setLevel->text());
  ApplyLevel();
  // A number whose load gave no record keeps the previous board: saving it would copy that board.
  if (loadData && board.leveldata == loadData) {
    editor_CollectTarget->AllAuto();
    SaveClick();
  }
  int next = NumberIn(setLevel) + 1;
  if (next > kLastRepairedLevel) {
    next = kLastRepairedLevel;
    fixCollectNumbering = false;
    LogInfo("一完成所有关卡收集数修复");
  }
  Show(setLevel, next);
  // What the frame ran past the step counts toward the next.
  fixtime += kRepairInterval;
}

void GameEditor::ClampStep() {
  tooneLevel = NumberIn(d_level_text);
  std::optional<LevelData> level;
  try {
    level = level_folder::Read(tooneLevel);
  } catch (const std::exception& error) {
    LogInfo("level {} is no level record: {}", tooneLevel, error.what());
  }
  if (!level) {
    toone = false;
    Editor_Logs::Log(fmt::format("权重修正结束：第 {} 关没有关卡文件", tooneLevel), Editor_Logs::successful);
    return;
  }
  const std::pair<int*, const char*> weights[] = {
      {&level->redProbability, "红"},    {&level->greenProbability, "绿"},  {&level->blueProbability, "蓝"},
      {&level->yellowProbability, "黄"}, {&level->purpleProbability, "紫"}, {&level->eggProbability, "蛋"},
      {&level->coinProbability, "金币"}};
  std::vector<std::string> changes;
  for (const auto& [weight, name] : weights) {
    if (*weight <= kHeaviestWeight) continue;
    changes.push_back(fmt::format("{} {}→1", name, *weight));
    *weight = 1;
  }
  const bool changed = !changes.empty();
  if (changed) {
    try {
      level_folder::Write(tooneLevel, *level);
    } catch (const std::exception& error) {
      Editor_Logs::Log(fmt::format("保存失败: {}", error.what()), Editor_Logs::failure);
      toone = false;
      return;
    }
    Editor_Logs::Log(fmt::format("第 {} 关权重修正：{}", tooneLevel, fmt::join(changes, "，")),
                     Editor_Logs::orange);
  }
  Show(d_level_text, tooneLevel + 1);
}

void GameEditor::SafetyDetection() {
  if (!d_play) return;
  d_timer += DeltaTime();
  if (d_timer <= d_time) return;
  // What the frame ran past the step counts toward the next, up to one interval: a long frame brings no
  // burst.
  d_timer = std::min(d_timer - d_time, d_time);
  std::optional<LevelData> level;
  bool unreadable = false;
  try {
    level = level_folder::Read(d_level);
  } catch (const std::exception&) {
    unreadable = true;
  }
  if (!level && !unreadable) {
    // Past the last file: every file before it has passed.
    D_Stop();
    Editor_Logs::Log(fmt::format("检测完成，没有非法数据：第 {} 关没有关卡文件", d_level),
                     Editor_Logs::successful);
    return;
  }
  const std::string_view broken =
      level ? BrokenRule(*level, generateDetection->IsOn(), detectionMask->IsOn(), *this) : kBadData;
  if (broken.empty()) {
    ++d_level;
    Show(d_level_text, d_level);
    return;
  }
  d_play = false;
  safetyDetectioning = false;
  Editor_Logs::Log(broken, Editor_Logs::failure);
  Show(setLevel, d_level);
  ApplyLevel();
}

}  // namespace tilva
