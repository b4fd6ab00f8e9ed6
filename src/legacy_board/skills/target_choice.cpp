#include "legacy_board/skills/target_choice.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "foundation/tables/legacy_tables.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/board_cells.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/berry_boxes.h"
#include "legacy_board/objects/card_openers.h"
#include "legacy_board/objects/colour_collector.h"
#include "legacy_board/objects/launchers.h"
#include "legacy_board/objects/layered_pan.h"
#include "legacy_board/objects/slot_boxes.h"
#include "legacy_board/skills/skill_manager.h"

namespace tilva::legacy::Ulti {
namespace {

using namespace board_cells;

// A key in none of the three tables comes last.
constexpr int kUnlisted = 10000;
// A female-collector piece also stands in this bucket.
constexpr int kCollectorBucket = 80;
// An "NXN" or "NQW" goal piece pulls a row plane to the bottom row, or weighs this much a row in a column.
constexpr int kCarriedGoalWeight = 10;
constexpr int kCarriedGoalBase = 2;
// A pan counts from this many layers.
constexpr int kPanLayers = 4;

LevelManager& Level(LegacyLevel& level) { return *level.levelManager; }
bool Claimed(LegacyLevel& level, int x, int y) { return level.skillManager->CheckFindX(x, y); }
void Claim(LegacyLevel& level, Vec2 cell) {
  level.skillManager->AddFindX(static_cast<int>(cell.x), static_cast<int>(cell.y));
}
/// A chain or a net, which a plane opens.
bool IsChainOrNet(ObjKind cover) {
  return cover == kinds::kChain || cover == kinds::kChains || cover == kinds::kNet;
}
bool IsOpenCover(ObjKind cover) { return cover == kinds::kTileCover || IsChainOrNet(cover); }
bool IsCarried(ObjKind kind) { return kind == kinds::kAnchor || kind == kinds::kFrog; }

/// A berry box that has opened is spent: nothing aims at it.
bool isbzSate(LegacyLevel& level, const Obj* piece) {
  if (piece == nullptr || !Level(level).isBz) return false;
  const Obj_BZ* box = piece->Carried<Obj_BZ>();
  return box != nullptr && box->removestate;
}
/// A bow tie of a bow-tie level, which counts for a plane only while open.
bool IsBowTie(LegacyLevel& level, const Obj& piece) {
  return Level(level).isHDJ &&
         (piece.data.kind() == kinds::kOpenBowTieBox || piece.data.kind() == kinds::kShutBowTieBox);
}
bool OpenBowTie(const Obj& piece) {
  const Obj_HDJ* bow = piece.Carried<Obj_HDJ>();
  return bow != nullptr && bow->openstate;
}
/// A bow tie that is shut gives nothing to a plane.
bool ClosedBowTie(LegacyLevel& level, const Obj& piece) {
  const Obj_HDJ* bow = piece.Carried<Obj_HDJ>();
  return IsBowTie(level, piece) && bow != nullptr && !bow->openstate;
}

/// The cells below a carried goal piece that a plane may take, as the plane target counts them.
void CellsBelow(LegacyLevel& level, int x, int y, Positions& into) {
  for (int below = x - 1; below >= 0; --below) {
    const Obj* under = PieceAt(level, below, y);
    const TopObj* cover = CoverAt(level, below, y);
    if (Claimed(level, below, y) || under == nullptr || IsSpecial(*under)) continue;
    if (cover != nullptr && !IsOpenCover(cover->top.kind)) continue;
    into.push_back(Cell(below, y));
  }
}

bool IsCarriedGoal(LegacyLevel& level, ObjKind kind) {
  return (Level(level).isXN && kind == kinds::kAnchor) || (Level(level).isNQW && kind == kinds::kFrog);
}

/// The first cell with a floor, rows from 0 and columns from 0, or (0, 0) on a board without one.
Vec2 FirstFloorCell(LegacyLevel& level) {
  const Board board = BoardExtent(level);
  for (int x = 0; x < board.rows; ++x) {
    for (int y = 0; y < board.cols; ++y) {
      if (HasFloor(level, x, y)) return Cell(x, y);
    }
  }
  return Cell(0, 0);
}

/// A line chosen at random among the best counters that have a floor cell, and a cell of it at random;
/// the first cell with a floor when no line has one.
Vec2 BestLine(LegacyLevel& level, const std::vector<int>& counters, bool rows) {
  const Board board = BoardExtent(level);
  auto cells_of = [&](int line) {
    Positions cells;
    const int length = rows ? board.cols : board.rows;
    for (int k = 0; k < length; ++k) {
      const int x = rows ? line : k;
      const int y = rows ? k : line;
      if (HasFloor(level, x, y)) cells.push_back(Cell(x, y));
    }
    return cells;
  };
  std::vector<int> lines;
  int best = 0;
  for (int line = 0; line < static_cast<int>(counters.size()); ++line) {
    if (cells_of(line).empty()) continue;
    if (lines.empty() || counters[line] > best) {
      best = counters[line];
      lines.clear();
    }
    if (counters[line] == best) lines.push_back(line);
  }
  if (lines.empty()) return FirstFloorCell(level);
  Positions cells = cells_of(lines[RandomInt(0, static_cast<int>(lines.size()))]);
  return UpsetArr(cells).front();
}

}  // namespace

std::vector<std::string> getRenwuKey(LegacyLevel& level) {
  std::vector<std::string> keys;
  for (const Ref<GoalItem>& item : level.boardScreen->Goals()) {
    if (item && item->numberint > 0) keys.push_back(item->key);
  }
  if (Level(level).isNMAOZI && Level(level).iAddcolorZ > 0) keys.emplace_back("NMAOZI");
  if (Level(level).isSuo) {
    const Board board = BoardExtent(level);
    for (int x = 0; x < board.rows; ++x) {
      for (int y = 0; y < board.cols; ++y) {
        const TopObj* cover = CoverAt(level, x, y);
        if (cover == nullptr || IsOpenCover(cover->top.kind)) continue;
        // A lock without a letter names no colour, so it adds no goal.
        const ObjKind kind = cover->top.kind;
        if (kind.Is(Family::Lock) && kind.letter != 0) keys.emplace_back(1, kind.letter);
      }
    }
  }
  if (Level(level).isWJJ) {
    for (const Ref<Obj_WJJ>& collector : level.gameManager->allwjj) {
      if (collector && collector->max > 0) keys.push_back(collector->mykey);
    }
  }
  return keys;
}

int getOrderIndex(const std::string& key) {
  if (DataGameObj::Instance().HasRow(key)) {
    return DataGameObj::Instance().GetKeyAndType_Int(key, DataGameObjType::clearorderindex);
  }
  if (DataGameTop::Instance().HasRow(key)) {
    return DataGameTop::Instance().GetKeyAndType_Int(key, DataGameTopType::clearorderindex);
  }
  if (DataGameDown::Instance().HasRow(key)) {
    return DataGameDown::Instance().GetKeyAndType_Int(key, DataGameDownType::clearorderindex);
  }
  return kUnlisted;
}

Positions GetMinList(const Buckets& buckets) {
  return buckets.empty() ? Positions{} : buckets.begin()->second;
}

bool CheckFindYS(LegacyLevel& level, const Obj& obj, int h, int w) {
  auto found = [](const Obj* piece) {
    return piece && piece->Carried<Obj_YS>() && piece->Carried<Obj_YS>()->CheckFind();
  };
  const int rows = BoardExtent(level).rows;
  if (found(&obj)) return true;
  if (w >= 1 && found(PieceAt(level, h, w - 1))) return true;
  if (w >= 1 && h + 1 < rows && found(PieceAt(level, h + 1, w - 1))) return true;
  return h + 1 < rows && found(PieceAt(level, h + 1, w));
}

Vec2 GetObjGround_X_Skill(LegacyLevel& level) {
  const Board board = BoardExtent(level);
  const std::vector<std::string> goals = getRenwuKey(level);
  Buckets buckets;
  for (int x = 0; x < board.rows; ++x) {
    for (int y = 0; y < board.cols; ++y) {
      Obj* piece = PieceAt(level, x, y);
      if (isbzSate(level, piece) || Claimed(level, x, y)) continue;
      if (const TopObj* cover = CoverAt(level, x, y)) {
        // Blocks of locks are never targets; single locks are.
        if (cover->top.kind.Is(Family::PlainLock)) continue;
        buckets[getOrderIndex(cover->top.Key)].push_back(Cell(x, y));
        continue;
      }
      if (const DownObj* down = DownAt(level, x, y))
        buckets[getOrderIndex(down->down.Key)].push_back(Cell(x, y));
      if (piece == nullptr || IsSpecial(*piece)) continue;
      const ObjKind kind = piece->data.kind();
      if (kind == kinds::kSlotBox && CheckFindYS(level, *piece, x, y)) continue;
      if (ClosedBowTie(level, *piece)) continue;
      int priority = getOrderIndex(piece->data.key());
      if (IsCarriedGoal(level, kind)) {
        // Only a tier that has cells exists.
        Positions below;
        CellsBelow(level, x, y, below);
        if (!below.empty()) buckets[priority].insert(buckets[priority].end(), below.begin(), below.end());
        continue;
      }
      if (Level(level).isNMAOZI && kind == kinds::kHat && Level(level).iAddcolorZ < 1) continue;
      if (const auto* mail = piece->Carried<Obj_EScript>(); mail && !mail->openstate) continue;
      if (const auto* spreader = piece->Carried<Obj_NG>(); spreader && !spreader->openstate) continue;
      if (const auto* pan = piece->Carried<Obj_NT>()) priority += pan->max - kPanLayers;
      priority -= static_cast<int>(std::ranges::count(goals, piece->data.clearkey));
      if ((Level(level).isWJJ && kind.Is(Family::Collector)) ||
          (kind == kinds::kSpreader && !Level(level).isNG))
        continue;
      buckets[priority].push_back(Cell(x, y));
      if (Level(level).isNMAOZI && piece->data.type == 4) buckets[kCollectorBucket].push_back(Cell(x, y));
    }
  }
  Positions best = GetMinList(buckets);
  if (best.empty()) return kNoTarget;
  const Vec2 target = UpsetArr(best).front();
  Claim(level, target);
  return target;
}

namespace {

constexpr int kPanStages = 4;

/// The cells that a plane without a target of its own may land on, sorted into the tiers it tries in turn.
class GroundTiers {
 public:
  GroundTiers(LegacyLevel& level, bool goals_apply, std::vector<std::string> goals)
      : level_(level), goals_apply_(goals_apply), goals_(std::move(goals)) {}

  void Sort(int x, int y) {
    Obj* piece = PieceAt(level_, x, y);
    if (isbzSate(level_, piece) || Claimed(level_, x, y)) return;
    if (const TopObj* cover = CoverAt(level_, x, y)) {
      if (IsChainOrNet(cover->top.kind)) open_covers_.push_back(Cell(x, y));
      if (cover->top.kind == kinds::kTileCover) honey_.push_back(Cell(x, y));
      return;
    }
    if (const DownObj* down = DownAt(level_, x, y); down != nullptr && IsGoal(down->down.clearkey)) {
      by_goal_[down->down.clearkey].push_back(Cell(x, y));
    }
    if (piece == nullptr) return;
    if (IsSpecial(*piece)) {
      specials_.push_back(Cell(x, y));
      return;
    }
    const ObjKind kind = piece->data.kind();
    if (IsGoal(piece->data.clearkey)) SortGoalPiece(*piece, x, y);
    if (Level(level_).isXN && kind == kinds::kAnchor) CellsBelow(level_, x, y, below_xn_);
    if (Level(level_).isNQW && kind == kinds::kFrog) CellsBelow(level_, x, y, below_qw_);
    if (IsCarried(kind)) return;
    // On a single-goal level_ the pieces of that goal are no fallback.
    if (!goals_apply_ && piece->data.key() == Level(level_).ObjTarget_Queue.key) return;
    plain_.push_back(Cell(x, y));
  }

  /// A cell of the tier first in turn that has any, claimed; none if every tier is empty.
  Vec2 Pick() {
    const Positions first_goal = FirstGoal();
    const Positions& piggies_or_boxes = !piggies_.empty()      ? piggies_
                                        : !slot_boxes_.empty() ? slot_boxes_
                                                               : first_goal;
    std::vector<const Positions*> tiers = {&open_covers_};
    for (const Positions& stage : pans_) tiers.push_back(&stage);
    tiers.insert(tiers.end(),
                 {&bow_ties_, &piggies_or_boxes, &below_xn_, &below_qw_, &honey_, &plain_, &specials_});
    for (const Positions* tier : tiers) {
      if (tier->empty()) continue;
      const Vec2 target = (*tier)[static_cast<size_t>(RandomInt(0, static_cast<int>(tier->size())))];
      Claim(level_, target);
      return target;
    }
    return kNoTarget;
  }

 private:
  bool IsGoal(const std::string& key) const { return std::ranges::find(goals_, key) != goals_.end(); }

  /// A piece of a goal: a pan by its layers, an open bow tie, a piggy, a slot box still to fill, and the
  /// goal's own cells (below a carried piece, the cells under it).
  void SortGoalPiece(const Obj& piece, int x, int y) {
    const ObjKind kind = piece.data.kind();
    const Obj_NT* pan = piece.Carried<Obj_NT>();
    if (Level(level_).isNT && pan && pan->max >= 1)
      pans_[std::min(pan->max - 1, kPanStages - 1)].push_back(Cell(x, y));
    if (Level(level_).isHDJ && kind.Is(Family::BowTieBox) && OpenBowTie(piece)) {
      bow_ties_.push_back(Cell(x, y));
    }
    if (kind == kinds::kPiggy) piggies_.push_back(Cell(x, y));
    if (kind == kinds::kSlotBox && !CheckFindYS(level_, piece, x, y)) slot_boxes_.push_back(Cell(x, y));
    if (IsCarried(kind)) {
      CellsBelow(level_, x, y, by_goal_[piece.data.clearkey]);
    } else if (kind != kinds::kPiggy) {
      by_goal_[piece.data.clearkey].push_back(Cell(x, y));
    }
  }

  /// The cells of the first goal, in the level_'s order, that has any.
  Positions FirstGoal() const {
    for (const std::string& goal : goals_) {
      if (auto found = by_goal_.find(goal); found != by_goal_.end() && !found->second.empty())
        return found->second;
    }
    return {};
  }

  LegacyLevel& level_;
  bool goals_apply_;
  std::vector<std::string> goals_;
  Positions open_covers_, pans_[kPanStages], bow_ties_, piggies_, slot_boxes_, below_xn_, below_qw_, honey_,
      plain_, specials_;
  /// Per goal key: its pieces other than the piggy, the cells under its carried pieces and its under-layers.
  std::map<std::string, Positions> by_goal_;
};

}  // namespace

Vec2 GetObjGround_X_Skillbak(LegacyLevel& level) {
  const Board board = BoardExtent(level);
  const bool goals_apply = LevelManager::checkNew();
  GroundTiers tiers(level, goals_apply, goals_apply ? getRenwuKey(level) : std::vector<std::string>{});
  for (int x = 0; x < board.rows; ++x) {
    for (int y = 0; y < board.cols; ++y) tiers.Sort(x, y);
  }
  return tiers.Pick();
}

namespace {

/// Counts a row plane's lines (`rows`) or a column plane's.
std::vector<int> LineCounters(LegacyLevel& level, bool rows) {
  const Board board = BoardExtent(level);
  const std::vector<std::string> goals = getRenwuKey(level);
  std::vector<int> counters(static_cast<size_t>(rows ? board.rows : board.cols), 0);
  for (int x = 0; x < board.rows; ++x) {
    for (int y = 0; y < board.cols; ++y) {
      const Obj* piece = PieceAt(level, x, y);
      const TopObj* cover = CoverAt(level, x, y);
      if (isbzSate(level, piece) || (cover != nullptr && !IsOpenCover(cover->top.kind))) continue;
      int& line = counters[static_cast<size_t>(rows ? x : y)];
      if (piece != nullptr && IsBowTie(level, *piece)) {
        // Open it counts one; shut, a column takes one off, down to 0.
        if (OpenBowTie(*piece)) {
          ++line;
        } else if (!rows && line > 0) {
          --line;
        }
      } else if (piece != nullptr && checkRewu(goals, piece->data.clearkey)) {
        if (!IsCarriedGoal(level, piece->data.kind())) {
          ++line;
        } else if (rows) {
          counters[0] += kCarriedGoalWeight;
        } else {
          line += x * kCarriedGoalWeight + kCarriedGoalBase;
        }
      } else if (DownAt(level, x, y) != nullptr || cover != nullptr) {
        ++line;
      }
    }
  }
  return counters;
}

// Adds what the piece of (x, y) is worth to a bomb's blast. False when nothing else of its cell counts.
// The score is added to step by step, as the sum of floats depends on its order.
bool AddPieceScoreTL(LegacyLevel& level, int x, int y, const std::vector<std::string>& goals, float& score) {
  const Obj* piece = PieceAt(level, x, y);
  if (isbzSate(level, piece)) return false;
  const ObjKind clear = PieceKind(piece->data.clearkey);
  if (checkRewu(goals, piece->data.clearkey)) {
    score += 1;
    if (Level(level).isXN && clear == kinds::kAnchor) score -= 1;
    if (Level(level).isNQW && clear == kinds::kFrog) score -= 1;
  }
  // A bow tie adds one more while open, and nothing else of its cell counts.
  if (IsBowTie(level, *piece)) {
    if (OpenBowTie(*piece)) score += 1;
    return false;
  }
  if (Level(level).isXN && clear != kinds::kAnchor && findeTopNXN(level, x, y)) score += 1;
  if (Level(level).isNQW && clear != kinds::kFrog && findeTopNQW(level, x, y)) score += 1;
  score += 0.1F;
  return true;
}

// Adds what the cell (x, y) is worth to a bomb's blast: its piece, the square under it and its cover.
void AddCellScoreTL(LegacyLevel& level, int x, int y, const std::vector<std::string>& goals, float& score) {
  if (CheckObjNull_Skill(level, x, y) && !AddPieceScoreTL(level, x, y, goals, score)) return;
  if (OnBoard(level, x, y) && DownAt(level, x, y) != nullptr) score += 1;
  if (const TopObj* cover = OnBoard(level, x, y) ? CoverAt(level, x, y) : nullptr) {
    score += IsOpenCover(cover->top.kind) ? 1.0F : -3.0F;
  }
}

}  // namespace

Vec2 GetObjGround_H_SkillMax(LegacyLevel& level) { return BestLine(level, LineCounters(level, true), true); }
Vec2 GetObjGround_V_SkillMax(LegacyLevel& level) {
  return BestLine(level, LineCounters(level, false), false);
}

float GetGroundCountTL(LegacyLevel& level, int x, int y, const std::vector<std::string>& goals) {
  float score = 0;
  for (int dx = -2; dx <= 2; ++dx) {
    for (int dy = -2; dy <= 2; ++dy) {
      if (dx != 0 || dy != 0) AddCellScoreTL(level, x + dx, y + dy, goals, score);
    }
  }
  return score;
}

Vec2 GetObjGround_TANDL_SkillMax(LegacyLevel& level) {
  // The bottom left corner, when the level scores no cell or no cell scores enough.
  const Vec2 corner = Cell(0, 0);
  if (!LevelManager::checkNew()) return corner;
  const Board board = BoardExtent(level);
  const std::vector<std::string> goals = getRenwuKey(level);
  std::optional<Vec2> best;
  float best_score = -1;
  for (int x = 1; x < board.rows; ++x) {
    for (int y = 1; y < board.cols; ++y) {
      if (!HasFloor(level, x, y)) continue;
      const float score = GetGroundCountTL(level, x, y, goals);
      if (score > best_score) {
        best_score = score;
        best = Cell(x, y);
      }
    }
  }
  return best.value_or(corner);
}

}  // namespace tilva::legacy::Ulti
