#pragma once

#include <array>

#include "engine/core/component.h"

namespace tilva {

class Animator;
class Label;

/// One stop of the level map: its number, a face for the current, a locked and a passed level, and a ring
/// round the level that the map was last scrolled to. Its object is named by its level, as "14".
class UI_Map_Button final : public Component {
 public:
  enum Face { kCurrent, kLocked, kPassed };

  /// Shows `level` as the pass level and the stored map level make it.
  void SetLevel(int level);
  void ShowCircle();
  void HideCircle();
  /// Opens the play panel on the level, once it has been reached.
  void Click();
  /// Shows the level that it was given while it was out of sight, or while the map raced past.
  void Refresh();

  int level() const { return level_; }

  Ref<Label> levelText;
  std::array<Ref<Object>, 3> sprites;
  Ref<Object> circle;

 private:
  /// Out of sight it is shown afresh only when it comes back: a long scroll relabels tiles in every frame.
  void OnEnable() override;
  void Show();

  int level_ = 0;
  bool stale_ = false;
};

/// One of the five tiles of the level map, which shows every fifth page of ten levels. It moves on by five
/// pages when it leaves the bounds round the view.
class UI_Map final : public Component {
 public:
  static constexpr int kButtons = 10;
  static constexpr int kTiles = 5;
  /// The height of a page in map units, and the step by which a tile is moved on.
  static constexpr float kPageHeight = 3500;
  static constexpr float kRecycleStep = kTiles * kPageHeight;

  /// `top` and `bottom` are heights from the middle of the map's view.
  void Refresh(int page, float top, float bottom);
  void LocalRefresh(int page);
  void ShowCircle(int button);
  void HideCircle();

  /// The number of pages that the highest level needs.
  static int PageCount();

  int index = -1;
  float top = 0;
  float bottom = 0;
  std::array<Ref<UI_Map_Button>, kButtons> buttons;
  /// All that it shows, which is put away while the tile lies out of sight.
  Ref<Object> art;

 private:
  void OnUpdate() override;
  /// The height of its middle above the middle of the map's view.
  float HeightInView() const;
};

}  // namespace tilva
