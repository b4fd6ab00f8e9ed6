#pragma once

#include <string_view>

#include "engine/ui/text_input.h"
#include "foundation/kit/kit.h"

// The small parts of the editor's panels, in pixels of its wide screen.
namespace tilva::editor_kit {

inline constexpr float kRowHeight = 34;
inline constexpr float kTextSize = 20;
/// The light blue-white of the captions on the dark plates.
inline constexpr Color kCaptionColour = Color::Hex(0xeaf4ff);
/// The height of a row of a panel, with its gap.
inline constexpr float kRow = kRowHeight + 4;

/// The top left corner of a panel, from the middle of the screen.
struct Panel {
  kit::Box box;
  Vec2 origin;

  Vec2 At(float column, float row) const { return origin + Vec2{column, -row * kRow}; }
};

/// A caption, and a field of `width` right of it for a whole number, named `name` for tests and tilva-drive.
TextInput& Field(const kit::Box& parent, std::string_view name, std::string_view caption, Vec2 at,
                 float width = 70, float caption_width = 70);
/// A small button of the kit.
ButtonAnimation& Button(const kit::Box& parent, std::string_view name, std::string_view text,
                        Callback<> action, Vec2 at, float width = 100, kit::Tone tone = kit::Tone::kBlue);
/// A small switch with its caption on its right, both in a group of their own: the switch's parent.
Toggle& Switch(const kit::Box& parent, std::string_view name, std::string_view caption, bool on, Vec2 at,
               Callback<void(bool)> changed = {});
/// A left-aligned caption.
Label& Caption(const kit::Box& parent, std::string_view text, Vec2 at, float width = 160,
               float size = kTextSize);
/// A dark plate that groups the parts of one panel.
kit::Widget<Sprite> Plate(const kit::Box& parent, std::string_view name, Vec2 centre, Vec2 size);
/// A group that covers the screen, so that its parts are placed like the others, with a plate behind them.
Panel AddPanel(const kit::Box& hud, std::string_view name, std::string_view title, Vec2 top_left, Vec2 size);

}  // namespace tilva::editor_kit
