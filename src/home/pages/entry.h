#pragma once

#include "foundation/kit/kit.h"

namespace tilva {

/// The size of a place in the main page's side columns.
inline constexpr Vec2 kEntrySize{170, 172};
inline constexpr float kEntryCaptionY = -62;

/// A button for a side column: an icon in a bubble, above a short caption (its `label()`), if that is not
/// empty.
kit::Widget<ButtonAnimation> AddEntry(Object& place, std::string_view name, Picture icon,
                                      std::string_view caption, Callback<> action);

/// Stacks its children from the top, without gaps for those that are hidden or in which nothing is shown.
class EntryColumn final : public Component {
  void OnLateUpdate() override;
};

}  // namespace tilva
