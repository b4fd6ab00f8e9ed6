#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/engine.h"
#include "home/pager/menu_bar.h"

namespace tilva {

class ScrollView;

inline constexpr int kMainPage = 0;
inline constexpr int kShopPage = 2;
inline constexpr int kSettingsPage = 4;

/// The home's pager, and the keeper of its input lock. The finger moves an unseen slider, and the pages glide
/// after it. No swipe begins while a panel is open or a sequence holds the lock.
class Pages final : public Component {
 public:
  static inline Ref<Pages> pages;

  /// The lock, held in pairs by flights and sequences. While it is held, a mask takes every tap.
  void AddControl();
  void RemoveControl();
  /// The same for guides, which bring their own mask.
  void AddcontrolOnly() { ++control; }
  void RemovecontrolOnly() { --control; }
  void InputMask();

  void OpenPanel() { ++allOpenedUI; }
  void ClosePanel();

  /// Glides to a page. The menu bar follows only through its own buttons.
  void SetIndex(int page);
  /// Glides to a page and clicks its button of the menu bar.
  void GoTo(int page);
  void DirectToMainPage();
  /// One step of the glide; or, if `direct`, all of it.
  void SliderMove(bool direct);
  /// The page of a button of the menu bar, and the button of a page.
  static int GetIndeInPages(int index);

  /// Has the festival and weekend entries refresh their red dots.
  void shuaxinhongdian() { red_dots_stale(); }
  void OpenOrClosePass();
  /// Lowers the tops of the pages on a tall screen.
  void ReadDevisCode();

  void clickopendebug();
  /// One of the hidden run of taps that shows the debug entry.
  void clickshowdebug();

  /// Whether a season of the battle pass is open; asked three times a second. While empty, none is.
  Callback<bool()> pass_is_open;
  Signal<> red_dots_stale;

  // Set by the scene.
  std::array<Ref<Object>, kPageCount> recs;
  Ref<Object> sliderPosition;
  std::vector<Ref<ScrollView>> allScrollPage;
  Ref<MenuBarAnimation> bar;
  Ref<Object> inputMask;
  Ref<Object> debugobj;
  /// The place of the battle pass's entry.
  Ref<Object> pass;
  bool runTimePageScale = false;
  /// Turns swiping off.
  bool playScene = false;
  float moveSpeed = 1;

  int index = kMainPage;
  int control = 0;
  int allOpenedUI = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  bool IsLocked() const { return allOpenedUI > 0 || control > 0 || playScene || IsAppPaused(); }
  float PageWidth() const;
  /// Where the slider is when `page` fills the screen.
  float SliderX(int page) const;
  void PutPagesAround(Vec2 position);
  void SetListsScrolling(bool scrolling);
  void PollPass();
  void FollowResize();

  // In pages_swipe.cpp.
  void Press();
  void DecideDirection();
  void Drag();
  void Release();
  int NearestButton() const;
  int ChooseButton() const;
  void SettleOn(int button);

  /// The slot of each page, counted from the main page.
  std::array<int, kPageCount> startX{0, -1, -2, 1, 2};
  bool pageMoveing = false;
  /// A swipe is under way.
  bool slider = false;
  /// The press has been found to be, or not to be, a swipe.
  bool detectionMouseMoveDirection = true;
  Vec2 beforeMousePosition{};
  Vec2 beforeSliderPosition{};
  Vec2 beforeBlockPosition{};
  /// The pointer in the last frame of the swipe, and in the one before.
  Vec2 beforeMousePositionSpeed{};
  Vec2 beforeMousePositionSpeed2{};
  Vec2 beforeScreenSize{};
  float refreshPassTimer = 0;
  int indexdebug = 0;
};

}  // namespace tilva
