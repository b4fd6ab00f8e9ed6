#include "devtools/drive/screen_contents.h"

#include "engine/core/scene.h"
#include "engine/draw/camera.h"
#include "engine/draw/label.h"
#include "platform/text/markup.h"

namespace tilva {
namespace {

bool IsVisible(Label& label) {
  if (!label.IsRunning() || label.text().empty() || label.color().a <= 0) return false;
  const Object& owner = label.object();
  const Rect box = owner.LocalRect();
  const Rect covered = Rect::Around(box.centre(), glm::max(box.size(), label.TextSize()));
  Rect seen = owner.WorldTransform().Bounds(covered).Intersection(ViewRect());
  for (const Object* above = &owner; above != nullptr; above = above->parent()) {
    if (above->alpha() <= 0) return false;
    if (above->clips()) seen = seen.Intersection(above->WorldRect());
  }
  return !seen.empty();
}

std::string PlainText(const Label& label) {
  if (!label.style().markup) return label.text();
  std::string text;
  for (const TextRun& run : ParseMarkup(label.text())) text += run.text;
  return text;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (Label* label : WorldRoot().GetAllInTree<Label>()) {
    if (IsVisible(*label)) texts.push_back(PlainText(*label));
  }
  return texts;
}

}  // namespace tilva
