#pragma once

#include <string>

#include "legacy_board/core/obj.h"

namespace tilva::legacy {

class SkillManager;

namespace Ulti {

/// The combination code of two swapped specials.
enum class SkillTypeMax {
  None = 0,
  C2Max = 2,
  C3Skill = 3,
  H_V_HV4 = 4,
  HL_VL5 = 5,
  HL_VL6 = 6,
  XX7 = 7,
  XT8 = 8,
  XH9 = 9,
  XV10 = 10
};

/// The names of the two specials, the lower one first, joined by "_": "X_SKILL_H_SKILL".
std::string GetSkillStr(int skillType1, int skillType2);
/// The combination that the two pieces' specials make, by the table of pairs.
SkillTypeMax PD_IsCSkill(const Obj& obj1, const Obj& obj2);

}  // namespace Ulti

/// Starts the combination of `code` with the two swapped pieces, `first` the moved one. False for a code
/// that starts nothing.
bool StartSpecialPair(SkillManager& skills, Ulti::SkillTypeMax code, Obj& first, Obj& second);
/// Whether the combination of `code` empties the assistance meter first.
bool PairClearsMeter(Ulti::SkillTypeMax code);

}  // namespace tilva::legacy
