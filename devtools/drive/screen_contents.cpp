/*
 * Turns what the running game shows into names, texts and points. ButtonNames, FindButton and
 * PointOfButton all go through NamedButtons, so a listed name is found again while the screen
 * stays the same. Nothing is kept between calls, so a numbered name may mean another button once
 * the screen has changed.
 */
#include "devtools/drive/screen_contents.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/errors.h"
#include "engine/draw/label.h"
#include "engine/ui/ui_queries.h"
#include "foundation/panels/panel_manager.h"
#include "platform/text/markup.h"

namespace tilva {
namespace {

struct NamedButton {
  std::string name;
  Vec2 point;
};

std::vector<NamedButton> NamedButtons() {
  std::vector<NamedButton> buttons;
  std::map<std::string, int> uses;
  for (const auto& [object, point] : ReachableButtons()) {
    const MyUIBase* panel = object->GetInParents<MyUIBase>();
    const std::string name =
        panel != nullptr ? panel->object().name() + "/" + object->name() : object->name();
    // A new name starts at 0 in the map, so its first use counts 1 and stays bare; a third
    // "ShopPanel/buy" becomes "ShopPanel/buy#3".
    const int use = ++uses[name];
    buttons.push_back({use == 1 ? name : fmt::format("{}#{}", name, use), point});
  }
  return buttons;
}

std::string PlainText(const Label& label) {
  // Without markup, characters that look like tags are part of the text.
  if (!label.style().markup) return label.text();
  std::string text;
  for (const TextRun& run : ParseMarkup(label.text())) text += run.text;
  return text;
}

}  // namespace

std::vector<std::string> PanelNames() {
  std::vector<std::string> names;
  for (const MyUIBase* panel : MyUiManager::ShownPanels()) names.push_back(panel->object().name());
  return names;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Label* label : VisibleLabels()) texts.push_back(PlainText(*label));
  return texts;
}

std::vector<std::string> ButtonNames() {
  std::vector<std::string> names;
  for (const NamedButton& button : NamedButtons()) names.push_back(button.name);
  return names;
}

std::optional<Vec2> FindButton(std::string_view name) {
  for (const NamedButton& button : NamedButtons()) {
    if (button.name == name) return button.point;
  }
  return std::nullopt;
}

Vec2 PointOfButton(std::string_view name) {
  if (const std::optional<Vec2> point = FindButton(name)) return *point;
  Fail("no button named {} can be reached; there are: {}", name, fmt::join(ButtonNames(), ", "));
}

}  // namespace tilva
