/*
 * Holds a scroll view's normalised position at multiples of the page distance. A page change sets
 * a target, and OnUpdate eases towards it frame by frame. Drags and new page counts go through
 * ChangePage, which also tells the listener. The two smaller classes act from inside the pages:
 * one interrupts the glide for an inner drag and resumes it, the other disables the pager while
 * its object is pressed.
 */
#include "home/hub/page_scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/time/game_time.h"
#include "engine/time/smooth_damp.h"
#include "engine/ui/scroll_view.h"

namespace tilva {
namespace {

// In normalised position. The easing only creeps up on its target, so the glide needs a distance
// at which it counts as done.
constexpr float kCloseEnough = .001f;
/// Of a page; a drag must end `m_dragNum` of these away to turn it.
constexpr float kDragStep = .125f;

}  // namespace

void LevelScrollView::OnStart() {
  m_pageCount = 5;
  // Five pages have four steps between them, so one step is 1 / 4. Page 2, the middle one, lies at
  // .5.
  m_pageAreaSize = .25f;
  ChangePage(2, true, false);
}

float LevelScrollView::Position() const { return scrollRect->NormalisedPosition().x; }

void LevelScrollView::SetPosition(float position) {
  // Otherwise the view's own movement could carry it on from the position set here.
  scrollRect->StopMovement();
  scrollRect->SetNormalisedPosition({position, scrollRect->NormalisedPosition().y});
}

void LevelScrollView::ChangePage(int pageNum, bool isShowAnim, bool /*init*/) {
  if (stopMove) return;
  // Out of range requests are clamped: with five pages, 7 becomes 4 and -1 becomes 0. The listener
  // is told even if the page stays the same, as after a short drag.
  int page = std::min(pageNum, m_pageCount - 1);
  if (page < 1 && childScrollView) childScrollView->SetEnabled(true);
  m_nowPage = page = std::max(page, 0);
  if (isShowAnim) {
    scrollNeedMove = true;
    scrollTargetValue = m_pageAreaSize * static_cast<float>(page);
    scrollMoveSpeed = 0;
  } else {
    SetPosition(m_pageAreaSize * static_cast<float>(page));
  }
  if (funChangePage) funChangePage(m_nowPage);
}

void LevelScrollView::ChangePage2(int num) {
  // Later snaps and glides measure from this page, but funChangePage is not told.
  if (!stopMove) m_nowPage = std::clamp(num, 0, m_pageCount - 1);
}

void LevelScrollView::InitManager(int count, float /*pageItemSize*/, int pageNum) {
  m_pageCount = count;
  // Needs at least two pages, as the distance divides by the steps between them.
  m_pageAreaSize = 1.f / static_cast<float>(count - 1);
  ChangePage(pageNum, true, false);
}

void LevelScrollView::InitManager(int pageNum, int targetPage, bool isShowAnim) {
  m_pageCount = pageNum;
  ChangePage(targetPage, isShowAnim, false);
}

void LevelScrollView::SetStop(bool stop) {
  // A glide under way keeps its target while frozen, and OnUpdate takes it up again once freed.
  stopMove = stop;
  scrollRect->SetEnabled(!stop);
}

void LevelScrollView::OnUpdate() {
  if (stopMove || !scrollNeedMove) return;
  const float position = Position();
  if (std::abs(position - scrollTargetValue) < kCloseEnough) {
    SetPosition(scrollTargetValue);
    scrollNeedMove = false;
    return;
  }
  // scrollMoveSpeed carries the speed from one frame to the next, so each new glide starts by
  // setting it to 0.
  SetPosition(SmoothDamp(position, scrollTargetValue, scrollMoveSpeed, SCROLL_SMOOTH_TIME, kFrameSeconds));
}

void LevelScrollView::StopGlide() {
  if (stopMove) return;
  // m_nowPage is left alone, which is how GlideOn can find the target again.
  scrollNeedMove = false;
  scrollTargetValue = 0;
}

void LevelScrollView::OnDragBegin(const PointerEvent&) { StopGlide(); }

void LevelScrollView::OnDragEnd(const PointerEvent&) { Snap(); }

void LevelScrollView::Snap() {
  if (stopMove) return;
  const float offset = Position() - m_pageAreaSize * static_cast<float>(m_nowPage);
  const int direction = offset < 0 ? -1 : 1;
  // With a step of .25 and m_dragNum 2 the limit is .0625. From page 2 at .5, a drag ending at .57
  // turns to page 3, and one ending at .54 goes back. However long the drag, it turns one page at
  // most.
  const bool turns = std::abs(offset) >= m_pageAreaSize * kDragStep * static_cast<float>(m_dragNum);
  ChangePage(m_nowPage + (turns ? direction : 0), true, false);
}

void LevelScrollView::GlideOn() {
  if (stopMove) return;
  scrollNeedMove = true;
  scrollTargetValue = m_pageAreaSize * static_cast<float>(m_nowPage);
  scrollMoveSpeed = 0;
}

void NestedScrollRect::OnDragBegin(const PointerEvent&) {
  if (anotherLevelScrollView) anotherLevelScrollView->StopGlide();
}

// The pager heard nothing of this drag, so without this it would rest between two pages. It goes on to the
// page that it was going to: where the glide was cut off says nothing of where the player wanted to go.
void NestedScrollRect::OnDragEnd(const PointerEvent&) {
  if (anotherLevelScrollView) anotherLevelScrollView->GlideOn();
}

void NestedScrollRect::CloseLevelScroll() {
  anotherLevelScrollView->SetEnabled(false);
  anotherScrollRect->SetEnabled(false);
}

void NestedScrollRect::OpenLevelScroll() {
  anotherLevelScrollView->SetEnabled(true);
  anotherScrollRect->SetEnabled(true);
}

void Nested_No::OnPress(const PointerEvent&) {
  LogDebug("the pager holds still");
  Enable(false);
}

void Nested_No::OnRelease(const PointerEvent&) {
  LogDebug("the pager moves again");
  Enable(true);
}

void Nested_No::Enable(bool enabled) {
  if (anotherScrollRect) anotherScrollRect->SetEnabled(enabled);
  if (anotherLevelScrollView) anotherLevelScrollView->SetEnabled(enabled);
}

}  // namespace tilva
