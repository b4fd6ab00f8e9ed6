// How two specials swapped together pair up: the name of the pair and the combination it makes.

#include <algorithm>

#include "foundation/util/strings.h"
#include "legacy_board/geometry/board_geometry.h"

namespace tilva::legacy::Ulti {

// Sorts the two by enum value, so that either order of the swap gives the same name. The names
// compared in PD_IsCSkill rely on this order: renumbering SkillType could stop them matching.
std::string GetSkillStr(int skillType1, int skillType2) {
  const int low = std::min(skillType1, skillType2);
  const int high = std::max(skillType1, skillType2);
  return fmt::format("{}_{}", SkillName(static_cast<SkillType>(low)),
                     SkillName(static_cast<SkillType>(high)));
}

// The tests run from the particular to the general, and their order matters: the pair of two
// C_SKILL has to return before the test for one C_SKILL, which it would also pass.
SkillTypeMax PD_IsCSkill(const Obj& obj1, const Obj& obj2) {
  const SkillType a = obj1.data.skillType;
  const SkillType b = obj2.data.skillType;
  const std::string pair = GetSkillStr(static_cast<int>(a), static_cast<int>(b));
  if (pair == "X_SKILL_X_SKILL") return SkillTypeMax::XX7;
  if (pair == "X_SKILL_L_SKILL" || pair == "X_SKILL_T_SKILL") return SkillTypeMax::XT8;
  if (pair == "X_SKILL_H_SKILL") return SkillTypeMax::XH9;
  if (pair == "X_SKILL_V_SKILL") return SkillTypeMax::XV10;
  if (pair == "None_None" || pair == "None_C_SKILL") return SkillTypeMax::None;
  if (pair == "C_SKILL_C_SKILL") return SkillTypeMax::C2Max;
  if (a == SkillType::C_SKILL || b == SkillType::C_SKILL) {
    if (a != SkillType::None && b != SkillType::None) return SkillTypeMax::C3Skill;
  }
  if (Contains(pair, "None")) return SkillTypeMax::None;
  if (pair == "H_SKILL_H_SKILL" || pair == "H_SKILL_V_SKILL" || pair == "V_SKILL_V_SKILL") {
    return SkillTypeMax::H_V_HV4;
  }
  if (pair == "H_SKILL_L_SKILL" || pair == "V_SKILL_L_SKILL" || pair == "H_SKILL_T_SKILL" ||
      pair == "V_SKILL_T_SKILL") {
    return SkillTypeMax::HL_VL5;
  }
  // Takes each pair that nothing above matched, such as two L_SKILL, so a new kind of special
  // would land here unless it gets its own test.
  return SkillTypeMax::HL_VL6;
}

}  // namespace tilva::legacy::Ulti
