#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "legacy_board/core/obj.h"

namespace tilva::legacy {

namespace Ulti {

/// The combination code of two swapped specials.
enum class SkillTypeMax {
  None = 0,
  C2Max = 2,
  C3Skill = 3,
  H_V_HV4 = 4,
  HL_VL5 = 5,
  HL_VL6 = 6,
  XX7 = 7,
  XT8 = 8,
  XH9 = 9,
  XV10 = 10
};

}  // namespace Ulti

/// The skill id of a removal that belongs to no skill.
inline constexpr std::string_view kNoSkillId = "0";
/// Whether `id` names a skill, as `Specials::NewSkillId` makes them.
inline bool NamesSkill(std::string_view id) { return !id.empty() && id != kNoSkillId; }

/// What the core and the objects ask of the special pieces, which stand above them (`SkillManager`). The
/// special pieces take their place in the level as `specials`.
class Specials : public Component {
 public:
  /// A skill id: `prefix`, the time in milliseconds, "-" and a number from 10 to 99.
  static std::string NewSkillId(std::string_view prefix);

  // Firing.
  /// A touch or a blast reaches the special `obj`.
  virtual void Skill_ClickPoint(Obj& obj) = 0;
  /// A blast reaches `desObj`: a special fires, anything else is removed.
  virtual void RemoveObj(Obj* desObj, Obj* obj, SkillType isSkill, const std::string& skillid) = 0;
  /// Clears the ring of cells around (row, col), as a bubble box does that bursts.
  virtual void skillall(int row, int col) = 0;

  // Two swapped specials, by the table of pairs.
  /// The combination that the two pieces' specials make.
  virtual Ulti::SkillTypeMax PD_IsCSkill(const Obj& obj1, const Obj& obj2) const = 0;
  /// Whether the combination of `code` empties the assistance meter first.
  virtual bool PairClearsMeter(Ulti::SkillTypeMax code) const = 0;
  /// Starts the combination of `code` with the two swapped pieces, `first` the moved one. False for a code
  /// that starts nothing.
  virtual bool StartSpecialPair(Ulti::SkillTypeMax code, Obj& first, Obj& second) = 0;

  // Boosters.
  /// The row booster (`isL`) or the column booster on `obj1`.
  virtual Sequence Skill_LittleHV_PropsSkillUse(Ref<Obj> obj1, bool isL) = 0;
  /// The hammer on `obj`.
  virtual Sequence Skill_PointRemove(Ref<Obj> obj) = 0;

  // Board-wide sweeps.
  /// After a move: every bow tie turns.
  virtual void ChangeHDJ() = 0;
  /// After a move: a timed piece changed more than 5 s ago turns back.
  virtual void ChangeDL() = 0;
  /// The last letter is in: every mail box shows itself closed.
  virtual void CloseAllEmail() = 0;
  /// The last gift is in: every gift box bursts off the board, and the board refills.
  virtual void CloseAllGT() = 0;
  /// The last card is in: every UFO box bursts off the board.
  virtual void CloseAllFEID() = 0;
  /// A finished potion rack sends up to three flights that turn plain pieces into "NXN", and its goal token.
  virtual void XNFlyTOp() = 0;

  /// Whether a plane is still on its way: the first to land clears `skillXFlying` for all of them.
  virtual bool PlanesInTheAir() const = 0;

  /// Colour bombs' jobs are running.
  bool isCCSillIng = false;
  /// A few seconds after the last colour bomb's job, while its pieces may still be on their way: the offer
  /// of more moves waits for it.
  bool loseCSkill = false;
  /// A plane has taken off; the falls wait for its end.
  bool skillXFlying = false;
};

}  // namespace tilva::legacy
