/*
 * Builds the parts of the editor's panels out of the kit's widgets. Callers give the left edge of
 * a part, while the kit places by the centre, so the functions add half the width; Plate alone
 * takes a centre as it is. AddPanel makes the group and the origin from which the rows of a panel
 * are counted.
 */
#include "tools/editor/editor_widgets.h"

#include <cctype>

#include "engine/draw/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

namespace tilva::editor_kit {
namespace {

constexpr float kCaptionGap = 6;
/// The kit's switch is drawn 170 wide.
constexpr float kSwitchScale = 0.26f;
// 170 * 0.26 = 44.2 pixels, the width on screen that the caption has to clear.
constexpr float kSwitchWidth = 170 * kSwitchScale;

TextStyle CaptionStyle(float size) {
  return {.size = size, .color = kCaptionColour, .align = TextAlign::kLeft};
}

}  // namespace

// With the default widths and `at.x` 0, the caption takes 0 to 70, the field starts at 76 after
// the gap and is centred at 111. Without a caption the field starts at `at.x` itself.
TextInput& Field(const kit::Box& parent, std::string_view name, std::string_view caption, Vec2 at,
                 float width, float caption_width) {
  if (!caption.empty()) Caption(parent, caption, at, caption_width);
  const float left = at.x + (caption.empty() ? 0 : caption_width + kCaptionGap);
  const auto field =
      parent.Picture("ui/field", {width, kRowHeight - 4}).Named(name).At(left + width / 2, at.y);
  const auto text = field.Styled("", {.size = kTextSize, .color = kit::kBrown}, {width - 10, 0});
  TextInput& input = field->object().Add<TextInput>(text.part());
  // Whole numbers only: a sign, then digits.
  input.on_changed.Connect(&input, [&input](const std::string& typed) {
    std::string number;
    for (const char character : typed) {
      // A minus counts only while nothing has been kept yet: "1-2a" becomes "12" and "-5" stays. A
      // lone "-" is let through so that a negative number can be typed.
      if (std::isdigit(static_cast<unsigned char>(character)) || (character == '-' && number.empty()))
        number += character;
    }
    // Filtered text passes the filter unchanged, so a change raised by this SetText would not lead
    // to another.
    if (number != typed) input.SetText(number);
  });
  return input;
}

ButtonAnimation& Button(const kit::Box& parent, std::string_view name, std::string_view text,
                        Callback<> action, Vec2 at, float width, kit::Tone tone) {
  return parent.Button(name, text, std::move(action), tone, {width, kRowHeight})
      .At(at.x + width / 2, at.y)
      .part();
}

Toggle& Switch(const kit::Box& parent, std::string_view name, std::string_view caption, bool on, Vec2 at,
               Callback<void(bool)> changed) {
  // The caption hides with its switch.
  const kit::Box row = parent.object().AddChild("switch").Stretch();
  const auto toggle =
      row.Toggle(name, on, std::move(changed)).Scaled(kSwitchScale).At(at.x + kSwitchWidth / 2, at.y);
  // For `at.x` 0 the caption starts at 44.2 + 6 = 50.2.
  Caption(row, caption, {at.x + kSwitchWidth + kCaptionGap, at.y}, 110);
  return toggle.part();
}

Label& Caption(const kit::Box& parent, std::string_view text, Vec2 at, float width, float size) {
  return parent.Styled(text, CaptionStyle(size), {width, 0}).At(at.x + width / 2, at.y).part();
}

kit::Widget<Sprite> Plate(const kit::Box& parent, std::string_view name, Vec2 centre, Vec2 size) {
  return parent.Picture("ui/plate", size).Named(name).At(centre.x, centre.y);
}

// `top_left` is the plate's corner and y grows upwards, so a corner at (100, 200) with size (300,
// 400) puts the centre at (250, 0).
Panel AddPanel(const kit::Box& hud, std::string_view name, std::string_view title, Vec2 top_left, Vec2 size) {
  const kit::Box group = hud.object().AddChild(name).Stretch();
  Plate(group, "plate", top_left + Vec2{size.x / 2, -size.y / 2}, size);
  // The title keeps clear of the plate's round corner and rim.
  Caption(group, title, top_left + Vec2{18, -18}, size.x - 36, 18).SetColor(Color::Hex(0x8fdcff));
  // Row 0 lies 20 + 38 below the top edge, clear of the title: for a top at 200 it is at 142, and
  // row 1 at 104.
  return {group, top_left + Vec2{12, -20 - kRow}};
}

}  // namespace tilva::editor_kit
