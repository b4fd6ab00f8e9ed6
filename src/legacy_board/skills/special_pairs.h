#pragma once

#include <string>

#include "legacy_board/core/obj.h"
#include "legacy_board/core/specials.h"

namespace tilva::legacy {

class SkillManager;

namespace Ulti {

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
