/*
 * Makes the icon buttons of the main page's side columns, and restacks a column every frame so
 * that only places with something to show take room.
 */
#include "home/pages/entry.h"

#include <algorithm>

namespace tilva {
namespace {

constexpr float kEntryPitch = 182;

}  // namespace

kit::Widget<ButtonAnimation> AddEntry(Object& place, std::string_view name, Picture icon,
                                      std::string_view caption, Callback<> action) {
  const auto button = kit::Box(place).PictureButton(name, {}, std::move(action), kEntrySize);
  button.Icon("home/entry_bubble", 156).At(0, 8);
  button.Icon(icon, 124).At(0, 14).Named("icon");
  if (!caption.empty())
    button.Picture("home/entry_caption").At(0, kEntryCaptionY).Named("caption").Label(caption, 29, 142);
  return button;
}

void EntryColumn::OnLateUpdate() {
  float y = 0;
  for (Object* place : object().children()) {
    // A place without children is skipped too, as `none_of` holds for an empty list.
    if (!place->IsActive() || std::ranges::none_of(place->children(), &Object::IsActive)) continue;
    if (place->AnchoredPosition().y != y) place->At(0, y);
    // With the second of three places hidden, the other two stand at 0 and -182.
    y -= kEntryPitch;
  }
}

}  // namespace tilva
