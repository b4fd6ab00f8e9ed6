#include "foundation/panels/panel.h"

#include <algorithm>
#include <functional>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/draw/screen.h"
#include "engine/time/game_time.h"
#include "engine/time/tween.h"
#include "engine/ui/pointer_target.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/sound/music_and_sounds.h"

namespace tilva {
namespace {

constexpr float kDimTime = 0.3f;
constexpr float kSlideTime = 0.15f;
constexpr float kCloseTime = 0.2f;

struct PopStep {
  float scale;
  float seconds;
};
constexpr PopStep kPop[] = {{1.005f, 0.1f}, {0.995f, 0.08f}, {1, 0.06f}};

std::int64_t& last_dismissal_frame = GameStatic<std::int64_t>(-1);

void NoteDismissal(const MyUIBase& panel) {
  // One without a backdrop, such as a toast, was not what the player tapped.
  if (panel.bg) last_dismissal_frame = FrameNumber();
}

}  // namespace

int PanelArgs::Int(size_t index, int fallback) const {
  const int* number = index < values_.size() ? std::get_if<int>(&values_[index]) : nullptr;
  return number ? *number : fallback;
}

std::string PanelArgs::String(size_t index) const {
  const std::string* text = index < values_.size() ? std::get_if<std::string>(&values_[index]) : nullptr;
  return text ? *text : std::string();
}

MyUIBase::MyUIBase() : input_(object().Add<InputGroup>()) {}

void MyUIBase::Show(const PanelArgs&) {
  if (open_) return;
  announced_in_ = SceneRoot();
  MyUiManager::PanelShown();
  open_ = true;
  rect->SetActive(true);
  object().SetActive(true).MoveToFront();
  BgAnim();
  StartSequence(ShowAnim());
  // The second half of a double tap must not press a button of the panel that comes next.
  input_->interactable = FrameNumber() != last_dismissal_frame;
  if (!input_->interactable) After(kCloseTime, {this, [this] { input_->interactable = !closing_; }});
}

void MyUIBase::BgAnim() {
  if (!bg) return;
  tween::Kill(*bg);
  tween::Fade(bg->SetAlpha(0), 1, kDimTime).WithEase(Ease::kLinear);
}

Sequence MyUIBase::ShowAnim() {
  tween::Kill(*rect);
  rect->SetLocalPosition({0, 0});
  float delay = 0;
  for (const PopStep& step : kPop) {
    tween::Scale(*rect, step.scale, step.seconds).WithDelay(delay);
    delay += step.seconds;
  }
  co_await NextFrame();
}

void MyUIBase::RevealInTurn(std::vector<Ref<Object>> parts) {
  if (reveal_) reveal_->Stop();
  for (Object* part : parts) {
    if (part) part->SetAlpha(0);
  }
  reveal_ = StartSequence(Reveal(std::move(parts)));
}

Sequence MyUIBase::Reveal(std::vector<Ref<Object>> parts) {
  for (const Ref<Object>& part : parts) {
    // Whether or not it is shown in the middle of a frame, the frame that comes next is drawn without it.
    co_await EndOfFrame();
    if (part) part->SetAlpha(1);
  }
}

void MyUIBase::Close() {
  if (closing_ || !object().IsActiveInScene()) return;
  closing_ = true;
  NoteDismissal(*this);
  input_->interactable = false;
  StartSequence(HideAnim());
}

Sequence MyUIBase::HideAnim() {
  AudioManage::Bt();
  if (bg) {
    tween::Kill(*bg);
    tween::Fade(*bg, 0, kCloseTime).WithEase(Ease::kLinear);
  }
  // Twice the height of the virtual screen, whose units the panel is laid out in: twice the window's height
  // in pixels would leave a panel in sight at the end of its slide in a window smaller than the virtual
  // screen.
  tween::MoveLocalY(*rect, -2 * ScreenSize().y, kSlideTime);
  co_await Seconds(kCloseTime);
  co_await EndOfFrame();
  LastClose();
  MyUiManager::CloseUI(*this);
}

void MyUIBase::Hide() {
  AnnounceClosed();
  open_ = closing_ = false;
  object().SetActive(false);
}

void MyUIBase::Des() {
  NoteDismissal(*this);
  MyUiManager::DesUI(*this);
}

bool MyUIBase::PassBackToCover() {
  const std::vector<Object*>& layer = object().parent()->children();
  const auto topmost = std::find_if(layer.rbegin(), layer.rend(), std::mem_fn(&Object::IsActive));
  MyUIBase* cover = (*topmost)->Get<MyUIBase>();
  if (cover == this) return false;
  if (cover->canEesClose && cover->TakesInput()) cover->Back();
  return true;
}

void MyUIBase::AnnounceClosed() {
  if (!announced_in_) return;
  announced_in_ = nullptr;
  MyUiManager::PanelClosed();
}

}  // namespace tilva
