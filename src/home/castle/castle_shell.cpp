/*
 * Drives the castle prototype's pager, page buttons, tips, tabs and switches. A press on MyButton
 * goes through NetGameScene to NetGameScrollView, which sets a target that its update eases
 * towards. The pager reports the page index to `functionChangeId` and the button id to
 * `selectButton`; ids run from -2 to 2 and indices from 0 to 4. The components reach one another
 * through static `Instance` references, so these have to be set before the first press.
 */
#include "home/castle/castle_shell.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/draw/label.h"
#include "engine/services/audio.h"
#include "engine/services/services.h"
#include "engine/time/game_time.h"
#include "engine/time/smooth_damp.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "foundation/util/strings.h"

namespace tilva {
namespace {

constexpr float kCloseEnough = .001f;

}  // namespace

// The scene.

void NetGameScene::OnStart() {
  // Connected before the pager's first change, so that the opening page is reported as well.
  netGameScrollView->functionChangeId = {this, &NetGameScene::OnNetGameScrollViewChangePageCallback};
  // The label's text is the starting balance, so it has to be filled in before the scene starts.
  StarCount = ParseInt<int>(StarText->text());
  // It opens on the castle.
  netGameScrollView->changeButton(0, false, true);
}

void NetGameScene::ChangeButton(int id, bool init) {
  selectButton(id, false);
  netGameScrollView->changeButton(id, true, init);
}

void NetGameScene::selectButton(int id, bool /*init*/) {
  selectButtonId = id;
  AudioPlayManager::Instance->Play2DAudio("menu");
}

void NetGameScene::NetGameSliderValueChange(int /*num*/, float /*time*/) {
  // With the pager at its left end the slider stands at 0, which becomes 0.16; 0.5 passes
  // unchanged.
  slider->SetValue(std::clamp(slider->value(), kSliderLeast, kSliderMost));
}

void NetGameScene::OnNetGameScrollViewChangePageCallback(int /*id*/) { NetGameSliderValueChange(0, 0); }

void NetGameScene::SetTipTextAsync(std::string txt, float time) {
  StartSequence(ShowTip(std::move(txt), time, ++tips_));
}

Sequence NetGameScene::ShowTip(std::string txt, float time, int tip) {
  TipText->SetText(txt);
  TipText->object().parent()->SetActive(true);
  // A tip with `time` 1.5 holds the line for 0.75 s. If tip 2 arrives during tip 1, `tips_` is 2
  // when tip 1 wakes, and tip 1 hides nothing.
  co_await Seconds(time * .5f);
  // A newer tip keeps the line for its own time.
  if (tip == tips_) TipText->object().parent()->SetActive(false);
}

// The pager.

void NetGameScrollView::OnStart() {
  InitNetGameScrollView(5, 0, 0);
  RegistEvent();
}

void NetGameScrollView::InitNetGameScrollView(int pageCount, float /*pageItemSize*/, int /*pageId*/) {
  m_pageCount = pageCount;
  // The scroll position runs from 0 to 1 across the gaps between pages: five pages have four gaps
  // of 0.25. The count must be above 1, or this divides by zero.
  m_pageAreaSize = 1.f / static_cast<float>(pageCount - 1);
}

void NetGameScrollView::SetPosition(float position) {
  // A glide left over from a drag would carry the view on from the position set here.
  scrollRect->StopMovement();
  scrollRect->SetNormalisedPosition({position, scrollRect->NormalisedPosition().y});
}

void NetGameScrollView::changeButton(int id, bool isShowAnimation, bool /*init*/) {
  if (!onMove) return;
  // With five pages an id of 7 becomes 2, and the next line turns -4 into -2. Adding 2 then gives
  // the page index, so id 1 aims at 3 × 0.25 = 0.75.
  if (id >= m_pageCount - 2) id = m_pageCount - 3;
  m_nowId = std::max(id, -2);
  const float target = m_pageAreaSize * static_cast<float>(m_nowId + 2);
  if (isShowAnimation) {
    scrollNeedMove = true;
    scrollTargetValue = target;
    // The new move starts from rest instead of taking over the speed of an interrupted one.
    scrollMoveSpeed = 0;
  } else {
    SetPosition(target);
  }
  if (functionChangeId) functionChangeId(m_nowId + 2);
  NetGameScene::Instance->selectButton(m_nowId, false);
}

void NetGameScrollView::ChangeId2(int id) {
  // Keeps to the same bounds as `changeButton`, but neither moves the view nor reports a change.
  if (onMove) m_nowId = id < -2 ? -2 : std::min(id, m_pageCount - 3);
}

void NetGameScrollView::OnUpdate() {
  if (!onMove || !scrollNeedMove) return;
  const float position = scrollRect->NormalisedPosition().x;
  // The easing slows as it nears the target, so the last 0.001 is jumped; ending the move also
  // stops the pager from overriding the scroll view in each update.
  if (std::abs(position - scrollTargetValue) < kCloseEnough) {
    SetPosition(scrollTargetValue);
    scrollNeedMove = false;
    return;
  }
  SetPosition(SmoothDamp(position, scrollTargetValue, scrollMoveSpeed, kSmoothTime, kFrameSeconds));
}

void MyButton::OnClick() {
  if (NetGameScene::Instance) NetGameScene::Instance->ChangeButton(id, false);
}

void AudioPlayManager::Play2DAudio(std::string_view name) {
  services().audio.PlayOnce("audio/" + std::string(name));
}

void LeaderboardManager::select(int index) {
  // An index outside the list leaves no tab showing.
  for (int tab = 0; tab < std::ssize(contents); ++tab) contents[tab]->SetActive(tab == index);
}

void SettingButton::OnSoundButtonClick() {
  isPlay = !isPlay;
  NetGameScene::Instance->isPlaySound = isPlay;
}

void SettingButton::OnMusicButtonClick() {
  isPlay = !isPlay;
  NetGameScene::Instance->isPlayMusic = isPlay;
}

}  // namespace tilva
