#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace tilva::legacy {

/// The short-lived effects that the core shows, which stand above it (`FxGeneration`). They take their place
/// in the level as `boardEffects`.
class BoardEffects : public Component {
 public:
  /// Holds every effect; positions given here are local to it.
  Ref<Object> fxParent;

  /// A piece turns into a special.
  virtual void RangeChangeSkillFx_Skill(Vec2 pos) = 0;
  /// A part of a shell goes.
  virtual void PottingFx(Vec2 pos) = 0;
  /// A swap's streak; `degrees` turns it about the view axis.
  virtual void Fx_Swop(Vec2 pos, float degrees) = 0;
  /// The burst of a plain piece of colour 0 to 4, with the combo sound; any other colour shows nothing.
  virtual void Fx_ObjRemove(Vec2 pos, int skillColor) = 0;
  /// A collected piece has left the bottom of its column.
  virtual void JamFx(Vec2 pos) = 0;
  /// No effect of the board is running.
  virtual bool checkFxingisNull() const = 0;

 protected:
  explicit BoardEffects(Object& parent) : fxParent(parent) {}
};

}  // namespace tilva::legacy
