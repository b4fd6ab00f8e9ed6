#pragma once

#include "engine/core/component.h"
#include "engine/ui/text_input.h"

namespace tilva {

class UI_Top_Auto;

/// The level's debug bar: another level, the moves, a win at once, the win panel, and the editor. Its object
/// is there only in debug mode.
class ChangeLevel final : public Component {
 public:
  explicit ChangeLevel(TextInput& input) : inputField(input) {}

  /// The input shows the selected level.
  void UpdateLevelText();
  void Next();
  void Last();
  /// The typed level; a text that is not a number does nothing.
  void Go();
  /// Plays `level` at once, without spending a life or booking a loss. Nothing for the level that is played,
  /// or below 1.
  void LoadLevel(int level);
  void clickMoveSet1();
  void clickMoveSet11();
  /// Meets every goal, and the level ends as won.
  void clickTestWin();
  void clickshowwin();
  /// The level editor, once there is one.
  void clickgoedit();

  Ref<TextInput> inputField;

 private:
  void OnCreate() override;
  void OnStart() override { UpdateLevelText(); }

  void SetMoves(int moves);
};

/// Folds the debug bar, the frame-rate label and the effect counts into the level's top bar. What it adds
/// goes as the bar starts, unless debug mode is on.
void AddLevelDebugBar(UI_Top_Auto& top_bar);

}  // namespace tilva
