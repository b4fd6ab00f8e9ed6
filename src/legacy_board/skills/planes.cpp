// The plane special: its chain, its launches, its flights and where they land.
#include <optional>

#include "engine/time/tween.h"
#include "foundation/bridge/bridge.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/steady_pace.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/slot_boxes.h"
#include "legacy_board/skills/skill_manager.h"
#include "legacy_board/skills/target_choice.h"

namespace tilva::legacy {
namespace {

/// How often a waiting chain or plane looks at the clock again.
constexpr float kPollSeconds = 0.1f;
// SkillRemoveIE_X waits this long between launches, so a chain goes up as a quick string of planes
// rather than in one frame.
constexpr float kChainPace = 0.025f;
// The test is strictly greater: five planes launch with no extra wait, and six get
// kLongChainDelayMs.
constexpr int kLongChain = 5;
constexpr int kLongChainDelayMs = 300;
// Counted from flytime, which a later chain sets anew, so a chain that is still waiting then waits
// for the later one too.
constexpr double kChainMs = 600;
constexpr float kNeighbourDelay = 0.2f;
constexpr float kScaleIn = 0.1f;
// A cell stays marked in xArray for this long after a plane arrives over it.
constexpr float kLockSeconds = 3;
constexpr float kPlaneDepthShift = 0.3f;
/// A flight takes this long for each unit of its length, plus a start of its own.
constexpr float kFlightSecondsPerUnit = 0.045f;
constexpr float kPlaneFlightStart = 0.5f;
constexpr float kCarrierFlightStart = 0.7f;
/// The bend of a plane's path, and of a carrier's, by how far off the straight line it lies.
constexpr int kPlaneBend = 2;
constexpr int kCarrierBend = 4;
constexpr float kLandingScale = 1.1f;
constexpr float kLandingStep = 0.01f;
/// Over its cell a plane swells this many times before it lands.
constexpr int kLandingSwells = 2;

// Null means either that the grid has no such cell or that the cell is empty, so callers can pass
// any position and need only one test.
Obj* PieceAt(LegacyLevel& level, int row, int col) {
  const Ref<Obj>* cell = level.objGeneration->objArray.Find(row, col);
  return cell ? cell->get() : nullptr;
}

bool HasDown(LegacyLevel& level, int row, int col) {
  const Ref<DownObj>* down = level.downGeneration->downArray.Find(row, col);
  return down != nullptr && *down;
}

TopObj* CoverAt(LegacyLevel& level, int row, int col) {
  const Ref<TopObj>* cover = level.topGeneration->TopObjArray.Find(row, col);
  return cover ? cover->get() : nullptr;
}

// The casts cut toward zero, so the -1 that the target search gives for no target comes through as
// -1 and can be compared exactly.
Vec2i CellOf(Vec2 cell) { return {static_cast<int>(cell.x), static_cast<int>(cell.y)}; }

// Compared with flycount, which starts at 0 and grows by one with each flight onward. A limit of 1
// allows one change of target, and a limit of 3 allows three.
int FlyOnLimit() { return LevelManager::levelsType == LevelsType::_10 ? 3 : 1; }

// A floor object on the cell gives the position directly. Where there is none, the computed
// position is local to the piece board and has to go through that object's transform before a
// flight can use it.
Vec2 FloorWorld(LegacyLevel& level, Vec2i cell) {
  if (const auto* floor = level.gridGeneration->floorObjArray.Find(cell.x, cell.y); floor && *floor) {
    return (*floor)->object().WorldPosition();
  }
  const Vec2 local = DataManager::GetPositionByRowCol(level, cell.x, cell.y);
  return level.objGeneration->object().WorldTransform().Point(local);
}

}  // namespace

// Looks at the flight objects themselves rather than at skillXFlying, which is one flag for all
// planes and is cleared as soon as one of them lands. An object already being destroyed no longer
// counts, though it may still be among the children.
bool SkillManager::PlanesInTheAir() const {
  const FlyGeneration* flights = ownLevel().flyGeneration;
  if (!flights->flyParent) return false;
  return std::ranges::any_of(flights->flyParent->children(), [](const Object* flight) {
    return (flight->name() == kPlaneName || flight->name() == kCarrierName) && !flight->IsBeingDestroyed();
  });
}

void SkillManager::StartPlane(Obj& obj) { StartSequence(SkillRemoveIE_X(obj)); }

// Runs one chain from the piece that was set off. It gathers the planes, launches them at a steady
// pace, gives up the busy mark and then asks for a drop once kChainMs has passed since the last
// chain began. A piece already in state RemoveOK launches nothing but still goes through the
// ending below.
Sequence SkillManager::SkillRemoveIE_X(Ref<Obj> obj) {
  // A plane special gone before its chain begins still ends it: the busy mark was set as it went off, and
  // left set it would keep the board from taking a touch until another blast ended, for good on a board
  // where none comes.
  if (!obj || !obj->IsOnBoard()) {
    TriggerSkillEnd();
    co_return;
  }
  if (obj->data.objState != ObjState::RemoveOK) {
    skillXFlying = true;
    flytime = Ulti::gethaomiao();
    std::vector<Obj*> chain;
    // The piece joins its own chain only if it is not yet being removed. The test must come before
    // the next line, which sets that very state.
    if (obj->data.objState != ObjState::ReMoveIng) chain.push_back(obj.get());
    obj->data.objState = ObjState::ReMoveIng;
    ownLevel().objGeneration->IsObjGroundXAll(chain, obj->data.row(), obj->data.col());
    const int delay = static_cast<int>(chain.size()) > kLongChain ? kLongChainDelayMs : 0;
    // Held as references because the loop below waits between launches and a piece may go in that
    // time; one that has gone is skipped but still uses up its beat.
    std::vector<Ref<Obj>> planes(chain.begin(), chain.end());
    SteadyPace pace(kChainPace);
    for (const Ref<Obj>& piece : planes) {
      AudioManage::PlayME("flyfly");
      if (piece) SkillXPlay(*piece, delay);
      co_await pace.Next();
    }
  }
  co_await Seconds(0.01f);
  // The busy mark goes before the wait below, not after it. With polls of 0.1 s, the closing drop
  // request comes about 600 to 700 ms after flytime.
  TriggerSkillEnd();
  while (Ulti::gethaomiao() - flytime < kChainMs) co_await Seconds(kPollSeconds);
  ownLevel().dropManager->StartDetectDrop(false);
}

// Hits the neighbours, removes the piece and sends up its plane, in that order. The position is
// read before Remove because the plane starts where the piece stood. A piece with CXSKILL set
// skips the neighbour blast but still flies.
void SkillManager::SkillXPlay(Obj& obj, int time) {
  if (!obj.IsOnBoard()) return;
  if (!obj.data.CXSKILL) SkillXplayNoFlay(obj, -1, -1);
  const Vec2 position = obj.object().WorldPosition();
  AudioManage::PlayME("flyup");
  ownLevel().removeManager->Remove(&obj, false, SkillType::X_SKILL, true, "0", -1, -1, 0);
  movetoRemoveX(position, SkillType::X_SKILL, 0, time);
}

// A row or col of -1 means the piece's own, each taken separately. Other values move the centre of
// the neighbour blast while the take-off effect stays with the piece.
void SkillManager::SkillXplayNoFlay(Obj& obj, int row, int col) {
  if (row == -1) row = obj.data.row();
  if (col == -1) col = obj.data.col();
  SkillXplayNoFlay(obj.object().WorldPosition(), {obj.data.row(), obj.data.col()}, obj.data.type, row, col);
}

// Takes plain values instead of a piece, so it can be called after the piece has been removed. The
// effect plays at world and cell, while the neighbours are those of row and col, which may be a
// different cell.
void SkillManager::SkillXplayNoFlay(Vec2 world, Vec2i cell, int type, int row, int col) {
  BuildSkillFx(world, cell, SkillType::X_SKILL, type, 1);
  const std::optional<std::vector<Obj*>> found = ownLevel().objGeneration->IsObjGroundAllforX(row, col);
  if (!found || found->empty()) return;
  const std::vector<Obj*>& neighbours = *found;
  // ClearQW runs at once for the neighbours' cells, ahead of the delayed removal that starts
  // below.
  if (ownLevel().levelManager->isNQW) {
    for (Obj* piece : neighbours) ownLevel().removeManager->ClearQW(piece->data.row(), piece->data.col());
  }
  StartSequence(IERemoveX4(std::vector<Ref<Obj>>(neighbours.begin(), neighbours.end())));
}

// Removes the neighbours after a short delay. The checks are made after the wait, since the list
// was drawn up before it.
Sequence SkillManager::IERemoveX4(std::vector<Ref<Obj>> groundObjs) {
  co_await Seconds(kNeighbourDelay);
  for (const Ref<Obj>& piece : groundObjs) {
    // A piece that has gone meanwhile, or come out of the pool elsewhere, is passed over; so is one already
    // on its way out, such as the other plane of a pair, which would otherwise be ended twice.
    if (!piece || !piece->IsOnBoard() || piece->data.objState == ObjState::ReMoveIng) continue;
    // Anchors and frogs are left standing by the neighbour blast.
    if (piece->data.kind() == kinds::kAnchor || piece->data.kind() == kinds::kFrog) continue;
    // No source piece is passed, so RemoveObj treats a special among the neighbours as hit by
    // something else and can set it off instead of just removing it.
    RemoveObj(piece.get(), nullptr, SkillType::X_SKILL,
              std::to_string(static_cast<long long>(Ulti::gethaomiao())));
  }
}

// Spawns a plane and starts its wait. Index 0 starts exactly at startPos, while 1 and 2 are moved
// 0.3 to either side and 0.3 up, so that three planes from one spot do not cover each other.
// Returns null when there is no parent to fly under.
Object* SkillManager::movetoRemoveX(Vec2 startPos, SkillType a, int index, int time) {
  FlyGeneration* flights = ownLevel().flyGeneration;
  if (!flights->flyParent) return nullptr;
  if (index == 1) startPos += Vec2(kPlaneDepthShift, kPlaneDepthShift);
  if (index == 2) startPos += Vec2(-kPlaneDepthShift, kPlaneDepthShift);
  Object& plane = flights->flyParent->Spawn(kPlaneName, [&](Object& it) -> Object& {
    if (flights->flyfeijiPrefab) flights->flyfeijiPrefab(it);
    return it;
  });
  plane.SetLocalPosition(startPos).SetScale({1, 0});
  tween::Scale(plane, 1, kScaleIn);
  // Shared by all planes: a new launch restarts the wait of those still waiting in feijioneIE.
  // Three planes launched together with 300 ms therefore leave together, 300 ms after the last of
  // them.
  lastFeijiOne = Ulti::gethaomiao();
  AudioManage::PlayME("flyfly");
  StartSequence(feijioneIE(plane, a, time));
  return &plane;
}

// A time of 0 passes the loop at once. The target is picked only after the wait, so the choice
// rests on the board as it is when the plane leaves, not when it was spawned.
Sequence SkillManager::feijioneIE(Ref<Object> flyTr, SkillType kind, int time) {
  while (Ulti::gethaomiao() - lastFeijiOne < time) co_await Seconds(kPollSeconds);
  const Vec2i target = CellOf(Ulti::GetObjGround_X_Skill(ownLevel()));
  // With no target left the flight ends here, so this branch does what Land would have done: it
  // destroys the plane, clears the flag and asks for a drop.
  if (target.x == -1) {
    if (flyTr) flyTr->Destroy();
    skillXFlying = false;
    ownLevel().dropManager->StartDetectDrop(false);
    co_return;
  }
  if (flyTr) FJFlyx(*flyTr, target, kind, 0, 0);
}

// Gives a point beside the middle of the line, at a right angle to it, off by half the line's
// length divided by r. From (0,0) to (4,0) with r = 2, the middle is (2,0) and the result is (2,1)
// when bOrientation is true and (2,-1) when it is false; r = 4 halves the offset to 0.5. r must
// not be 0.
Vec2 SkillManager::GetCenterPost(Vec2 from, Vec2 to, int r, bool bOrientation) {
  const Vec2 m = (from + to) / 2.f;
  const Vec2 d = m - from;
  const float rr = static_cast<float>(r);
  return bOrientation ? Vec2(m.x - d.y / rr, m.y + d.x / rr) : Vec2(m.x + d.y / rr, m.y - d.x / rr);
}

// Starts a flight, both the first one and a flight onward from LandPlane. The stages follow each
// other through tween callbacks: scale to full size, PlaneTakesOff, PlaneSwells, Land. The
// callbacks hold a reference and test it, since the plane may be destroyed between stages.
void SkillManager::FJFlyx(Object& flyTr, Vec2i topos, SkillType a, int flycount, int /*istwoskill*/) {
  if (a != SkillType::X_SKILL) AudioManage::PlayME("fly2flay");
  const Ref<Object> plane = flyTr;
  const Vec2 target = FloorWorld(ownLevel(), topos);
  tween::Scale(flyTr, 1, kScaleIn).OnComplete({this, [this, plane, target, topos, a, flycount] {
                                                 PlaneTakesOff(plane, target, topos, a, flycount);
                                               }});
}

void SkillManager::PlaneTakesOff(Ref<Object> plane, Vec2 target, Vec2i topos, SkillType a, int flycount) {
  if (!plane) return;
  AudioManage::Play3DME("target_fly");
  const Vec2 from = plane->WorldPosition();
  const bool carries = a != SkillType::X_SKILL;
  const Vec2 bend =
      GetCenterPost(from, target, carries ? kCarrierBend : kPlaneBend, Ulti::RandomInt(1, 10) < 5);
  // The time grows with the length on top of a fixed start. Over 10 units a plain plane takes 0.45
  // + 0.5 = 0.95 s, and a carrier 0.45 + 0.7 = 1.15 s.
  const float seconds = glm::distance(from, target) * kFlightSecondsPerUnit +
                        (carries ? kCarrierFlightStart : kPlaneFlightStart);
  plane->SetRotation(AngleOf(target - from) - 90);
  tween::Path(*plane, {bend, target}, seconds, tween::PathShape::kCatmullRom)
      .WithEase(Ease::kLinear)
      .OnComplete({this, [this, plane, topos, a, flycount] {
                     PlaneSwells(plane, topos, a, flycount, kLandingSwells);
                   }});
}

// Calls itself from the end of each tween with one swell fewer: 2, then 1, then 0, where it lands.
void SkillManager::PlaneSwells(Ref<Object> plane, Vec2i topos, SkillType a, int flycount, int swells) {
  if (!plane) return;
  if (swells == 0) {
    Land(*plane, topos, a, flycount);
    return;
  }
  tween::Scale(*plane, kLandingScale, kLandingStep)
      .OnComplete({this, [this, plane, topos, a, flycount, swells] {
                     PlaneSwells(plane, topos, a, flycount, swells - 1);
                   }});
}

// True when nothing on the cell gives a reason to hit it, which lets PlaneFliesOn send the plane
// elsewhere. The reasons are a goal piece, an anchor or a frog from this row upward, something in
// the down layer, or one of the listed covers. A bcount above 1 gives false at once, so a plane on
// its third arrival settles for an ordinary piece.
bool SkillManager::checkRenwu(Vec2i vs, int bcount) const {
  if (bcount > 1) return false;
  const int row = vs.x;
  const int col = vs.y;
  if (const Obj* piece = PieceAt(ownLevel(), row, col)) {
    const std::vector<std::string> goals = Ulti::getRenwuKey(ownLevel());
    if (!goals.empty() && std::ranges::find(goals, piece->data.clearkey) != goals.end()) return false;
  }
  const int height = ownLevel().levelManager->GribVisibleSize.height;
  // Starts at the cell's own row, so an anchor or frog standing right here counts as well as one
  // higher in the column. Empty cells are passed over rather than ending the search.
  for (int up = row; up < height; ++up) {
    const Obj* above = PieceAt(ownLevel(), up, col);
    if (above == nullptr) continue;
    if (ownLevel().levelManager->isXN && above->data.kind() == kinds::kAnchor) return false;
    if (ownLevel().levelManager->isNQW && above->data.kind() == kinds::kFrog) return false;
  }
  if (HasDown(ownLevel(), row, col)) return false;
  if (const TopObj* cover = CoverAt(ownLevel(), row, col)) {
    const ObjKind kind = cover->top.kind;
    if (kind == kinds::kTileCover || kind == kinds::kNet || kind == kinds::kChain || kind == kinds::kChains)
      return false;
  }
  return true;
}

// Marks a cell as taken by a plane. A slot box keeps its own account through findRemove, which is
// told as well.
void SkillManager::AddFindX(int row, int col) {
  if (Obj* piece = PieceAt(ownLevel(), row, col); piece && piece->data.kind() == kinds::kSlotBox) {
    if (auto* box = piece->Carried<Obj_YS>()) {
      box->findRemove();
    } else {
      // The piece here carries no box itself, so the box is looked for on the left, upper left and
      // upper neighbours. For cell (3,5) these are (3,4), (4,4) and (4,5). Positions off the board
      // are tested first and skipped.
      for (const Vec2i& near : {Vec2i{row, col - 1}, Vec2i{row + 1, col - 1}, Vec2i{row + 1, col}}) {
        Obj* holder =
            Ulti::OnBoard(ownLevel(), near.x, near.y) ? PieceAt(ownLevel(), near.x, near.y) : nullptr;
        if (auto* box = holder ? holder->Carried<Obj_YS>() : nullptr) box->findRemove();
      }
    }
  }
  if (xArray.Contains(row, col)) xArray.at(row, col) = true;
}

void SkillManager::DelFindx(Vec2i cell) { StartSequence(IEDelFindx(cell)); }

Sequence SkillManager::IEDelFindx(Vec2i cell) {
  co_await Seconds(kLockSeconds);
  DelFindXN(cell);
}

void SkillManager::DelFindXN(Vec2i cell) {
  if (xArray.Contains(cell.x, cell.y)) xArray.at(cell.x, cell.y) = false;
}

void SkillManager::movetoRemove2Obj(Object& obj1, Vec2 /*startPos*/, Vec2i topos, SkillType a) {
  FJFlyx(obj1, topos, a, 0, 0);
}

// A false from LandPlane means that the plane has flown on or has already been destroyed there, so
// it must not be touched again. In the other cases the flight ends here.
void SkillManager::Land(Object& plane, Vec2i topos, SkillType kind, int flycount) {
  if (kind == SkillType::X_SKILL) {
    if (!LandPlane(plane, topos, flycount)) return;
  } else {
    LandCarried(plane, topos, kind);
  }
  plane.Destroy();
  skillXFlying = false;
  ownLevel().dropManager->StartDetectDrop(false);
}

// Decides whether a plane goes on to another target instead of landing.
bool SkillManager::PlaneFliesOn(const Obj* piece, Vec2i topos, bool down, bool cover, int flycount) {
  const int limit = FlyOnLimit();
  // An empty cell with nothing in the down layer is worth no landing while flights remain. Once
  // the limit is reached the plane lands whatever is there.
  if (piece == nullptr || flycount >= limit) return !down && flycount < limit;
  const ObjKind kind = piece->data.kind();
  // The crushers, the pipes and the bow tie boxes keep a plane back, as the coins and the hat do.
  const bool held = kind.Is(Family::Crusher) || kind.Is(Family::Pipe) || kind.Is(Family::BowTieBox);
  // Anchors and frogs are let through beside checkRenwu, because that check refuses the cells they
  // stand on when isXN or isNQW is set.
  const bool may = (checkRenwu(topos, flycount) && kind != kinds::kCoin && kind != kinds::kHat && !held) ||
                   kind == kinds::kAnchor || kind == kinds::kFrog;
  return may && !down && !cover;
}

// Returns true when the plane has hit its cell and the caller should finish the flight, and false
// when it has flown on or found no further target.
bool SkillManager::LandPlane(Object& plane, Vec2i topos, int flycount) {
  const int row = topos.x;
  const int col = topos.y;
  // Runs on each arrival, also when the plane then flies on, so a cell that is passed over is
  // unmarked too.
  DelFindx(topos);
  Obj* piece = PieceAt(ownLevel(), row, col);
  const bool down = HasDown(ownLevel(), row, col);
  const bool cover = CoverAt(ownLevel(), row, col) != nullptr;
  if (PlaneFliesOn(piece, topos, down, cover, flycount)) {
    const Vec2i next = CellOf(Ulti::GetObjGround_X_Skill(ownLevel()));
    if (next.x == -1) {
      skillXFlying = false;
      ownLevel().dropManager->StartDetectDrop(false);
      plane.Destroy();
      return false;
    }
    FJFlyx(plane, next, SkillType::X_SKILL, flycount + 1, 0);
    return false;
  }
  tween::Scale(plane, 0, kLandingStep);
  ownLevel().objGeneration->Clear();
  AudioManage::Play3DME("flyhit");
  tlivamatchAPI::dd3();
  if (piece != nullptr) {
    piece->data.objState = ObjState::ReMoveIng;
    ownLevel().fxGeneration->Fx_XDown_Skill(piece->object().LocalPosition());
    if (piece->data.skillType != SkillType::None) {
      // Back to None before the special is set off: SkillRemoveIE_X leaves a piece in state
      // ReMoveIng out of its own chain, so a plane hit by a plane would otherwise not launch.
      piece->data.objState = ObjState::None;
      TriggerSkill(*piece);
    } else {
      ownLevel().removeManager->Remove(piece, true, SkillType::X_SKILL, true, "0", -1, -1, 0);
    }
  } else if (down) {
    // Only reached with no piece on the cell, so the down layer is hit by row and column with a
    // null piece.
    ownLevel().removeManager->Remove(nullptr, true, SkillType::X_SKILL, true, "x", row, col, 0);
  }
  ownLevel().dropManager->StartDetectDrop(false);
  return true;
}

// Sets off the carried blast at the landing cell. The blasts work from positions, not from a
// special piece, so the cell may be empty.
void SkillManager::LandCarried(Object& plane, Vec2i topos, SkillType kind) {
  const int row = topos.x;
  const int col = topos.y;
  tween::Scale(plane, 0, kLandingStep);
  const Vec2 floor = FloorWorld(ownLevel(), topos);
  const Vec2 local = DataManager::GetPositionByRowCol(ownLevel(), row, col);
  ownLevel().fxGeneration->Fx_XDown_Skill(local);
  tlivamatchAPI::dd3();
  if (kind == SkillType::L_SKILL || kind == SkillType::T_SKILL) {
    AudioManage::Play3DME("tnt3");
    Ulti::Positions cells = Ulti::GetObjGround_L_Skill_Pos(ownLevel(), row, col);
    // The plane's own cell is added to the area by hand, and the blast then runs as T_SKILL even
    // when L_SKILL was carried.
    cells.push_back(Vec2(row, col));
    StartSequence(FlaySkillRemoveIE_LT(floor, topos, std::move(cells), SkillType::T_SKILL));
  } else if (kind == SkillType::H_SKILL) {
    AudioManage::Play3DME("hvhit");
    StartSequence(SkillRemoveIE_HVFly(floor, topos, Ulti::GetObjLittleH_Skill_Pos(ownLevel(), row, col),
                                      SkillType::H_SKILL));
  } else if (kind == SkillType::V_SKILL) {
    AudioManage::Play3DME("hvhit");
    StartSequence(SkillRemoveIE_HVFly(floor, topos, Ulti::GetObjLittleV_Skill_Pos(ownLevel(), row, col),
                                      SkillType::V_SKILL));
  }
}

}  // namespace tilva::legacy
