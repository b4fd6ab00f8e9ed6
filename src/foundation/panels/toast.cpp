/*
 * Shows a short message on a plate cut to its text, then fades it out. `Show` starts the closing
 * at once, so the whole stay runs inside `HideAnim`, which ends by destroying the panel instead of
 * hiding it for reuse.
 */
#include "foundation/panels/toast.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"

namespace tilva {
namespace {

constexpr float kPadding = 50;
constexpr Vec2 kLargestPlate{750, 110};
constexpr float kStayTime = 1;
constexpr float kFadeTime = 1;

}  // namespace

void qelWarnUI::BuildView() {
  const auto plate = kit::Sheet(*this, kit::Backdrop::kNone).Picture("ui/plate", kLargestPlate).At(0, 240);
  rectBack = plate;
  text = plate.Label("", 48, kLargestPlate.x - kPadding);
}

void qelWarnUI::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  text->SetText(args.String(0));
  const float width = text->TextSize().x + kPadding;
  LogDebug("{}", width);
  // A text 200 wide gets a plate of 250; one of 720 would need 770 and is held to 750.
  rectBack->SetSize({std::min(width, kLargestPlate.x), kLargestPlate.y});
  object().SetAlpha(1);
  Close();
}

Sequence qelWarnUI::HideAnim() {
  co_await Seconds(kStayTime);
  tween::Fade(object(), 0, kFadeTime);
  co_await Seconds(kFadeTime);
  co_await EndOfFrame();
  Des();
}

void ShowToast(const std::string& message) { MyUiManager::OpenUI<qelWarnUI>({message}); }

}  // namespace tilva
