// The double colour bomb and the board-wide clear, which go out in square rings.
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/steady_pace.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/skill_manager.h"

namespace tilva::legacy {
namespace {

// Counted over the whole spread, not in a row: a ring with cells between two empty ones does not
// reset the count.
constexpr int kEmptyRingsToStop = 3;
constexpr float kPlaySeconds = 2.8f;
constexpr float kRingPace = 0.1f;
constexpr float kRingsEnd = 1;
constexpr float kClearEnd = 0.15f;

}  // namespace

// Appends square rings to bigC_DesList, nearest first, starting with the given bounds and growing
// them by one on each side. Empty rings are not stored. Once the bounds have left the board on all
// sides the rings stay empty, which is what ends the loop.
void SkillManager::CC_SkillDesAllObj(int row_u, int col_l, int row_d, int col_r, Rings& bigC_DesList,
                                     int closeCount) {
  const LegacyLevel& level = ownLevel();
  const Size size = level.levelManager->GribVisibleSize;
  for (;;) {
    std::vector<Vec2i> ring;
    const auto take = [&ring, &level](int row, int col) {
      if (Ulti::CheckGroudHVT_Skill(level, row, col, false)) ring.push_back({row, col});
    };
    // Only the ends of each side are clamped to the board. The side itself keeps its true row or
    // column and is skipped when that is outside, so a clamped side is never walked in its place.
    const int left = std::max(col_l, 0);
    const int right = std::min(col_r, size.width - 1);
    const int bottom = std::max(row_d, 0);
    const int top = std::min(row_u, size.height - 1);
    if (row_u < size.height) {
      for (int col = left; col <= right; ++col) take(row_u, col);
    }
    if (row_d >= 0) {
      for (int col = left; col <= right; ++col) take(row_d, col);
    }
    if (col_l >= 0) {
      for (int row = bottom; row <= top; ++row) take(row, col_l);
    }
    if (col_r < size.width) {
      for (int row = bottom; row <= top; ++row) take(row, col_r);
    }
    if (ring.empty()) {
      if (++closeCount >= kEmptyRingsToStop) return;
    } else {
      // Corners are met by a row and by a column. Around cell (0,0) the first ring meets (1,1)
      // along the top and again along the right, and it must be kept once.
      std::vector<Vec2i> unique;
      for (const Vec2i& cell : ring) {
        if (std::ranges::find(unique, cell) == unique.end()) unique.push_back(cell);
      }
      bigC_DesList.push_back(std::move(unique));
    }
    ++row_u;
    --row_d;
    --col_l;
    ++col_r;
  }
}

void SkillManager::AddBigC_Skill(Obj& obj1, Obj& obj2) { StartSequence(IEAddBigC_Skill(obj1, obj2)); }

Sequence SkillManager::IEAddBigC_Skill(Ref<Obj> obj1, Ref<Obj> obj2) {
  // Stays set until CC_Des has cleared the last ring, so the early exit below has to reset it
  // itself.
  isCCSillIng = true;
  if (!obj1 || !obj2) {
    isCCSillIng = false;
    co_return;
  }
  const Vec2i centre{obj1->data.row(), obj1->data.col()};
  // Read before the pieces are killed, as the effects after the long wait still need the place.
  const Vec2 middle = (obj1->object().LocalPosition() + obj2->object().LocalPosition()) / 2.f;
  obj1->SetOrderLayer(true, Obj::kLiftedOrder);
  obj2->SetOrderLayer(true, Obj::kLiftedOrder);
  AudioManage::Play3DME("lightball_lightball_combo");
  ownLevel().removeManager->KillObj(*obj2);
  // Tested again because killing the second piece may have taken this one with it.
  if (obj1) ownLevel().removeManager->KillObj(*obj1);
  Rings rings;
  // Centred on the first piece, whose own cell belongs to no ring. The cells are fixed now, before
  // the wait, but ClearRingCell looks up what stands on them when their turn comes.
  CC_SkillDesAllObj(centre.x + 1, centre.y - 1, centre.x - 1, centre.y + 1, rings, 0);
  FxGeneration* fx = ownLevel().fxGeneration;
  fx->Fx_CC_Play2(middle);
  co_await Seconds(kPlaySeconds);
  ownLevel().fxGeneration->Fx_CC_Skill2(middle);
  StartSequence(CC_Des(std::move(rings)));
  ownLevel().fxGeneration->Fx_CC_Skill3(middle);
}

// Hits the piece, or the down layer only where no piece stands. It goes to Remove directly and not
// through RemoveObj, so a special in the ring is not set off from here.
void SkillManager::ClearRingCell(Vec2i cell, const std::string& id) {
  const Ref<Obj>* found = ownLevel().objGeneration->objArray.Find(cell.x, cell.y);
  if (found != nullptr && *found) {
    Obj& piece = **found;
    piece.data.objState = ObjState::ReMoveIng;
    ownLevel().removeManager->Remove(&piece, false, SkillType::CC_SKILL, true, id, -1, -1, 0);
  } else {
    const Ref<DownObj>* down = ownLevel().downGeneration->downArray.Find(cell.x, cell.y);
    if (down != nullptr && *down) ownLevel().downGeneration->DesDownObj(cell.x, cell.y);
  }
}

// Clears one ring per beat under a single skill id, then releases the flag before asking for the
// drop.
Sequence SkillManager::CC_Des(Rings bigC_DesList) {
  SkillUse_FX();
  const std::string id = NewSkillId("CC");
  SteadyPace pace(kRingPace);
  for (const std::vector<Vec2i>& ring : bigC_DesList) {
    co_await pace.Next();
    for (const Vec2i& cell : ring) ClearRingCell(cell, id);
  }
  co_await Seconds(kRingsEnd);
  co_await EndOfFrame();
  isCCSillIng = false;
  ownLevel().dropManager->StartDetectDrop(false);
  ownLevel().removeManager->RefreshRemoveObj();
}

void SkillManager::skillall(int row, int col) {
  Rings rings;
  CC_SkillDesAllObj(row + 1, col - 1, row - 1, col + 1, rings, 0);
  StartSequence(DesAll(std::move(rings)));
}

// Same clearing as CC_Des, but all rings go in one frame and isCCSillIng is left alone.
Sequence SkillManager::DesAll(Rings bigC_DesList) {
  SkillUse_FX();
  const std::string id = NewSkillId("CC");
  for (const std::vector<Vec2i>& ring : bigC_DesList) {
    for (const Vec2i& cell : ring) ClearRingCell(cell, id);
  }
  co_await Seconds(kClearEnd);
  co_await EndOfFrame();
  ownLevel().dropManager->StartDetectDrop(false);
  ownLevel().removeManager->RefreshRemoveObj();
}

}  // namespace tilva::legacy
