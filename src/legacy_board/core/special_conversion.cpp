// Plain pieces turned into specials by boosters and rewards.
#include "legacy_board/core/board_effects.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {

// Collects raw pointers in row order, passing over a piece that has a skill, is in another state
// than None, or lies under a cover. Both conversions below draw from this list.
std::vector<Obj*> ObjGeneration::PlainPieces() const {
  std::vector<Obj*> plain;
  for (int row = 0; row < objArray.rows(); ++row) {
    for (int col = 0; col < objArray.columns(); ++col) {
      Obj* piece = At(row, col);
      if (piece != nullptr && piece->data.type <= 5 && piece->data.skillType == SkillType::None &&
          piece->data.objState == ObjState::None && !(ownLevel().topGeneration->At(row, col))) {
        plain.push_back(piece);
      }
    }
  }
  return plain;
}

Obj* ObjGeneration::RangeChangeSkill(SkillType type) {
  const std::vector<Obj*> plain = PlainPieces();
  // Without a plain piece there is nothing to turn, and the draw below needs a range that isn't
  // empty.
  if (plain.empty()) return nullptr;
  // The upper bound is exclusive: 12 plain pieces give an index from 0 to 11.
  Obj* chosen = plain[Ulti::RandomInt(0, static_cast<int>(plain.size()))];
  chosen->ChangeToSkill(type, true, 1, false, false);
  if (type != SkillType::C_SKILL) {
    ownLevel().boardEffects->RangeChangeSkillFx_Skill(
        DataManager::GetPositionByRowCol(ownLevel(), chosen->data.row(), chosen->data.col()));
  }
  return chosen;
}

// Draws as RangeChangeSkill does, but calls WinChangeToSkill for every type and starts no board
// effect itself.
Obj* ObjGeneration::WinRangeChangeSkill(SkillType type) {
  const std::vector<Obj*> plain = PlainPieces();
  if (plain.empty()) return nullptr;
  Obj* chosen = plain[Ulti::RandomInt(0, static_cast<int>(plain.size()))];
  chosen->ChangeToSkill(type, true, 1, false, false);
  chosen->WinChangeToSkill();
  return chosen;
}

}  // namespace tilva::legacy
