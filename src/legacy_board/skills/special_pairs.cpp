// Two specials swapped together: one table says which combination each pair makes and what it starts.

#include "legacy_board/skills/special_pairs.h"

#include <algorithm>
#include <optional>

#include "foundation/util/strings.h"
#include "legacy_board/skills/skill_manager.h"

namespace tilva::legacy {
namespace {

using Ulti::SkillTypeMax;
using S = SkillType;

/// A side of a pair: one special, or, left empty, any special.
using Side = std::optional<SkillType>;

// Takes both pieces as they come, since two colour bombs need no sorting into bomb and partner.
void TwoColourBombs(SkillManager& skills, Obj& first, Obj& second) { skills.AddBigC_Skill(first, second); }

// The colour bomb takes its partner's colour and turns those pieces into its partner's kind.
void ColourBombWithSpecial(SkillManager& skills, Obj& first, Obj& second) {
  // The pieces arrive in swap order, not table order, so the bomb is looked for here. If `first`
  // is not the bomb, `second` is taken to be one unchecked, which holds while the code came from
  // these same two pieces.
  const bool first_is_bomb = first.data.skillType == SkillType::C_SKILL;
  Obj& bomb = first_is_bomb ? first : second;
  Obj& partner = first_is_bomb ? second : first;
  skills.AddC_SkillQueue({bomb, partner.data.type, partner.data.skillType, partner});
}

// The method is a template argument, so each instance is an ordinary function whose address fits
// `SpecialPair::start`, beside the free functions above.
template <void (SkillManager::*kRun)(Obj&, Obj&)>
void Run(SkillManager& skills, Obj& first, Obj& second) {
  (skills.*kRun)(first, second);
}

struct SpecialPair {
  // The two sides carry no order of their own, as `FindPair` tries them both ways round.
  Side low;
  Side high;
  SkillTypeMax code;
  // Called without a null check, so each row must name a function.
  void (*start)(SkillManager&, Obj& first, Obj& second);
  /// Two colour bombs, or one with another special, empty the assistance meter.
  bool clears_meter = false;
};

// The first row that the pair matches, in either order, holds; a plain piece pairs with nothing.
const SpecialPair kSpecialPairs[] = {
    {S::X_SKILL, S::X_SKILL, SkillTypeMax::XX7, Run<&SkillManager::TriggerSkill_XX>},
    {S::X_SKILL, S::L_SKILL, SkillTypeMax::XT8, Run<&SkillManager::TriggerSkill_LX>},
    {S::X_SKILL, S::T_SKILL, SkillTypeMax::XT8, Run<&SkillManager::TriggerSkill_LX>},
    {S::X_SKILL, S::H_SKILL, SkillTypeMax::XH9, Run<&SkillManager::TriggerSkill_XH>},
    {S::X_SKILL, S::V_SKILL, SkillTypeMax::XV10, Run<&SkillManager::TriggerSkill_XV>},
    {S::C_SKILL, S::C_SKILL, SkillTypeMax::C2Max, TwoColourBombs, true},
    {S::C_SKILL, {}, SkillTypeMax::C3Skill, ColourBombWithSpecial, true},
    {S::H_SKILL, S::H_SKILL, SkillTypeMax::H_V_HV4, Run<&SkillManager::TriggerSkill_4>},
    {S::H_SKILL, S::V_SKILL, SkillTypeMax::H_V_HV4, Run<&SkillManager::TriggerSkill_4>},
    {S::V_SKILL, S::V_SKILL, SkillTypeMax::H_V_HV4, Run<&SkillManager::TriggerSkill_4>},
    {S::H_SKILL, S::L_SKILL, SkillTypeMax::HL_VL5, Run<&SkillManager::TriggerSkill_5>},
    {S::V_SKILL, S::L_SKILL, SkillTypeMax::HL_VL5, Run<&SkillManager::TriggerSkill_5>},
    {S::H_SKILL, S::T_SKILL, SkillTypeMax::HL_VL5, Run<&SkillManager::TriggerSkill_5>},
    {S::V_SKILL, S::T_SKILL, SkillTypeMax::HL_VL5, Run<&SkillManager::TriggerSkill_5>},
    {{}, {}, SkillTypeMax::HL_VL6, Run<&SkillManager::TriggerSkill_6>},
};

// An empty side accepts any type, so rows with one must stand below the narrower rows they
// overlap: two colour bombs would also fit the row of one bomb with anything.
bool Fits(const Side& side, SkillType type) { return !side || *side == type; }

const SpecialPair* FindPair(SkillType a, SkillType b) {
  if (a == SkillType::None || b == SkillType::None) return nullptr;
  for (const SpecialPair& row : kSpecialPairs) {
    // For a = V_SKILL and b = H_SKILL the first test fails on the H, V row, but the second fits H
    // to b and V to a, giving H_V_HV4.
    if ((Fits(row.low, a) && Fits(row.high, b)) || (Fits(row.low, b) && Fits(row.high, a))) return &row;
  }
  return nullptr;
}

// Several rows may share a code, and the first stands for them all. Rows with the same code must
// therefore agree in `start` and `clears_meter`.
const SpecialPair* RowOf(SkillTypeMax code) {
  const auto row = std::ranges::find(kSpecialPairs, code, &SpecialPair::code);
  return row == std::end(kSpecialPairs) ? nullptr : row;
}

}  // namespace

// Sorting by the enum's number gives the same string for either order of arguments.
std::string Ulti::GetSkillStr(int skillType1, int skillType2) {
  const int low = std::min(skillType1, skillType2);
  const int high = std::max(skillType1, skillType2);
  return fmt::format("{}_{}", SkillName(static_cast<SkillType>(low)),
                     SkillName(static_cast<SkillType>(high)));
}

SkillTypeMax Ulti::PD_IsCSkill(const Obj& obj1, const Obj& obj2) {
  const SpecialPair* row = FindPair(obj1.data.skillType, obj2.data.skillType);
  return row ? row->code : SkillTypeMax::None;
}

// The row is found again from `code` alone; the pieces are not checked against it.
bool StartSpecialPair(SkillManager& skills, SkillTypeMax code, Obj& first, Obj& second) {
  const SpecialPair* row = RowOf(code);
  if (row == nullptr) return false;
  row->start(skills, first, second);
  return true;
}

bool PairClearsMeter(SkillTypeMax code) {
  const SpecialPair* row = RowOf(code);
  return row != nullptr && row->clears_meter;
}

SkillTypeMax SkillManager::PD_IsCSkill(const Obj& obj1, const Obj& obj2) const {
  return Ulti::PD_IsCSkill(obj1, obj2);
}

// Without `legacy::` the name would find this member itself and recurse without end.
bool SkillManager::PairClearsMeter(SkillTypeMax code) const { return legacy::PairClearsMeter(code); }

bool SkillManager::StartSpecialPair(SkillTypeMax code, Obj& first, Obj& second) {
  return legacy::StartSpecialPair(*this, code, first, second);
}

}  // namespace tilva::legacy
