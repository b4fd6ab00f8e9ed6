#pragma once

#include "engine/core/callback.h"
#include "engine/ui/pointer_target.h"

namespace tilva {

class ScrollView;

/// Makes a sideways scroll view a pager of equal pages: a drag that ends snaps to its page or the next, and a
/// page can be asked for with or without a glide. Put it on the scroll view's object, after the scroll view.
class LevelScrollView final : public PointerTarget {
 public:
  static constexpr float SCROLL_SMOOTH_TIME = .12f;
  static constexpr float SCROLL_MOVE_SPEED = 1;

  /// Goes to `pageNum`, kept within the pages, and tells `funChangePage`.
  void ChangePage(int pageNum, bool isShowAnim, bool init = false);
  /// Takes `num` as the current page, and moves nothing.
  void ChangePage2(int num);
  void InitManager(int count, float pageItemSize, int pageNum);
  /// A new count of pages that keeps the old distance between them.
  void InitManager(int pageNum, int targetPage, bool isShowAnim);
  /// Freezes the pager and its scroll view, or frees them.
  void SetStop(bool stop);
  int GetPageNum() const { return m_nowPage; }
  void RegistEvent() { isRegistEvent = true; }

  /// A drag has begun on a view inside the pages: the glide stops where it is.
  void StopGlide();
  /// The end of the pager's own drag: it settles on its page, or turns to the next.
  void Snap();
  /// Such a drag has ended: the pager glides on to the page that it was going to.
  void GlideOn();

  // Set by the scene.
  Ref<ScrollView> scrollRect;
  Ref<ScrollView> childScrollView;
  int m_dragNum = 2;
  Callback<void(int)> funChangePage;

  int m_nowPage = 0;
  int m_pageCount = 5;
  float m_pageAreaSize = .25f;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Axes DragAxes() const override { return Axes::kHorizontal; }
  void OnDragBegin(const PointerEvent&) override;
  void OnDragEnd(const PointerEvent&) override;

  float Position() const;
  void SetPosition(float position);

  float scrollMoveSpeed = 0;
  bool scrollNeedMove = false;
  float scrollTargetValue = 0;
  bool isRegistEvent = false;
  bool stopMove = false;
};

/// On a scroll view inside the pager's pages: a drag of it stops the pager's glide, and its end lets the
/// pager glide on to its page.
class NestedScrollRect final : public PointerTarget {
 public:
  void CloseLevelScroll();
  void OpenLevelScroll();

  Ref<ScrollView> anotherScrollRect;
  Ref<LevelScrollView> anotherLevelScrollView;

 private:
  void OnDragBegin(const PointerEvent&) override;
  void OnDragEnd(const PointerEvent&) override;
};

/// Holds the pager still while a finger is down on its object.
class Nested_No final : public PointerTarget {
 public:
  Ref<ScrollView> anotherScrollRect;
  Ref<LevelScrollView> anotherLevelScrollView;

 private:
  void OnPress(const PointerEvent&) override;
  void OnRelease(const PointerEvent&) override;
  void Enable(bool enabled);
};

}  // namespace tilva
