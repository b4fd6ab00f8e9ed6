// Whether moving a piece into its neighbour's cell does something useful, for the hint and dead ends.

#include "engine/core/object.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

constexpr int kColourBombType = 6;

bool EitherCovered(const LegacyLevel& level, const Obj& first, const Obj& second) {
  const TopGeneration* covers = level.topGeneration;
  return covers->At(first.data.row(), first.data.col()) != nullptr ||
         covers->At(second.data.row(), second.data.col()) != nullptr;
}

bool IsSpecial(const Obj& piece) { return piece.data.skillType != SkillType::None; }

struct Runs {
  std::vector<Obj*> row;
  std::vector<Obj*> col;

  int longest() const { return static_cast<int>(std::max(row.size(), col.size())); }
  int shortest() const { return static_cast<int>(std::min(row.size(), col.size())); }
  std::vector<Obj*> Highlight() const {
    std::vector<Obj*> list = row;
    list.insert(list.end(), col.begin(), col.end());
    return list;
  }
};

// Both runs are measured from `second`'s cell with `first`'s type, so one call tests only half of
// a swap; the other half needs the arguments exchanged.
Runs RunsAt(const Obj& first, const Obj& second) {
  return {first.GetRowTip(second.data.pos, first.data.type, nullptr, true),
          first.GetColTip(second.data.pos, first.data.type, nullptr, true)};
}

bool Movable(const Obj& first, const Obj& second) {
  return first.data.type <= kColourBombType && first.data.b_Change && second.data.b_Change;
}

}  // namespace

// `highlight` is filled only when runs decide the answer: a special `first` returns true before
// `Movable` is asked and leaves the list as the caller passed it.
bool ObjGeneration::PD_CanRemoveAndSkill(Obj& first, Obj& second, std::vector<Obj*>& highlight,
                                         bool needsSpecial, int count) const {
  if (EitherCovered(ownLevel(), first, second)) return false;
  if (IsSpecial(first)) return true;
  if (!Movable(first, second)) return false;
  const Runs runs = RunsAt(first, second);
  if (runs.longest() < count) return false;
  // With `count` 3, a single line of 3 is not enough here: it takes a second line of 3 or one line
  // of 4.
  if (needsSpecial && runs.shortest() < count && runs.longest() < count + 1) return false;
  highlight = runs.Highlight();
  return true;
}

bool ObjGeneration::GetTipList(Obj& first, Obj& second, std::vector<Obj*>& highlight, bool, int count) const {
  if (EitherCovered(ownLevel(), first, second) || !Movable(first, second)) return false;
  const Runs runs = RunsAt(first, second);
  // Two specials pass with runs of any length, so `highlight` may then come back short or empty.
  if (runs.longest() < count && !(IsSpecial(first) && IsSpecial(second))) return false;
  highlight = runs.Highlight();
  return true;
}

bool ObjGeneration::PD_CanRemoveSkill(Obj& first, Obj& second, std::vector<Obj*>& highlight,
                                      SkillType skill) const {
  if (EitherCovered(ownLevel(), first, second) || IsSpecial(first) || !Movable(first, second)) return false;
  const Runs runs = RunsAt(first, second);
  // A C_SKILL needs a line of 4 and reports success without touching `highlight`; below that it
  // falls through to the X_SKILL test, which turns it away.
  const int least = skill == SkillType::C_SKILL ? 4 : 2;
  if (runs.longest() >= least) {
    switch (skill) {
      case SkillType::C_SKILL:
        return true;
      case SkillType::H_SKILL:
        if (runs.longest() < 3) return false;
        break;
      case SkillType::T_SKILL:
        // Both lines count here: a row of 2 with a column of 2 passes, a row of 4 with a column of
        // 1 does not.
        if (runs.shortest() < 2) return false;
        break;
      default:
        return false;
    }
    highlight = runs.Highlight();
    return true;
  }
  // An X_SKILL gets here only with runs of at most 1, as longer ones end in the default case
  // above.
  if (skill != SkillType::X_SKILL || runs.longest() > 1) return false;
  const RemoveManager& removal = *ownLevel().removeManager;
  const int fr = first.data.row(), fc = first.data.col(), sr = second.data.row(), sc = second.data.col();
  // Either piece may complete the shape, so each one's type is tried at the other's cell.
  if (!removal.Pd_XSkill(fr, fc, second.data.type, sr, sc) &&
      !removal.Pd_XSkill(sr, sc, first.data.type, fr, fc)) {
    return false;
  }
  highlight = runs.Highlight();
  return true;
}

}  // namespace tilva::legacy
