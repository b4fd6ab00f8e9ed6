/*
 * Edits a line of UTF-8 text from the keyboard and an input method, and shows it in a label. At
 * most one field has the focus, held in a variable that all fields share. While focused, OnUpdate
 * applies editing keys, then typed text, then redraws through Show, and raises its signals last.
 * The caret is a byte offset that is only moved from one character boundary to another. An
 * unfinished composition is shown in the label but never stored in the text.
 */
#include "engine/ui/text_input.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/services/device.h"
#include "engine/services/services.h"
#include "engine/ui/ui_queries.h"

namespace tilva {
namespace {

constexpr int kFramesBeforeRepeat = 26;
constexpr int kFramesPerRepeat = 3;
constexpr int kFramesPerBlink = 32;
constexpr float kCaretWidth = 4;

Ref<TextInput> focused;

bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

std::size_t NextBoundary(std::string_view text, std::size_t at) {
  if (at < text.size()) ++at;
  while (at < text.size() && IsContinuation(text[at])) ++at;
  return at;
}

std::size_t PreviousBoundary(std::string_view text, std::size_t at) {
  if (at > 0) --at;
  while (at > 0 && IsContinuation(text[at])) --at;
  return at;
}

/// The character that `bytes` spell, or 0 when they spell none.
char32_t Decode(std::string_view bytes) {
  // The leading ones of the first byte give the length, and the rest of it the top bits. C3 A9 has
  // two, so 3 is shifted by six and joined with 29 to make E9.
  const auto lead = static_cast<unsigned char>(bytes.front());
  const int length = std::countl_one(lead);
  if (length == 0) return bytes.size() == 1 ? lead : 0;
  if (length == 1 || length > 4 || std::cmp_not_equal(length, bytes.size())) return 0;
  char32_t character = lead & (0x7f >> length);
  for (const char byte : bytes.substr(1)) character = character << 6 | (byte & 0x3f);
  return character;
}

}  // namespace

bool IsTyping() { return focused != nullptr; }

TextInput::TextInput(Label& label, Object* placeholder) : label_(label), placeholder_(placeholder) {
  TextStyle style = label.style();
  style.markup = false;
  label.SetStyle(style);
  caret_mark_ = label.object().AddChild("Caret").SetSize(Vec2{kCaretWidth, style.size} * object().art_unit());
  caret_mark_->Add<Sprite>(style.color);
  Show();
}

void TextInput::SetText(std::string_view text) {
  // Copied first, as the argument may be a view of the very text that is emptied next.
  const std::string wanted(text);
  const std::string before = std::exchange(text_, {});
  caret_ = 0;
  // Goes through Insert so that the limit and the ban on control characters hold here too; the
  // caret ends up behind the text.
  Insert(wanted);
  Show();
  if (text_ != before) on_changed(text_);
}

bool TextInput::IsFocused() const { return focused == this; }

void TextInput::Focus() {
  if (IsFocused()) return;
  // The old field must leave first, since its leaving also switches the device's text entry off.
  if (focused) focused->Unfocus();
  focused = this;
  caret_ = text_.size();
  frames_since_key_ = 0;
  services().device.SetTextEntry(true);
  Show();
}

void TextInput::Unfocus() {
  if (DropFocus()) on_end_edit(text_);
}

bool TextInput::DropFocus() {
  if (!IsFocused()) return false;
  focused = nullptr;
  services().device.SetTextEntry(false);
  // On destruction the label or the caret may already be gone.
  if (label_ && caret_mark_) Show();
  return true;
}

void TextInput::OnPress(const PointerEvent& event) {
  // The first press only takes the focus, with the caret at the end. In a composing or wrapped
  // field that has the focus, a press changes nothing.
  if (!IsFocused() || composing_ || label_->style().wraps) return Focus();
  const Transform to_label = label_->object().WorldTransform().Inverse() * object().WorldTransform();
  const float x = to_label.Point(ToLocal(event.position)).x;
  for (caret_ = 0; caret_ < text_.size(); caret_ = NextBoundary(text_, caret_)) {
    // Stops at the first character whose middle lies right of the press: between edges at 10 and
    // 20, a press at 14 lands before it and one at 16 after it.
    if (x < (EndOf(caret_) + EndOf(NextBoundary(text_, caret_))) / 2) break;
  }
  frames_since_key_ = 0;
}

void TextInput::OnUpdate() {
  if (!IsFocused()) return;
  if (input().WentDown() && TargetAt(input().pointer()) != &object()) return Unfocus();

  // While a word is being put together the keys are the input method's.
  const bool takes_keys = !std::exchange(composing_, !input().composition().empty()) && !composing_;
  const std::string before = text_;
  // This one count drives both the key repeat and the blinking.
  ++frames_since_key_;
  if (takes_keys) Edit();
  Insert(input().typed());
  Show();
  if (text_ != before) on_changed(text_);

  // Also false in the frame in which a composition has just ended, so the Enter that accepts a
  // word does not submit the field.
  if (!takes_keys) return;
  // Enter therefore raises on_end_edit before on_submit.
  if (input().WentDown(Key::kEnter) || input().WentDown(Key::kEscape)) Unfocus();
  if (input().WentDown(Key::kEnter)) on_submit(text_);
}

void TextInput::Insert(std::string_view typed) {
  if (typed.empty()) return;
  auto length = std::ranges::count_if(text_, std::not_fn(IsContinuation));
  while (!typed.empty() && (limit_ == 0 || length < limit_)) {
    const std::string_view bytes = typed.substr(0, NextBoundary(typed, 0));
    typed.remove_prefix(bytes.size());
    const char32_t character = Decode(bytes);
    // Bytes that spell no character decode to 0 and are dropped here along with the control
    // characters, without counting toward the limit.
    if (character < U' ' || character == U'\x7f') continue;
    text_.insert(caret_, bytes);
    caret_ += bytes.size();
    ++length;
  }
  frames_since_key_ = 0;
}

void TextInput::Edit() {
  if (Strikes(Key::kBackspace)) {
    // At the start of the text both ends are equal and nothing is erased.
    const std::size_t end = std::exchange(caret_, PreviousBoundary(text_, caret_));
    text_.erase(caret_, end - caret_);
  }
  if (Strikes(Key::kDelete)) text_.erase(caret_, NextBoundary(text_, caret_) - caret_);
  if (Strikes(Key::kLeft)) caret_ = PreviousBoundary(text_, caret_);
  if (Strikes(Key::kRight)) caret_ = NextBoundary(text_, caret_);
  if (Strikes(Key::kHome)) caret_ = 0;
  if (Strikes(Key::kEnd)) caret_ = text_.size();
}

bool TextInput::Strikes(Key key) {
  if (input().WentDown(key)) {
    frames_since_key_ = 0;
    return true;
  }
  if (!input().IsHeld(key) || frames_since_key_ < kFramesBeforeRepeat) return false;
  // A held key first repeats after 26 frames. Setting the count back to 23 brings the next repeat
  // 3 frames later, and as it stays below 32 the caret does not blink meanwhile.
  frames_since_key_ = kFramesBeforeRepeat - kFramesPerRepeat;
  return true;
}

void TextInput::Show() {
  const std::string pending = IsFocused() ? input().composition() : "";
  // Where a wrapped text breaks is the typesetter's secret, so there the caret is a character of the text.
  const bool wraps = label_->style().wraps;
  const std::string inserted = IsFocused() && wraps ? pending + "|" : pending;
  label_->SetText(std::string(text_).insert(caret_, inserted));
  // Asks the label and not the text, so a composition in an empty field hides the placeholder too.
  if (placeholder_) placeholder_->SetActive(label_->text().empty());

  // Lit for 32 frames and dark for 32, starting lit after each key.
  const bool lit = IsFocused() && !wraps && frames_since_key_ / kFramesPerBlink % 2 == 0;
  caret_mark_->SetAlpha(lit ? 1 : 0);
  if (lit) {
    caret_mark_->SetLocalPosition({EndOf(caret_ + pending.size()), label_->object().LocalRect().centre().y});
  }
}

float TextInput::EndOf(std::size_t bytes) const {
  const TextStyle& style = label_->style();
  const float share = style.align == TextAlign::kLeft ? 0 : style.align == TextAlign::kRight ? 1 : .5f;
  // The left edge of the shown text: centred in a label from -100 to 100, a text 60 wide starts at
  // -30.
  const float start = label_->object().LocalRect().PointAt({share, 0}).x - label_->TextSize().x * share;
  if (bytes == 0) return start;
  // Measured with the label's own shrink, or the caret would drift from a text that was made
  // smaller to fit.
  const TextBlock head{.text = label_->text().substr(0, bytes), .style = style, .shrink = label_->Shrink()};
  return start + services().typesetter.Measure(head).x * object().art_unit();
}

}  // namespace tilva
