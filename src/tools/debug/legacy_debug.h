#pragma once

#include "engine/core/component.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Label;
}

namespace tilva::legacy {

enum class SkillType;

/// The older board's debug overlay: other levels, specials made at will, one move left, a shuffle, a win at
/// once and the debug panel. It is there only in debug mode.
class GameDebug final : public Component, public LevelPart<GameDebug> {
 public:
  GameDebug();

  void clickshowdebugpanel();
  void Click() { clickshowdebugpanel(); }
  void C();
  void H();
  void V();
  void L();
  void X();
  void qz_1(float) {}
  void M(bool o);
  void StepSub();
  void clickDebugXipai();
  void LeftLevel() { StepLevel(-1); }
  void RightLevel() { StepLevel(1); }
  void LeftLevel10() { StepLevel(-10); }
  void RightLevel10() { StepLevel(10); }
  void LeftLevel100() { StepLevel(-100); }
  void RightLevel100() { StepLevel(100); }
  void ClickWin();
  void Win() {}

  Ref<Label> text;

 private:
  static constexpr float kMeterStep = 2.5f;

  void OnStart() override;
  void Make(SkillType skill);
  void StepLevel(int step);
};

/// Puts the overlay on the older board's screen, in debug mode.
void AddLegacyDebug(Object& screen);

}  // namespace tilva::legacy
