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

bool OnBoard(int x, int y);

// Cell tests.
bool CheckGroudHVT_Skill(int x, int y, int isCandy = 0);
bool CheckObjNull_Skill(int x, int y, int isCandy = 0);
bool CheckObjNull_T_Skill(int x, int y, int isCandy = 0);
bool CheckCandyNull(int x, int y, int isCandy = 0);
bool CheckObjNull_Down(int x, int y, int isCandy = 0);
bool CheckObjNull_Top(int x, int y, int isCandy = 0);
bool isDownNull(int x, int y, int isCandy = 0);
bool isFloorNull(int x, int y);
bool CheckObjIsNoRemove(int x, int y);
bool checktopXN(int col);
bool findeTopNXN(int row, int col);
bool findeTopNQW(int row, int col);
bool checkRewu(const std::vector<std::string>& list, const std::string& key);
bool isNotFly(const std::string& key);
bool checkFind(const Obj*, const void*, int, int);

// Areas.
Positions GetObjLittleH_Skill_Pos(int x, int y);
Positions GetObjLittleV_Skill_Pos(int x, int y);
Positions GetObjGround_L_Skill_Pos(int x, int y);
Positions GetObjBigH_Skill(const Obj& obj);
Positions GetObjBigV_Skill(const Obj& obj);
Positions GetObjBigGround_Tian9_9(const Obj& obj);
Positions FindeGroudT9_9(Positions& objListAll, int x, int y);
Pieces GetObjLittleH_Skill(const Obj& obj);
Pieces GetObjLittleV_Skill(const Obj& obj);
Pieces GetObjLittleH_PropsSkill(const Obj& obj);
Pieces GetObjLittleV_PropsSkill(const Obj& obj);
Pieces GetObjGround_L_Skill(const Obj& obj);
Pieces GetObjGround_T_Skill(const Obj& obj);
Pieces getObjforList(const Positions& positions);
/// Marks for removal the pieces that may still be hit, and answers them.
Pieces RemoveState(const Pieces& pieces);

// Neighbours: below, above, left, right.
Pieces GetObjGround(const Obj& obj);
Pieces GetObjGround_NoType(const Obj& obj);
/// None for a piece of type 6 or more.
std::optional<Pieces> GetObjGround_NoTypeXIAOYU5(const Obj& obj);
Pieces GetObjGround_SKill(const Obj& obj);

Positions CreateZHDown(int x, int y);
Positions CreateCXDown(int x, int y);
Positions getwjj(int x, int y, int dir);
int getKeyIndex(const std::string& key);
int GetziCount();

}  // namespace tilva::legacy::Ulti
