#pragma once

#include <string>

#include "engine/ui/pointer_target.h"

namespace tilva {

class Label;
enum class Key : unsigned char;

/// A field that the player types into, from a press on it until Enter, Escape or a press elsewhere.
class TextInput final : public PointerTarget {
 public:
  /// It shows its text in `label`, never as markup, and `placeholder` only while it is empty.
  explicit TextInput(Label& label, Object* placeholder = nullptr);

  /// UTF-8, without control characters.
  const std::string& text() const { return text_; }
  /// Raises `on_changed` if that is a change.
  void SetText(std::string_view text);
  /// In characters; 0 sets no limit.
  void SetLimit(int characters) { limit_ = characters; }

  bool IsFocused() const;
  void Focus();
  void Unfocus();

  bool IsButton() const override { return true; }

  Signal<const std::string&> on_changed;
  /// Enter was pressed.
  Signal<const std::string&> on_submit;
  /// The player has left the field, in whatever way.
  Signal<const std::string&> on_end_edit;

 private:
  void OnPress(const PointerEvent& event) override;
  void OnUpdate() override;
  void OnDisable() override { DropFocus(); }
  void OnDestroy() override { DropFocus(); }

  bool DropFocus();
  void Insert(std::string_view typed);
  void Edit();
  /// Whether `key` has gone down, or has been held long enough to repeat.
  bool Strikes(Key key);
  void Show();
  /// Where the first `bytes` of the label's text end, in the label's space.
  float EndOf(std::size_t bytes) const;

  Ref<Label> label_;
  Ref<Object> placeholder_;
  Ref<Object> caret_mark_;
  std::string text_;
  /// In bytes, always between characters.
  std::size_t caret_ = 0;
  int limit_ = 0;
  int frames_since_key_ = 0;
  bool composing_ = false;
};

/// Whether a field has the keyboard, so that keys mean nothing else.
bool IsTyping();

}  // namespace tilva
