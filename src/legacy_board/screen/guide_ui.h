#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_static.h"
#include "legacy_board/core/grid.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Label;
class Rig;
}  // namespace tilva

namespace tilva::legacy {

class Obj;

/// The scripted tutorial of a level's first start on the older board: a mask, a message, lifted cells or
/// buttons, and a hand that points at what to touch. It goes on by the player's swap, tap or booster, or by
/// the continue button.
class GuideUI final : public Component, public LevelPart<GuideUI> {
 public:
  static inline bool& isGuideIng = GameStatic(false);
  static inline bool& click11 = GameStatic(false);

  GuideUI();

  void ClickNextStep();
  void ClickNextStepIE();
  Sequence Wait();
  void ClearGridHightLayer();
  void Skip();
  void Close();
  void HandClickAnim(float x, float y);
  void HightLayerShow(bool click);
  /// The text of a step's cell, "0" where the step has no grid or the cell is off it.
  std::string CellMark(int row, int col) const;
  /// Whether a touch on the cell goes through while a step shows: only on a cell marked for the swap, or
  /// on one marked for the booster in a booster step. A step without a grid takes no touch on the board.
  bool TakesTouch(int row, int col) const;
  /// Whether a guided swap may end on the cell: with a grid, only on one marked for the swap.
  bool TakesSwapTo(int row, int col) const;

  int stepNumber = 1;
  int GuideCount = 0;
  nlohmann::json guideJsonData;
  std::string GuideType;
  std::string PanelText;
  int PanelPosX = 0, PanelPosY = 0;
  std::optional<Grid<std::string>> GuideObj;
  int propsIndex = -1;
  Ref<Obj> game1, game2;
  Ref<RunningSequence> nextCor;

  Ref<Object> maskPanel, guiWarnPanel, guiWarnBt, guiSkipBt, handPointAnim, fishui_hand;
  Ref<Label> guiWarnText;
  Ref<Rig> hand;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void NextData();
  Sequence ShowLater(float seconds);
  void Next();
  bool ReadGrid(const nlohmann::json& cells);
  void PresentSwap();
  void PresentBooster(int index);
  void PlayHand(std::string_view clip);
  Sequence LaterNextStep();
};

/// The tutorial's pointing hand.
class GuideHandPoint final : public Component {
 public:
  void Init();
  void Show() { Play(); }
  void Hide() { Play(); }
  void Click() { Play(); }

  Ref<Object> skeletonAnimationObj;
  Ref<Rig> skeletonAnimation;

 private:
  void OnStart() override;
  void Play();
};

}  // namespace tilva::legacy
