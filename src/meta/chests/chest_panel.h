#pragma once

#include <vector>

#include "engine/core/math.h"
#include "foundation/panels/panel.h"
#include "meta/chests/chest_rules.h"

namespace tilva {

class Label;
class ProgressBar;
class Rig;

/// The panel of a chest. It tells how far the chest has filled, or opens it, reveals three rewards, and
/// offers a second opening for a video.
class BoxPanelBase : public MyUIBase {
 public:
  void Show(const PanelArgs& args) override;
  /// Refused during a reveal.
  void Close() override;

  void ClickOpenBox();
  void ClickClaim();
  void ClickOpenBox_Free();
  /// The video has been watched.
  void FreeReward();

 protected:
  explicit BoxPanelBase(const Chest& chest) : chest_(chest) {}

 private:
  virtual std::string Title() const = 0;
  /// What is still needed; empty when the chest may be opened.
  virtual std::string FillingMessage() const = 0;
  virtual std::string NameOf(const ChestPrize& prize) const { return prize.name; }
  /// What follows when it has begun to close.
  virtual void Closed() = 0;

  void BuildView() override;
  void ShowFillPanel(const std::string& message);
  void ShowOpenPanel();
  void DropChest(float rest_seconds);
  void Reward();
  Sequence Reveal(std::vector<ChestPrize> prizes);
  void ShowPrize(const ChestPrize& prize, Vec2 rest);
  void CloseButton();

  const Chest& chest_;
  Ref<Rig> skeleton;
  /// The filling view, and the opening view.
  Ref<Object> panel1;
  Ref<Object> panel2;
  Ref<Label> text;
  Ref<ProgressBar> fillObj;
  Ref<Object> btObj;
  Ref<Object> claimBtObj;
  Ref<Object> freeAdsObj;
  Ref<Object> closeObj;
  Ref<Object> boxFx;
  /// The parent of the rewards on the screen.
  Ref<Object> objs;
  /// Reveals since it was shown.
  int openCount = 0;
  bool isOpenRewardIng = false;
};

}  // namespace tilva
