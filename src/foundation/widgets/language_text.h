#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace tilva {

class Label;

/// Takes the texts of labels as keys and shows them in the current language. It is for labels that outlive a
/// change of language; all others are simply made with `Text`.
class languagetext final : public Component {
 public:
  /// The one that was created last.
  static inline Ref<languagetext> action;

  explicit languagetext(std::vector<Ref<Label>> labels) : texts(std::move(labels)) {}

  /// Takes what the labels say now as their keys, and translates them.
  void UpdateText();
  /// Translates the keys again.
  void RefreshText();

 private:
  void OnCreate() override;

  std::vector<Ref<Label>> texts;
  std::vector<std::string> str;
};

}  // namespace tilva
