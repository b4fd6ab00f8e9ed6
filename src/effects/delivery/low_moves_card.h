#pragma once

#include "engine/core/component.h"

namespace tilva {

class Animator;
class Cell;
class Sprite;

/// A card that slides in, once a level, when the moves run low: a special piece for watching a video.
class Game_RandomSkill final : public Component {
 public:
  static inline Ref<Game_RandomSkill> gamerandomSkill;
  static constexpr char kPlacement[] = "game10ads";

  Game_RandomSkill();

  void ClickAds();
  /// The video has been watched.
  void clickadsok();
  /// Delivers the piece, unless the board is locked or has no place for it; it can then be asked again.
  void Click();

 private:
  void OnStart() override;
  void Moved(int moves);
  void Send(Cell& square);
  void Arrive();
  void Back();

  Ref<Object> card_;
  Ref<Sprite> image;
  Ref<Object> adIcon;
  Ref<Animator> animator;
  Ref<Cell> targetCell;
  /// Which piece is on offer.
  int r = 0;
  /// It has been offered; the video has been watched; the piece has been sent.
  bool show = false;
  bool adback = false;
  bool create = false;
};

}  // namespace tilva
