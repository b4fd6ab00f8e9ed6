#pragma once

#include <vector>

#include "foundation/panels/panel.h"

namespace tilva {

class Animator;
class Button;
class Label;
class ScrollView;
class Sprite;
class UI_Pass_Boxy;
class UI_Pass_Item;

/// Writes the time that the season has left, or that it has ended. It keeps the season's clock going.
void WriteSeasonClock(Label& text);

/// Lists the battle pass's levels and lets their rewards be claimed. At each showing its bar and its list
/// catch up with the keys that have been won since the last.
class tongxingzhengPanel final : public MyUIBase {
 public:
  static inline Ref<tongxingzhengPanel> self;

  void Show(const PanelArgs& args) override;
  void Close() override;

  /// The VIP pass has been bought.
  void clickpay();
  /// For debugging: five more keys.
  void debugadd1();

 private:
  /// The list pauses, scrolls to the current level, and pauses again.
  enum class MoveState { kStill, kBefore, kScrolling, kAfter };

  void OnCreate() override;
  void OnUpdate() override;

  void BuildView() override;
  void BuildHeader(Object& header);
  void BuildList(Object& list);

  void Resetdata();
  void New();
  void ClickBuy();
  void About();
  void UpdateBuyButton();

  // The bar.
  void CanProgressAnimation();
  void AnimateBar();
  void EndBarAnimation();
  void Complete();

  // The list.
  UI_Pass_Item& RowOf(int level) const;
  /// List positions: how far the content has been raised.
  float PositionOf(int level) const;
  float EndPosition() const;
  void SetListPosition(float position);
  void CanCardAnimation();
  void SetMoveState(MoveState state);
  void AnimateList();
  void Scroll();
  void MoveHighlightToCard();

  /// Shown in turn at the opening: the banner is the largest picture of all.
  Ref<Object> banner;
  Ref<Object> overBanner;
  /// The bar, its keys and its level.
  Ref<Sprite> imageline;
  Ref<Label> linecount;
  Ref<Label> taskcount;
  Ref<Label> timeText;
  /// The level that the player has reached in the game.
  Ref<Label> playerName;
  Ref<Object> about;
  Ref<Object> buyButton;
  /// The picture of the pass, which also leads to its purchase.
  Ref<Button> passButton;

  Ref<ScrollView> scrollRect;
  std::vector<Ref<UI_Pass_Item>> items;
  /// The highlight of the current row.
  Ref<Animator> doubleLine;
  Ref<UI_Pass_Boxy> boxy;
  Ref<Object> inputMask;

  /// Seconds since the clock was written.
  float t = 0;
  bool progressAni = false;
  float targetValue = 0;
  MoveState moveState = MoveState::kStill;
  float pause_left_ = 0;
  float targetY = 0;
};

}  // namespace tilva
