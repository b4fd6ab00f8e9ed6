/*
 * Answers questions about the older board without keeping any state: the level is passed in as
 * const and read through its generations. The cell tests are the base, and the area functions walk
 * rows, columns, rings or diagonals and filter with them or with a plain look for a piece. Areas
 * come back either as cells, which may hold no piece, or as pointers to pieces that the board
 * still owns; `getObjforList` turns the first into the second. Most callers only read, but
 * `RemoveState` changes the state of the pieces it is given, so it belongs after the area has been
 * gathered.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "legacy_board/core/obj.h"

/// The older board's geometry: which cells a blast reaches, which pieces stand round a piece.
/// Cells are (row, column); a `Vec2` position is (row, column) too.
namespace tilva::legacy::Ulti {

using Positions = std::vector<Vec2>;
using Pieces = std::vector<Obj*>;

bool OnBoard(const LegacyLevel& level, int x, int y);

// Cell tests.
bool CheckGroudHVT_Skill(const LegacyLevel& level, int x, int y, int isCandy = 0);
// Despite the names, the `CheckObjNull` tests answer true when the thing is there; `isDownNull`
// and `isFloorNull` answer true when it is missing.
bool CheckObjNull_Skill(const LegacyLevel& level, int x, int y, int isCandy = 0);
// Tests the board's bounds and nothing else.
bool CheckObjNull_T_Skill(const LegacyLevel& level, int x, int y, int isCandy = 0);
bool CheckCandyNull(const LegacyLevel& level, int x, int y, int isCandy = 0);
bool CheckObjNull_Down(const LegacyLevel& level, int x, int y, int isCandy = 0);
bool CheckObjNull_Top(const LegacyLevel& level, int x, int y, int isCandy = 0);
bool isDownNull(const LegacyLevel& level, int x, int y, int isCandy = 0);
bool isFloorNull(const LegacyLevel& level, int x, int y);
// Expects a cell on the board: unlike its neighbours here, it does not test the bounds itself.
bool CheckObjIsNoRemove(const LegacyLevel& level, int x, int y);
bool checktopXN(const LegacyLevel& level, int col);
bool findeTopNXN(const LegacyLevel& level, int row, int col);
bool findeTopNQW(const LegacyLevel& level, int row, int col);
bool checkRewu(const std::vector<std::string>& list, const std::string& key);
bool isNotFly(const std::string& key);
bool checkFind(const Obj*, const void*, int, int);

// Areas.
Positions GetObjLittleH_Skill_Pos(const LegacyLevel& level, int x, int y);
Positions GetObjLittleV_Skill_Pos(const LegacyLevel& level, int x, int y);
Positions GetObjGround_L_Skill_Pos(const LegacyLevel& level, int x, int y);
Positions GetObjBigH_Skill(const LegacyLevel& level, const Obj& obj);
Positions GetObjBigV_Skill(const LegacyLevel& level, const Obj& obj);
Positions GetObjBigGround_Tian9_9(const LegacyLevel& level, const Obj& obj);
// `objListAll` is read and extended; the answer repeats only the cells added by this call.
Positions FindeGroudT9_9(const LegacyLevel& level, Positions& objListAll, int x, int y);
Pieces GetObjLittleH_Skill(const LegacyLevel& level, const Obj& obj);
Pieces GetObjLittleV_Skill(const LegacyLevel& level, const Obj& obj);
Pieces GetObjLittleH_PropsSkill(const LegacyLevel& level, const Obj& obj);
Pieces GetObjLittleV_PropsSkill(const LegacyLevel& level, const Obj& obj);
Pieces GetObjGround_L_Skill(const LegacyLevel& level, const Obj& obj);
Pieces GetObjGround_T_Skill(const LegacyLevel& level, const Obj& obj);
Pieces getObjforList(const LegacyLevel& level, const Positions& positions);
/// Marks for removal the pieces that may still be hit, and answers them.
Pieces RemoveState(const Pieces& pieces);

// Neighbours: below, above, left, right.
Pieces GetObjGround(const LegacyLevel& level, const Obj& obj);
// As `GetObjGround`, but without asking for the same type.
Pieces GetObjGround_NoType(const LegacyLevel& level, const Obj& obj);
/// None for a piece of type 6 or more.
std::optional<Pieces> GetObjGround_NoTypeXIAOYU5(const LegacyLevel& level, const Obj& obj);
Pieces GetObjGround_SKill(const LegacyLevel& level, const Obj& obj);

Positions CreateZHDown(const LegacyLevel& level, int x, int y);
Positions CreateCXDown(const LegacyLevel& level, int x, int y);
Positions getwjj(const LegacyLevel& level, int x, int y, int dir);
int getKeyIndex(const std::string& key);
int GetziCount(const LegacyLevel& level);

}  // namespace tilva::legacy::Ulti
