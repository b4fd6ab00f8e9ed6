#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/game_static.h"
#include "legacy_board/core/board_geometry.h"
#include "legacy_board/core/grid.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/specials.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {

class DownObj;

/// A colour bomb's job: the bomb, the colour it takes (-1 for its own choice), the special its partner was,
/// and that partner.
struct SkillQueueData {
  Ref<Obj> obj;
  int type = -1;
  SkillType skillType = SkillType::None;
  Ref<Obj> obj2;
};

/// The special pieces of the older board: what each does when it fires, the waves that carry its blast over
/// its cells, and the one rule by which a blast hits a piece.
class SkillManager final : public Specials, public LevelPart<SkillManager> {
 public:
  static inline double& lastFeijiOne = GameStatic(0.0);

  /// A special made less than this long ago is spared by a blast.
  static constexpr double kFreshSpecialMs = 800;
  /// The names of a plane's flight and of a carrier's, under the flights' parent.
  static constexpr std::string_view kPlaneName = "plane";
  static constexpr std::string_view kCarrierName = "carrier";
  /// A special made less than this long ago is not taken into a blast's area.
  static constexpr double kNewSpecialMs = 500;

  // Firing.
  void TriggerSkill(Obj& obj);
  void TriggerStateStart();
  void Skill_Trigger(Obj& obj);
  void TriggerSkillEnd();
  /// A blast reaches `desObj`: a special fires, anything else is removed.
  void RemoveObj(Obj* desObj, Obj* obj, SkillType isSkill, const std::string& skillid) override;
  std::vector<Obj*> FindSkillRemoveTarget(SkillType skillType, Obj* obj, int c_type);
  std::vector<DownObj*> FindSkillRemoveTargetDown(SkillType skillType, Obj* obj, int c_type);
  void SetDownAffect(const std::vector<Obj*>& desObjs, const std::vector<Vec2i>& vector2s);
  void BuildSkillFx(Vec2 worldPos, Vec2i pos, SkillType skillType, int type, int path);
  void SkillUse_FX();
  // The recoil of the pieces around a blast, which the board plays.
  void ObjDeviationAnim_Hv(Vec2i pos, bool isH);
  void ObjDeviationAnim(Vec2 worldPos);
  void ObjDeviationAnim_T(Vec2i pos, Vec2 worldPos);
  void Skill_ClickPoint(Obj& obj) override;
  Sequence Skill_TriggerIE2(std::vector<Ref<Obj>> targetObjs, Ref<Obj> obj);

  // The waves.
  Sequence SkillRemoveIE_HV(Ref<Obj> obj, Ulti::Positions targetObjs, SkillType skillType);
  Sequence SkillRemoveIE_THVBIG(Vec2 pos3, Vec2i pos, Ulti::Positions targetObjs, SkillType skillType,
                                std::string skillid);
  Sequence SkillRemoveIE_HVFly(Vec2 worldPos, Vec2i pos, Ulti::Positions targetObjs, SkillType skillType);
  Sequence SkillRemoveIE_LT(Ref<Obj> obj, Ulti::Positions targetObjs, SkillType skillType);
  Sequence FlaySkillRemoveIE_LT(Vec2 worldPos, Vec2i pos, Ulti::Positions targetObjs, SkillType skillType);

  // Planes.
  void StartPlane(Obj& obj);
  Sequence SkillRemoveIE_X(Ref<Obj> obj);
  void SkillXPlay(Obj& obj, int time);
  void SkillXplayNoFlay(Obj& obj, int row, int col);
  /// The same for a plane that has left the board: its take-off at `world`, the blast around (row, col).
  void SkillXplayNoFlay(Vec2 world, Vec2i cell, int type, int row, int col);
  Sequence IERemoveX4(std::vector<Ref<Obj>> groundObjs);
  Object* movetoRemoveX(Vec2 startPos, SkillType a, int index, int time);
  Sequence feijioneIE(Ref<Object> flyTr, SkillType kind, int time);
  void FJFlyx(Object& flyTr, Vec2i topos, SkillType a, int flycount, int istwoskill);
  /// A plane that has unfolded flies its curve to `target`.
  void PlaneTakesOff(Ref<Object> plane, Vec2 target, Vec2i topos, SkillType a, int flycount);
  /// Over its cell a plane swells `swells` times, then lands.
  void PlaneSwells(Ref<Object> plane, Vec2i topos, SkillType a, int flycount, int swells);
  static Vec2 GetCenterPost(Vec2 from, Vec2 to, int r, bool bOrientation);
  bool checkRenwu(Vec2i vs, int bcount) const;
  void DelFindx(Vec2i cell);
  Sequence IEDelFindx(Vec2i cell);
  void DelFindXN(Vec2i cell);
  void movetoRemove2Obj(Object& obj1, Vec2 startPos, Vec2i topos, SkillType a);

  // Combinations of two swapped specials.
  void TriggerSkill_4(Obj& obj1, Obj& obj2);
  void TriggerSkill_5(Obj& obj1, Obj& obj2);
  void TriggerSkill_6(Obj& obj1, Obj& obj2);
  Sequence Skill_LittleHV(Ref<Obj> obj1, Ref<Obj> obj2);
  Sequence Skill_BigHV(Ref<Obj> obj1, Ref<Obj> obj2);
  Sequence Skill_Big_Tian(Ref<Obj> obj1, Ref<Obj> obj2);
  void TriggerSkill_XX(Obj& obj1, Obj& obj2);
  void TriggerSkill_LX(Obj& obj1, Obj& obj2);
  void TriggerSkill_XH(Obj& obj1, Obj& obj2);
  void TriggerSkill_XV(Obj& obj1, Obj& obj2);
  Sequence Skill_XX(Ref<Obj> obj1, Ref<Obj> obj2);
  Sequence Skill_LX(Ref<Obj> obj1, Ref<Obj> obj2);
  Sequence Skill_XH(Ref<Obj> obj1, Ref<Obj> obj2);
  Sequence Skill_XV(Ref<Obj> obj1, Ref<Obj> obj2);

  // Boosters.
  Sequence Skill_LittleHV_PropsSkillUse(Ref<Obj> obj1, bool isL) override;
  Sequence Skill_PointRemove(Ref<Obj> obj) override;

  // Rings.
  using Rings = std::vector<std::vector<Vec2i>>;
  void CC_SkillDesAllObj(int row_u, int col_l, int row_d, int col_r, Rings& bigC_DesList, int closeCount);
  void AddBigC_Skill(Obj& obj1, Obj& obj2);
  Sequence IEAddBigC_Skill(Ref<Obj> obj1, Ref<Obj> obj2);
  Sequence CC_Des(Rings bigC_DesList);
  void skillall(int row, int col) override;
  Sequence DesAll(Rings bigC_DesList);

  // Board-wide sweeps.
  void ChangeHDJ() override;
  void ChangeDL() override;
  void CloseAllEmail() override;
  void CloseAllGT() override;
  void CloseAllFEID() override;
  void XNFlyTOp() override;
  /// One of those flights, from `startPos` to `target`; it flies on when its piece has changed meanwhile.
  void moveto(Object& flyTr, Vec2 startPos, Vec2i target);
  /// That flight is at its cell: it turns the piece there, or flies on.
  void XNFlightLanded(Ref<Object> flight, Vec2i target, Vec2 goal);
  float XNFlightSeconds() const;
  static constexpr std::string_view kXNFlightName = "xn flight";

  // Colour bombs.
  void AddC_SkillQueue(SkillQueueData job);
  Sequence C_SkillLoopIE();
  Sequence C_SkillIE(SkillQueueData job);

  // Two swapped specials, by the table of pairs (`special_pairs.cpp`).
  Ulti::SkillTypeMax PD_IsCSkill(const Obj& obj1, const Obj& obj2) const override;
  bool PairClearsMeter(Ulti::SkillTypeMax code) const override;
  bool StartSpecialPair(Ulti::SkillTypeMax code, Obj& first, Obj& second) override;

  std::deque<SkillQueueData> c_Skill_Queue;
  Ref<RunningSequence> cSkillCor;
  // Cells claimed by a plane, and cells chosen for a new "NXN" piece; bytes, so that a cell can be set in
  // place.
  Grid<char> xArray;
  Grid<char> XNArray;
  bool CheckFindX(int row, int col) const { return xArray.Contains(row, col) && xArray.at(row, col); }
  /// Claims a cell for a plane, and books the strike on a slot box there.
  void AddFindX(int row, int col);
  double flytime = 0;
  bool PlanesInTheAir() const override;

 private:
  void OnCreate() override {
    ownLevel().skillManager = *this;
    ownLevel().specials = *this;
  }
  void OnStart() override;

  /// Hits a cell: its piece by the hit rule, or else what lies under it.
  void HitCell(Vec2 cell, Obj* source, SkillType kind, const std::string& skillid);
  /// Stamps the pieces now on `cells` as one removal wave, while the level spreads its under-layer.
  void StampCells(const Ulti::Positions& cells, const std::vector<Vec2i>& heads);
  void RemoveSource(Obj& obj, SkillType kind, const std::string& skillid);
  /// A line's blast, from `worldPos`: each cell 0.03 s after the last. A source still on the board goes
  /// first.
  Sequence LineWave(Vec2 worldPos, Vec2i cell, Ulti::Positions targetObjs, SkillType skillType,
                    std::string skillid, Ref<Obj> source);
  static Sequence Ended();
  void Land(Object& plane, Vec2i topos, SkillType kind, int flycount);
  /// Whether a plane over `topos` goes on to another target rather than strike there.
  bool PlaneFliesOn(const Obj* piece, Vec2i topos, bool down, bool cover, int flycount);
  /// A plane strikes its cell, or flies on; false when it flies on or ends for want of a target.
  bool LandPlane(Object& plane, Vec2i topos, int flycount);
  /// A plane that carries a row, column or bomb special sets it off where it lands.
  void LandCarried(Object& plane, Vec2i topos, SkillType kind);
  void ClearRingCell(Vec2i cell, const std::string& id);
  void Combine(Obj& obj1, Obj& obj2, Sequence (SkillManager::*routine)(Ref<Obj>, Ref<Obj>));
  /// A plane swapped with a bomb, a row or a column: one plane flies that blast to where it does most.
  Sequence CarryBlast(Ref<Obj> obj1, Ref<Obj> obj2, SkillType carried);
};

}  // namespace tilva::legacy
