#pragma once

#include <array>

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class ScrollView;
class Sprite;
class UI_Map;

/// Keeps the main page's top band clear of a notch and, in the home with the level map, runs that map: five
/// recycled tiles of ten levels each, the player's marker, the eased scroll to the pass level after a win and
/// the drifting clouds. Without `mapNode` it is only the band.
class MainPageAnimationShow final : public Component {
 public:
  static inline Ref<MainPageAnimationShow> mainPage;

  static constexpr float kMapWidth = 1080;
  /// Room below the first page and above the last.
  static constexpr float kMapMargin = 188;
  static constexpr float kTallScreenShift = 100;

  // The band.

  void UpdateTopPosition(float dis);
  void TopToDownButtonClick();
  void TopToUpButtonClick();
  /// Puts the band `pos` below the page's top, for the home's backgrounds.
  void SetPosition(float pos);
  void UpdateAreaButtonState() { area_button_state(); }

  // The map. Each acts only with `Configuration::mapstate` set, and, but for `MoveToLevel`, only with a map.

  /// The scroll position that shows `level`; also locates it.
  float GetLevelHeight(int level);
  /// After a won level: scrolls from the stored map level to the pass level, or opens the next panel.
  void MoveToLevel();
  void UpdateIcon();
  void Positioning();
  void SetCurrentMap();

  void Audio_HideMenu();
  void Audio_ShowMenu();

  /// The page of `level` and its button there.
  static std::pair<int, int> Locate(int level);

  Ref<Object> mapNode;
  Ref<Object> mapContent;
  Ref<Object> rect;
  Ref<ScrollView> slider;
  std::array<Ref<UI_Map>, 5> fiveMap;
  Ref<Object> topLimit;
  Ref<Object> bottomLimit;
  Ref<Object> arrow;
  Ref<Sprite> icon;
  Ref<Sprite> edge;
  std::array<Ref<Object>, 5> clouds;
  std::array<float, 5> heights{1.2f, 2.0f, 3.0f, 1.8f, 1.4f};
  float vh = 100;
  Ref<Object> cloudsTop;
  Ref<Object> cloudsBottom;
  Ref<Object> cloudsLeft;
  Ref<Object> cloudsRight;

  float contentBeforeY = 0;
  bool moveSlider = false;
  float moveTime = 3;
  float dt = 0;
  float startHeight = 0;
  float moveDistance = 0;
  float mid = 0;
  /// The view's height that `mid` was worked out for.
  float viewHeight = 0;
  int currentMapIndex = 0;
  int currentLevelIndex = 0;
  Vec2 habStartPos{};
  Vec2 habDirection{};
  float ratio = 1;

  Ref<Object> node;
  Ref<Object> top;
  Ref<Object> left;
  Ref<Object> right;
  Vec2 nodeOrigin{};
  bool iSiPhoneX = false;

  /// Where the stars and coins of a win on the map start, what the stars curve round, where they land, and
  /// the layer that they fly in.
  Ref<Object> a;
  Ref<Object> b;
  Ref<Object> c;
  Ref<Object> goldStartPoint;
  Ref<Object> animationLayer;

  /// The eased scroll moves too fast for a number to be read: the tiles that it
  /// passes are relabelled when it slows down.
  bool racing = false;

  /// `AreaButton::UpdateState` of the home's area button, where there is one.
  Callback<> area_button_state;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;

  bool HasMap() const { return mapNode != nullptr; }
  float Scale() const;
  /// The lowest scroll position: the top of the map.
  float LowestPosition() const;
  float ContentY() const;
  void SetContentY(float y);
  /// Keeps `mid` for the view's height as the window changes.
  void FollowViewHeight();
  void StepEasedScroll();
  void MoveClouds();
  void DriftClouds();
  void ShowOnlyCircle(int tile, int button);
};

}  // namespace tilva
