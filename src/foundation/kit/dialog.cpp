/*
 * Builds the frame of a panel: first the backdrop and the "rect" group, then, for a dialog, the
 * window, its title plate and a close button. `Dialog` goes through `Sheet`, so both set up the
 * panel in the same way.
 */
#include "foundation/kit/dialog.h"

#include <algorithm>
#include <utility>

namespace tilva::kit {
namespace {

constexpr Color kShade = Color::Hex(0x04163a);
constexpr Vec2 kLargestTitle{620, 156};
/// What the title leaves free at each side, for the close button.
constexpr float kTitleMargin = 130;

// Runs before the `Box` base is built, which needs the finished content object. With `kNone` the
// panel's `bg` is left as it was, so code that uses it must allow for that.
Object& AddContent(MyUIBase& panel, Backdrop backdrop) {
  const Box root(panel.object());
  if (backdrop != Backdrop::kNone) panel.bg = root.Blocker();
  if (backdrop == Backdrop::kDim) panel.bg->Add<Sprite>(kShade.WithAlpha(0.62f));
  if (backdrop == Backdrop::kDark) panel.bg->Add<Sprite>(kShade.WithAlpha(0.86f));
  panel.rect = root.Group("rect");
  return *panel.rect;
}

}  // namespace

Sheet::Sheet(MyUIBase& panel, Backdrop backdrop) : Box(AddContent(panel, backdrop)) {}

Dialog::Dialog(MyUIBase& panel, std::string_view title, Vec2 size, Backdrop backdrop)
    : Box(Sheet(panel, backdrop).Picture("ui/dialog", size).object()), panel_(&panel) {
  // The plate shrinks with the window: 800 wide gives 800 - 260 = 540, and from 880 on it stays at
  // 620.
  const Vec2 plate_size{std::min(kLargestTitle.x, size.x - 2 * kTitleMargin), kLargestTitle.y};
  const auto plate = Picture("ui/title", plate_size).At(anchor::kTop, 0, -18);
  title_ = &plate.Styled(title, Outlined(72, Color::Hex(0x0d4799)), {plate_size.x - 90, 0}).At(0, 8).part();
}

Widget<ButtonAnimation> Dialog::CloseButton(Callback<> action) const {
  // An empty action stands for closing the panel this dialog was built on.
  if (!action) action = {panel_, &MyUIBase::Close};
  return PictureButton("close", "ui/close", std::move(action)).At(anchor::kTopRight, -42, -42);
}

}  // namespace tilva::kit
