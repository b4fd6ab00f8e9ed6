/*
 * Stores the labels' first texts as keys in `str`, at the same index as in `texts`, so that they
 * can be translated again after the labels have changed.
 */
#include "foundation/widgets/language_text.h"

#include "engine/draw/label.h"
#include "foundation/text/text.h"

namespace tilva {

void languagetext::OnCreate() {
  action = this;
  UpdateText();
}

void languagetext::UpdateText() {
  str.clear();
  for (const Ref<Label>& label : texts) str.push_back(label ? label->text() : "");
  RefreshText();
}

void languagetext::RefreshText() {
  for (size_t i = 0; i < str.size(); ++i) {
    const std::string translated = Text(str[i]);
    // An empty translation leaves the label as it is.
    if (texts[i] && !translated.empty()) texts[i]->SetText(translated);
  }
}

}  // namespace tilva
