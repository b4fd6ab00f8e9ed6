#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_static.h"
#include "legacy_board/core/board_guide.h"
#include "legacy_board/core/grid.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Label;
class Rig;
}  // namespace tilva

namespace tilva::legacy {

/// The scripted tutorial of a level's first start on the older board: a mask, a message, lifted cells or
/// buttons, and a hand that points at what to touch. It goes on by the player's swap, tap or booster, or by
/// the continue button.
class GuideUI final : public BoardGuide, public LevelPart<GuideUI> {
 public:
  static inline bool& click11 = GameStatic(false);

  GuideUI();

  void ClickNextStep() override;
  void ClickNextStepIE();
  Sequence Wait() override;
  void ClearGridHightLayer() override;
  void Skip();
  void Close();
  void HandClickAnim(float x, float y);
  void HightLayerShow(bool click);
  GuideMark CellMark(int row, int col) const override;
  bool TakesTouch(int row, int col) const override;
  bool TakesSwapTo(int row, int col) const override;

  int GuideCount = 0;
  nlohmann::json guideJsonData;
  std::string PanelText;
  int PanelPosX = 0, PanelPosY = 0;
  std::optional<Grid<GuideMark>> GuideObj;
  int propsIndex = -1;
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
  /// Reads what the step of the tutorial's `number` shows.
  void ReadStep(std::string_view number);
  /// Shows what the step asks for: the hand, the lit cells or the goals.
  void PresentStep();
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
