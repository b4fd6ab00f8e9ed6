#pragma once

#include <map>
#include <string>
#include <vector>

#include "legacy_board/core/board_geometry.h"

/// Where a targeted effect of the older board lands: the plane's cell, alone or carrying a line or a bomb,
/// the pieces a colour bomb takes and the free cells collectors pull from. Positions are (row, column).
namespace tilva::legacy::Ulti {

/// Positions by priority; a smaller priority is taken first.
using Buckets = std::map<int, Positions>;

/// The answer when there is no target.
inline constexpr Vec2 kNoTarget{-1, -1};

std::vector<std::string> getRenwuKey(LegacyLevel& level);
int getOrderIndex(const std::string& key);
Positions GetMinList(const Buckets& buckets);
bool CheckFindYS(LegacyLevel& level, const Obj& obj, int h, int w);

/// Claims the cell it answers; `kNoTarget` when nothing is left.
Vec2 GetObjGround_X_Skill(LegacyLevel& level);
/// Another plane target, by fixed tiers: open covers, pans by layers left, open bow ties, piggies or slot
/// boxes or the first goal's cells, cells under carried goals, honey, plain pieces, specials.
Vec2 GetObjGround_X_Skillbak(LegacyLevel& level);
Vec2 GetObjGround_H_SkillMax(LegacyLevel& level);
Vec2 GetObjGround_V_SkillMax(LegacyLevel& level);
Vec2 GetObjGround_TANDL_SkillMax(LegacyLevel& level);
float GetGroundCountTL(LegacyLevel& level, int x, int y, const std::vector<std::string>& goals);
/// Marks the cell for a new "NXN" piece; `kNoTarget` when none is left.
Vec2 GetListTopObj(LegacyLevel& level);

}  // namespace tilva::legacy::Ulti
