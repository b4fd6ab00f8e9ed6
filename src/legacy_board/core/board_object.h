#pragma once

#include <string>

#include "engine/core/component.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {

/// One hit of a removal wave on a piece whose kind has an object of its own.
struct ObjectHit {
  LegacyLevel& level;
  /// The key of the group whose removal hit it.
  const std::string& mainkey;
  /// The piece struck, which may be any cell of the object's block.
  Obj& piece;
  SkillType skill;
  const std::string& skillid;

  /// A special, a pair of specials or a booster struck.
  bool BySkill() const { return skill != SkillType::None; }
};

/// A special object of the older board, carried by its piece (`Obj::carried`). The board reaches every kind
/// through these calls; a kind overrides those it answers, and the others do nothing.
class BoardObject : public Component {
 public:
  /// A removal wave reaches it.
  virtual void Hit(const ObjectHit& /*hit*/) {}
  /// Whether it is used up. Asking may show its break, so the board asks once for each hit.
  virtual bool Finished() { return false; }
  /// What the hit that it has just taken comes to: a used-up object ends its block or books its goal.
  /// `holder` is the piece that carries it.
  virtual void Count(LegacyLevel& /*level*/, Obj& /*holder*/) {}
  /// Draws in its piece's sorting order; the kinds that keep their own order ignore it.
  virtual void SetOrder(int /*order*/) {}
};

template <class T>
T* Obj::Carried() const {
  return carried ? dynamic_cast<T*>(carried.get()) : nullptr;
}

template <class T>
T* Obj::Line() const {
  return line ? dynamic_cast<T*>(line.get()) : nullptr;
}

}  // namespace tilva::legacy
