// How a piece becomes a special: its look, sound, identity, goal credits and the merge into it.

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/obj_anim_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/spawn.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

// Replaces the colour number in `data.type`, so a special no longer carries the colour it was made
// from.
constexpr int kMadeSpecialType = 100;
constexpr int kSpecialLight = 6;

/// Whether the win bonus is sending specials, which silences most of their sounds.
bool WinBonusSends(LegacyLevel& level) { return level.gameManager->bwinsendskill; }

struct SkillLook {
  SkillType type;
  std::string_view sound;
  bool sounds_in_win_bonus;
};

// L_SKILL and T_SKILL share a sound, but only the first keeps it during the win bonus. A type
// without a row here gets neither sound nor look from ChangeToSkill.
constexpr SkillLook kLooks[] = {
    {SkillType::X_SKILL, "hvcreate2", false}, {SkillType::H_SKILL, "hvcreate2", false},
    {SkillType::V_SKILL, "hvcreate2", false}, {SkillType::L_SKILL, "tnt2", true},
    {SkillType::T_SKILL, "tnt2", false},      {SkillType::C_SKILL, "magic_compose", true},
};

/// The template of a special's look, and the picture shown while it has none.
std::pair<const Template*, Picture> LookOf(LegacyLevel& level, SkillType type) {
  const MyResources& art = *level.myResources;
  switch (type) {
    case SkillType::X_SKILL:
      return {&art.Flyfeijiobj1, art.GetSkillImg_X()};
    case SkillType::H_SKILL:
      return {&art.HskillAni0, art.GetSkillImg_H()};
    case SkillType::V_SKILL:
      return {&art.VskillAni0, art.GetSkillImg_V()};
    case SkillType::L_SKILL:
      return {&art.TskillAni0, art.GetSkillImg_L()};
    case SkillType::T_SKILL:
      return {&art.TskillAni0, art.GetSkillImg_T()};
    case SkillType::C_SKILL:
      return {&art.C_ChangeAnimObj, art.GetSkillImg_C()};
    default:
      // A null pointer means the type has no look at all; a pointer to an empty template means its
      // picture is shown instead.
      return {nullptr, {}};
  }
}

// Looks for another special of `type` in the whole row or column, gaps included. `self` is
// skipped, so a piece that already has the type doesn't count itself.
bool RowOrColumnHolds(LegacyLevel& level, int row, int col, bool along_row, SkillType type, const Obj& self) {
  const ObjGeneration& board = *level.objGeneration;
  const int count = along_row ? board.objArray.columns() : board.objArray.rows();
  for (int i = 0; i < count; ++i) {
    const Obj* piece = along_row ? board.At(row, i) : board.At(i, col);
    if (piece != nullptr && piece != &self && piece->data.skillType == type) return true;
  }
  return false;
}

}  // namespace

// Settles the final type first, because the identity, sound and look below are all taken from
// `data.skillType`. With `newSkill` None the piece keeps its type and special, but still gets a
// new id and has its look rebuilt if it has one.
void Obj::ChangeToSkill(SkillType newSkill, bool sound, int icount, bool cline, bool cleardown) {
  if (cline) {
    // A second H_SKILL in one row turns into V_SKILL, and a second V_SKILL in one column into
    // H_SKILL. The swap happens once at most: the new direction isn't checked against its own
    // line.
    if (newSkill == SkillType::H_SKILL &&
        RowOrColumnHolds(ownLevel(), data.row(), data.col(), true, SkillType::H_SKILL, *this)) {
      newSkill = SkillType::V_SKILL;
    } else if (newSkill == SkillType::V_SKILL &&
               RowOrColumnHolds(ownLevel(), data.row(), data.col(), false, SkillType::V_SKILL, *this)) {
      newSkill = SkillType::H_SKILL;
    }
  } else if (sound) {
    // Goal credits go out only for a change with sound and without `cline`, one for each index
    // from 0 to `icount` - 1.
    for (int i = 0; i < icount; ++i) ownLevel().removeManager->RenwuNewFly(*this, i);
  }
  if (newSkill != SkillType::None) {
    data.skillType = newSkill;
    data.type = kMadeSpecialType;
  }
  // The random middle part makes it less likely that two specials of one kind, made at the same
  // reading, share an id.
  data.skillid = fmt::format("{}-{}-{}", static_cast<long long>(Ulti::gethaomiao()), Ulti::RandomInt(10, 100),
                             SkillName(data.skillType));
  for (const SkillLook& look : kLooks) {
    if (look.type != data.skillType) continue;
    if (look.type == SkillType::X_SKILL && cline) data.CXSKILL = true;
    if (sound && (look.sounds_in_win_bonus || !WinBonusSends(ownLevel()))) AudioManage::Play3DME(look.sound);
    ShowSkillLook();
  }
  ownLevel().gameManager->ChangeSkill();
  if (lightObj) lightObj->SetPicture(ownLevel().myResources->GetObjImg_Light(kSpecialLight));
  if (cleardown) {
    // `Find` comes first because `at` is read only for a cell that the array has; the second test
    // then skips an empty one.
    if (ownLevel().downGeneration->downArray.Find(data.row(), data.col()) &&
        ownLevel().downGeneration->downArray.at(data.row(), data.col())) {
      ownLevel().downGeneration->DesDownObj(data.row(), data.col());
    }
  }
}

void Obj::ShowSkillLook() {
  const auto [look, picture] = LookOf(ownLevel(), data.skillType);
  // A type without a look returns before clearChild, so the piece keeps what it shows now.
  if (look == nullptr) return;
  clearChild();
  // The copy needs `otherObj` as its parent. When it is made, the still picture is blanked so that
  // the two don't show together; otherwise the picture stands in.
  if (*look && otherObj) {
    SpawnCopy(*otherObj, SkillName(data.skillType), *look);
    if (img) img->SetPicture({});
  } else if (img) {
    img->SetPicture(picture);
  }
}

void Obj::InitCreateSkill(int iCreateSkillType) {
  constexpr SkillType kByNumber[] = {SkillType::None,    SkillType::H_SKILL, SkillType::V_SKILL,
                                     SkillType::L_SKILL, SkillType::X_SKILL, SkillType::C_SKILL};
  // Keeps the index inside the table and leaves out entry 0. For example, 3 makes L_SKILL and 4
  // makes X_SKILL, while 0 or 6 changes nothing. The change is silent, so it sends no goal credits
  // either.
  if (iCreateSkillType < 1 || iCreateSkillType > 5) return;
  ChangeToSkill(kByNumber[iCreateSkillType], false, 1, false, false);
}

// Only adds an effect under `otherObj`; the type, special and id of the piece stay as they are.
void Obj::WinChangeToSkill() {
  if (ownLevel().myResources->stepFx && otherObj) {
    SpawnCopy(*otherObj, "step", ownLevel().myResources->stepFx);
  }
}

void Obj::ChangeSkillMove(Vec2 position, int index) {
  // The flag is set even when there is no animator to play the move.
  data.changeSkillMove = true;
  if (animManager) animManager->ChangeSkillMove(position, index);
}

void Obj::ChangeSkillMoveEnd(int) {
  // A merged piece leaves as a removed one would.
  data.objState = ObjState::ReMoveIng;
  ownLevel().removeManager->Remove(this, true, SkillType::None, false, "", -1, -1, -1);
  // Asked for after Remove, so that the search for drops starts from the board as the removal
  // leaves it.
  ownLevel().dropManager->StartDetectDrop(false);
}

}  // namespace tilva::legacy
