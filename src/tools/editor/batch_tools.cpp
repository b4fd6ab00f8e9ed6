// The batch jobs over the saved level files: the goal-count repair, the weight clamp and the safety scan.

#include <fmt/format.h>

#include <algorithm>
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
#include "level/goal_supply.h"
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

bool IsPlaced(const PieceKind& kind) {
  return kind.family == PieceFamily::kObstacle || kind.family == PieceFamily::kCover ||
         kind.family == PieceFamily::kUnderLayer;
}

/// A wood, a stage of an owl, an ice crusher and a pipe count once, however many hits they take.
bool CountsOnce(BlockType type) {
  using enum BlockType;
  return type == wood || (type >= redwood && type <= purplewood) || type == owl || type == ice ||
         type == pipe;
}

bool IsGrass(BlockType type) { return type == BlockType::grass || type == BlockType::purplegrass; }

constexpr std::string_view kBadData = "有非法数据";
constexpr std::string_view kScriptedGenerator = "有配置生成的格子";
constexpr std::string_view kPassOverHole = "非法数据，传递格子下为禁用格子";

bool HasScriptedGenerator(const LevelData& level) {
  return std::ranges::any_of(level.cellDatas.items, [](const CellData& cell) {
    return cell.type == CellData::kGenerator && (cell.generateListData || cell.generatorData.fixedGenerate);
  });
}

bool PassesOverHole(const LevelData& level) {
  const auto& cells = level.cellDatas;
  for (int x = 0; x < cells.columns; ++x) {
    for (int y = 1; y < cells.rows; ++y) {
      if (cells.at(x, y).type == CellData::kPassThrough && cells.at(x, y - 1).type == CellData::kHole)
        return true;
    }
  }
  return false;
}

const CollectData* GoalOf(const LevelData& level, int id) {
  const auto found = std::ranges::find(level.collects, id, &CollectData::id);
  return found != level.collects.end() ? &*found : nullptr;
}

/// Every grass on the board is a goal unit, so a level with grass has the goal of all of it.
bool GrassIsCounted(const LevelData& level, const PieceTally& tally) {
  return std::ranges::all_of(tally.placed, [&](const auto& entry) {
    const CollectData* goal = IsGrass(TypeOf(entry.first)) ? GoalOf(level, entry.first) : nullptr;
    return !IsGrass(TypeOf(entry.first)) || (goal && goal->count == entry.second);
  });
}

bool GoalCanBeMet(const LevelData& level, const PieceTally& tally, const CollectData& goal) {
  const PieceKind* kind = FindKind(goal.id);
  if (!kind) return false;
  if (IsPlaced(*kind)) {
    const int* amount = tally.Placed(goal.id);
    if (!amount) return false;
    const bool box = kind->type == BlockType::mail || kind->type == BlockType::jar;
    return box ? *amount >= 1 : *amount == goal.count;
  }
  if (goal.id == BlockType::zero) return level.collects.size() == 1;
  // A hat turns purple pieces into its own: with one, purple must not drop.
  if (goal.id == BlockType::purple) return tally.IsPlaced(BlockType::hat) != ColourDrops(level, goal.id);
  if (IsColourId(goal.id)) return ColourDrops(level, goal.id);
  return IsSupplied(level, goal.id) || tally.Moving(goal.id) == goal.count;
}

/// The slots that the goal panel would take: a flower pot or a flower bed brings the goal it feeds, and the
/// potions and the coloured woods share one.
int GoalSlots(const LevelData& level, const GameEditor& editor) {
  const auto has_goal = [&](int id) { return GoalOf(level, id) != nullptr; };
  int slots = std::ssize(level.collects);
  if (has_goal(IdOf(BlockType::flowerpotI)) && !has_goal(IdOf(BlockType::purplegrass))) ++slots;
  if (has_goal(IdOf(BlockType::flowerbed)) && !has_goal(IdOf(BlockType::grass))) ++slots;
  const auto merged = [&](const std::vector<int>& ids) {
    const auto present = std::ranges::count_if(ids, has_goal);
    return present > 1 ? present - 1 : 0;
  };
  std::vector<int> paints = editor.isPotion;
  paints.push_back(IdOf(BlockType::paintbox));
  return slots - static_cast<int>(merged(paints) + merged(editor.isColorWood));
}

/// The rule of the scan that a saved file breaks, as the scan logs it, or nothing; `generate_only` applies
/// the one rule of the generate toggle, `masks` the rule of pass-through squares over holes. A record always
/// has its list of pieces, so the rules below hold for a board without pieces too.
std::string BrokenRule(const LevelData& level, bool generate_only, bool masks, const GameEditor& editor) {
  if (generate_only) return HasScriptedGenerator(level) ? std::string(kScriptedGenerator) : "";
  if (masks && PassesOverHole(level)) return std::string(kPassOverHole);
  const PieceTally tally = TallyPieces(level, {.under = {BlockType::grass, BlockType::purplegrass},
                                               .covers = {BlockType::honey},
                                               .counts_once = CountsOnce});
  if (!GrassIsCounted(level, tally)) return fmt::format("{}：草的目标数与棋盘上的草不符", kBadData);
  for (const CollectData& goal : level.collects) {
    if (!GoalCanBeMet(level, tally, goal))
      return fmt::format("{}：目标 {} ({}) 无法完成", kBadData, goal.id, NameOf(TypeOf(goal.id)));
  }
  if (GoalSlots(level, editor) > kMostGoalSlots)
    return fmt::format("{}：目标多于 {} 格", kBadData, kMostGoalSlots);
  return "";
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
  const std::string broken = level
                                 ? BrokenRule(*level, generateDetection->IsOn(), detectionMask->IsOn(), *this)
                                 : fmt::format("{}：第 {} 关的文件不是关卡", kBadData, d_level);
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
