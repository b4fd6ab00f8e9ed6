// What the board manager makes of a touch and a drag: the touched piece, and whether a swap stands.

#include "engine/core/object.h"
#include "engine/draw/camera.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/board_effects.h"
#include "legacy_board/core/board_geometry.h"
#include "legacy_board/core/board_guide.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/specials.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

constexpr float kCheckDelay = 0.15f;
// Two pieces of this type or above that carry no skill bounce back from each other, while types up
// to 6 can form lines.
constexpr int kObstacleType = 7;
constexpr int kColourBombType = 6;

// Null counts as no special, so the delayed checks may pass a piece that has gone.
bool IsSpecial(const Obj* piece) { return piece != nullptr && piece->data.skillType != SkillType::None; }

}  // namespace

// False on a board without its special-piece engine, where nothing goes off.
bool ObjGeneration::FireSpecial(Obj& piece) {
  ownLevel().specials->Skill_ClickPoint(piece);
  return true;
}

// Tests the point against a cell-sized square around the place where each active piece stands now,
// so a moving piece is found where it is and not at its cell. The edges count as inside: were
// gridSize 80, a piece at x 200 would take 160 to 240, and a point on a shared edge goes to the
// piece that comes first in objArray.
Obj* ObjGeneration::GetTouchObj(Vec2 screen_point) const {
  const Vec2 world = ScreenToWorld(screen_point);
  const float half = DataManager::gridSize / 2;
  for (const Ref<Obj>& piece : objArray) {
    if (!piece || !piece->object().IsActiveInScene()) continue;
    const Vec2 at = piece->object().WorldPosition();
    if (std::abs(world.x - at.x) > half || std::abs(world.y - at.y) > half) continue;
    // A tutorial step takes touches only on the cells it marks.
    if (BoardGuide::isGuideIng &&
        !(ownLevel().boardGuide && ownLevel().boardGuide->TakesTouch(piece->data.row(), piece->data.col())))
      return nullptr;
    return piece.get();
  }
  return nullptr;
}

// Positions are cells, so side neighbours are at distance 1 and pass, while a diagonal pair at
// about 1.41 does not.
bool ObjGeneration::DistanceChecker(const Obj& first, const Obj& second) const {
  return glm::distance(first.data.pos, second.data.pos) <= 1.0f;
}

// The swap effect passes cells here, with x as the row and y as the column. Going from column 3 to
// 4 gives 0, and from row 3 to row 2 in one column gives -90. A difference in y wins over one in
// x.
float ObjGeneration::GetDirRotationZ(Vec2 from, Vec2 to) {
  if (to.y > from.y) return 0;
  if (to.y < from.y) return 180;
  if (to.x < from.x) return -90;
  if (to.x > from.x) return 90;
  return 0;
}

// The positions change first, so that row() and col() name the new cells when the array is
// written. Callers that still need the old cells copy them beforehand.
void ObjGeneration::SwapCandyPosition(Obj& first, Obj& second) {
  std::swap(first.data.pos, second.data.pos);
  objArray.at(first.data.row(), first.data.col()) = first;
  objArray.at(second.data.row(), second.data.col()) = second;
}

// Moves only the drawn pieces. The callers run it before SwapCandyPosition, while each piece still
// belongs to its old cell.
void ObjGeneration::PlaySwap(Obj& first, Obj& second) {
  AudioManage::Play3DME("switch_sound_1");
  // To the cells, not to where the pieces are drawn, which may be on their way.
  const Vec2 first_at = first.CellPosition();
  first.MoveTo(second.CellPosition());
  second.MoveTo(first_at);
}

// Leaves data.pos and objArray as they are, so a refused swap has nothing to undo here.
void ObjGeneration::Bounce(Obj& first, Obj& second) {
  AudioManage::Play3DME("switch_sound_2");
  first.SetBackAnimation(second);
  second.SetBackAnimation(first);
  ShowSwapEffect(first.data.pos, second.data.pos);
}

void ObjGeneration::ShowSwapEffect(Vec2 at, Vec2 towards) {
  ownLevel().boardEffects->Fx_Swop(
      DataManager::GetPositionByRowCol(ownLevel(), static_cast<int>(at.x), static_cast<int>(at.y)),
      GetDirRotationZ(at, towards));
}

// Asks whether the piece would have `count` matching pieces in line at `cell`, itself not counted:
// 2 means a line of three. Column and row are judged apart, so one match in each does not add up
// to 2.
bool ObjGeneration::PD_CanRemove(const Obj& piece, Vec2 cell, int count) const {
  if (piece.data.type > kColourBombType) return false;
  return static_cast<int>(piece.GetCol(cell, piece.data.type, nullptr, true).size()) >= count ||
         static_cast<int>(piece.GetRow(cell, piece.data.type, nullptr, true).size()) >= count;
}

bool ObjGeneration::PD_CanRemove_NewBuild(const Obj& piece, Vec2 cell, int count) const {
  if (piece.data.type > kColourBombType) return false;
  return static_cast<int>(piece.GetCol(cell, piece.data.type, nullptr, false).size()) >= count ||
         static_cast<int>(piece.GetRow(cell, piece.data.type, nullptr, false).size()) >= count;
}

// The piece itself is always in the list, so a size above 1 means at least one match beside
// `cell`, not yet a full line.
std::vector<Obj*> ObjGeneration::LineList(Obj& piece, Vec2 cell) const {
  std::vector<Obj*> list{&piece};
  if (piece.data.type > kColourBombType) return list;
  for (Obj* other : piece.GetCol(cell, piece.data.type, nullptr, true)) list.push_back(other);
  for (Obj* other : piece.GetRow(cell, piece.data.type, nullptr, true)) list.push_back(other);
  return list;
}

// Tries the cases in a fixed order: debug move, two obstacles, line or special pair, square, lone
// special, and last the bounce. True means that the swap stands and its follow-up has started; a
// debug move changes the board too but returns false.
bool ObjGeneration::RuleChecker(Obj& first, Obj& second) {
  GameManager* game = ownLevel().gameManager;
  if (game->debugMove) {
    PlaySwap(first, second);
    SwapCandyPosition(first, second);
    return false;
  }
  if (first.data.type >= kObstacleType && second.data.type >= kObstacleType && !IsSpecial(&first) &&
      !IsSpecial(&second)) {
    Bounce(first, second);
    return false;
  }
  const Vec2 first_cell = first.data.pos;
  const Vec2 second_cell = second.data.pos;
  // Each piece is measured at the other's cell, before anything moves. The lists and the pair code
  // must come before the type changes below, as they go by the pieces' own types.
  std::vector<Obj*> list1 = LineList(first, second_cell);
  std::vector<Obj*> list2 = LineList(second, first_cell);
  const int code = static_cast<int>(ownLevel().specials->PD_IsCSkill(first, second));
  // A colour bomb takes on its partner's type, so it can complete a line: swapped with a piece of
  // type 2, it counts as a 2 in the tests below. With two bombs, both end up with the second one's
  // type.
  if (first.data.skillType == SkillType::C_SKILL) first.data.type = second.data.type;
  if (second.data.skillType == SkillType::C_SKILL) second.data.type = first.data.type;
  // A pair code is enough by itself, with no line needed.
  if (PD_CanRemove(first, second_cell, 2) || code > 0 || PD_CanRemove(second, first_cell, 2)) {
    SwapIntoLine(first, second, code, std::move(list1), std::move(list2));
    return true;
  }
  // Only swaps without a line or a pair get here. When the first piece is a colour bomb, the
  // square is looked for only if one of the two has a match at its new cell.
  if ((PD_CanRemove(first, second_cell, 1) || PD_CanRemove(second, first_cell, 1) ||
       first.data.skillType != SkillType::C_SKILL) &&
      SwapMakesSquare(first, second)) {
    PlaySwap(first, second);
    ShowSwapEffect(second_cell, first_cell);
    SwapCandyPosition(first, second);
    StartSequence(CandyProcess(list1, list2, &first, &second));
    return true;
  }
  if (IsSpecial(&first) || IsSpecial(&second)) {
    PlaySwap(first, second);
    ShowSwapEffect(first_cell, second_cell);
    SwapCandyPosition(first, second);
    // The first piece goes off if it is special, even when the second is too; the second fires
    // only beside a plain first.
    ClickMoveSkill(IsSpecial(&first) ? first : second, false);
    return true;
  }
  Bounce(first, second);
  return false;
}

void ObjGeneration::SwapIntoLine(Obj& first, Obj& second, int code, std::vector<Obj*> list1,
                                 std::vector<Obj*> list2) {
  const Vec2 first_cell = first.data.pos;
  const Vec2 second_cell = second.data.pos;
  PlaySwap(first, second);
  ShowSwapEffect(first_cell, second_cell);
  SwapCandyPosition(first, second);
  // The first piece is held even when only the second is special. SkillTypePD lets it go if no
  // pair starts, and CandyProcess does so if it is plain and still waiting after the checks.
  if (IsSpecial(&first) || IsSpecial(&second)) first.data.objState = ObjState::WaitRemove;
  if (LevelManager::levelsType == LevelsType::_4) {
    if (first.data.kind() == kinds::kFish) {
      first.TriggerHIe();
    } else if (second.data.kind() == kinds::kFish) {
      second.TriggerHIe();
    }
  }
  const LevelManager* level = ownLevel().levelManager;
  for (const auto& [flag, key] : {std::pair{level->isXN, "NXN"}, std::pair{level->isNQW, "NQW"}}) {
    if (!flag) continue;
    if (first.data.key() == key) {
      first.TriggerXNIe();
    } else if (second.data.key() == key) {
      second.TriggerXNIe();
    }
  }
  // A pair goes off at once and its lines are not checked; without one, the lists go to the
  // delayed check.
  if (code >= 1) {
    SkillTypePD(code, first, second);
  } else {
    StartSequence(CandyProcess(list1, list2, &first, &second));
  }
}

// Tries each piece's type at the other's cell, handing over the cell it comes from as well. It
// reads data.pos as the old cells, so it has to run before SwapCandyPosition.
bool ObjGeneration::SwapMakesSquare(const Obj& first, const Obj& second) const {
  const Vec2 first_cell = first.data.pos;
  const Vec2 second_cell = second.data.pos;
  const RemoveManager* removal = ownLevel().removeManager;
  Vec2 diagonal{-1, -1};
  return removal->Pd_FSkill(static_cast<int>(first_cell.x), static_cast<int>(first_cell.y), second.data.type,
                            static_cast<int>(second_cell.x), static_cast<int>(second_cell.y), diagonal) ||
         removal->Pd_FSkill(static_cast<int>(second_cell.x), static_cast<int>(second_cell.y), first.data.type,
                            static_cast<int>(first_cell.x), static_cast<int>(first_cell.y), diagonal);
}

void ObjGeneration::SkillTypePD(int code, Obj& first, Obj& second) {
  const auto pair = static_cast<Ulti::SkillTypeMax>(code);
  Specials& specials = *ownLevel().specials;
  if (specials.PairClearsMeter(pair)) LevelManager::clearSkillPower();
  if (specials.StartSpecialPair(pair, first, second)) return;
  // A code that no pair has fires nothing, and the piece held for the pair takes part again.
  if (first.data.objState == ObjState::WaitRemove) first.data.objState = ObjState::None;
}

// The parameters live in the coroutine across the wait. The lists hold raw pointers that may be
// stale by then, so only their sizes are read afterwards.
Sequence ObjGeneration::CandyProcess(std::vector<Obj*> list1, std::vector<Obj*> list2, Ref<Obj> first,
                                     Ref<Obj> second) {
  // A count and not a flag, since the waits of several swaps can overlap.
  ++swapChecks;
  co_await Seconds(kCheckDelay);
  --swapChecks;
  // A piece gone meanwhile is no special and is not fired.
  const bool special = IsSpecial(first.get()) || IsSpecial(second.get());
  // Each is looked at while it is there: the other may have left meanwhile, taken by a goal's sweep or a
  // blast, and the line of the one that stays would stand unmatched.
  if (list1.size() > 1 && Present(first.get())) ownLevel().removeManager->CheckObj(*first);
  if (list2.size() > 1 && Present(second.get())) ownLevel().removeManager->CheckObj(*second);
  // A plain piece that was held for the specials and made no line takes part again.
  if (Present(first.get()) && first->data.objState == ObjState::WaitRemove && !IsSpecial(first.get())) {
    first->data.objState = ObjState::None;
  }
  // `special` was read before the line checks, so a swap of two plain pieces fires nothing here,
  // whatever the checks did.
  if (special) ClickMoveSkill2(first.get(), second.get());
  co_await EndOfFrame();
}

// Each special gets its own sequence with a second wait, so after a swap it fires about 0.30 s
// later, 0.15 s for the line check and 0.15 s here.
void ObjGeneration::ClickMoveSkill2(Obj* first, Obj* second) {
  for (Obj* piece : {first, second}) {
    if (Present(piece) && IsSpecial(piece)) StartSequence(IEClickMoveSkill(piece));
  }
}

Sequence ObjGeneration::IEClickMoveSkill(Ref<Obj> piece) {
  ++swapChecks;
  co_await Seconds(kCheckDelay);
  --swapChecks;
  // The piece may have left or lost its skill during the wait, and is then not fired.
  if (Present(piece.get()) && IsSpecial(piece.get())) FireSpecial(*piece);
}

// Only the immediate way calls ObjWait; the delayed one returns before the piece has fired.
void ObjGeneration::ClickMoveSkill(Obj& piece, bool now) {
  if (!now) {
    StartSequence(IEClickMoveSkill(&piece));
    return;
  }
  FireSpecial(piece);
  ownLevel().gameManager->ObjWait();
}

}  // namespace tilva::legacy
