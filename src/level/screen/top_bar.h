#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_static.h"
#include "engine/core/signal.h"

namespace tilva {

class Label;
class Sprite;

/// The top bar of a level: the moves, the goals and the player's card.
class UI_Top_Auto final : public Component {
 public:
  static inline Ref<UI_Top_Auto> uI_Top_Auto;
  /// How many more videos this level offers for extra moves.
  static inline int& vmaxcount = GameStatic(3);
  /// Raised as a level's top bar starts.
  static inline Signal<>& levelEntered = GameStatic<Signal<>>();

  /// Its object covers the screen.
  UI_Top_Auto();

  /// The stocks of hammer, arrow and cannon together.
  static int getskillingame();

  Object& player_card() const { return *player_card_; }
  Object& moves_card() const { return *moves_card_; }

  /// Controls that are removed outside debug mode.
  std::vector<Ref<Object>> DebugObj;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void BuildView();
  /// Moves the bar down on a tall screen.
  void Auto();
  void ShowGoalsOrBuildings();
  void ShowPlayer();

  /// The shade behind the bar, and all that stands on it.
  Ref<Object> bg;
  Ref<Object> items;
  /// The goals, and what a building level shows in their place.
  Ref<Object> top;
  Ref<Object> buildTop;
  Ref<Label> buildings_left_;
  Ref<Object> player_card_;
  Ref<Object> moves_card_;
  Ref<Sprite> frame;
  Ref<Sprite> icon;
  Ref<Label> nameText;
};

}  // namespace tilva
