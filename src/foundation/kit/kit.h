#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "foundation/widgets/button_animation.h"
#include "foundation/widgets/progress_bar.h"

/// The parts that every screen is built from. Lengths are pixels of the 1080-wide screen, and places are
/// measured from the middle of the parent, y up.
namespace tilva::kit {

/// The colours of buttons. A screen has one green button; bars come in the first three.
enum class Tone { kGreen, kBlue, kOrange, kRed, kPurple, kGrey };

inline constexpr Color kBrown = Color::Hex(0x8a4a14);
inline constexpr Color kNavy = Color::Hex(0x123a7a);
inline constexpr Vec2 kButtonSize{480, 150};

/// White with a dark outline, for text on colour; brown, for text on cream.
TextStyle Outlined(float size, Color outline = kNavy);
TextStyle Brown(float size);

/// Gives a button of the kit another colour.
void SetTone(Object& button, Tone tone);

template <class Part>
class Widget;

/// An object that parts are added to. Each call adds one, in front of the earlier ones, and returns it:
///
///     const auto row = box.Row({760, 140}).At(0, 200);
///     row.Icon("icons/coin", 100).At(-300, 0);
///     count_ = row.Heading("250");
class Box {
 public:
  Box(Object& object) : object_(&object) {}

  Object& object() const { return *object_; }
  operator Ref<Object>() const { return object_; }
  /// The first label in it, such as a button's.
  tilva::Label& label() const;

  /// An empty box, for parts that move or hide together. Without a size it covers this one.
  Widget<Object> Group(std::string_view name, Vec2 size = {}) const;
  /// Keeps touches from all that is behind this box.
  Widget<Object> Blocker() const;

  // Pictures.

  /// At its own size unless one is given.
  Widget<Sprite> Picture(tilva::Picture picture, Vec2 size = {}) const;
  Widget<Sprite> Icon(tilva::Picture picture, float side) const;
  /// An icon with its amount at its foot.
  Widget<Sprite> Item(tilva::Picture picture, std::string_view amount, float side = 150) const;
  /// A tan hollow in a dialog, and a raised cream card for a row of a list.
  Widget<Sprite> Well(Vec2 size) const;
  Widget<Sprite> Row(Vec2 size) const;
  /// Slowly turning light, to put behind a prize.
  Widget<Object> Rays(float side) const;

  // Texts. Each shrinks to fit its width, which is that of this box unless one is given.

  /// White and outlined.
  Widget<tilva::Label> Label(std::string_view text, float size = 52, float width = 0) const;
  /// Brown.
  Widget<tilva::Label> Heading(std::string_view text, float size = 52, float width = 0) const;
  /// Brown, and broken into lines.
  Widget<tilva::Label> Paragraph(std::string_view text, Vec2 box, float size = 46) const;
  Widget<tilva::Label> Styled(std::string_view text, const TextStyle& style, Vec2 box) const;

  // Buttons. They make no sound by themselves; `name` is how tests and tilva-drive press them.

  Widget<ButtonAnimation> Button(std::string_view name, std::string_view text, Callback<> action,
                                 Tone tone = Tone::kGreen, Vec2 size = kButtonSize) const;
  /// With an icon before the text.
  Widget<ButtonAnimation> Button(std::string_view name, tilva::Picture icon, std::string_view text,
                                 Callback<> action, Tone tone = Tone::kGreen, Vec2 size = kButtonSize) const;
  Widget<ButtonAnimation> PriceButton(std::string_view name, int coins, Callback<> action,
                                      Vec2 size = kButtonSize) const;
  Widget<ButtonAnimation> VideoButton(std::string_view name, std::string_view text, Callback<> action,
                                      Vec2 size = kButtonSize) const;
  /// Any picture as a button; with no picture, an unseen one of that size to add parts to.
  Widget<ButtonAnimation> PictureButton(std::string_view name, tilva::Picture picture, Callback<> action,
                                        Vec2 size = {}) const;
  /// An on-off switch.
  Widget<tilva::Toggle> Toggle(std::string_view name, bool on, Callback<void(bool)> changed) const;
  /// A field to type a whole number into, which shows `hint` while it is empty. What it holds is only text:
  /// the reader parses it.
  Widget<TextInput> NumberField(std::string_view name, std::string_view hint, Vec2 size) const;

  // Displays.

  /// A dark pill with an icon on its left end.
  Widget<tilva::Label> Counter(tilva::Picture icon, std::string_view text = "", float width = 280) const;
  /// An empty bar with an empty text on it.
  Widget<ProgressBar> Bar(Vec2 size, Tone tone = Tone::kGreen) const;
  Widget<tilva::Label> RedDot(std::string_view text = "", float side = 64) const;
  /// A view of `size` that scrolls up and down. Returns its content, in which rows stack from the top.
  Widget<Object> List(std::string_view name, Vec2 size, float spacing = 16) const;

 private:
  float TextWidth(float width) const;

  Object* object_;
};

/// A part that has just been added: place it, add more to it, or keep it in a `Ref<Part>` or a `Ref<Object>`.
/// It is for the building of a screen only, and is not stored.
template <class Part>
class Widget : public Box {
 public:
  /// `frame` is the object that is placed and hidden, when that is not the one that takes children.
  Widget(Object& object, Part& part, Object* frame = nullptr)
      : Box(object), part_(&part), frame_(frame ? frame : &object) {}

  Part& part() const { return *part_; }
  Part* operator->() const { return part_; }
  operator Ref<Part>() const { return part_; }

  Widget At(float x, float y) const { return Then(frame_->At(x, y)); }
  /// From a point of the parent, such as `anchor::kTop`.
  Widget At(Vec2 anchor, float x, float y) const { return Then(frame_->SetAnchor(anchor).At(x, y)); }
  Widget Scaled(float scale) const { return Then(frame_->SetScale(scale)); }
  Widget Turned(float degrees) const { return Then(frame_->SetRotation(degrees)); }
  Widget Faded(float alpha) const { return Then(frame_->SetAlpha(alpha)); }
  Widget Named(std::string_view name) const { return Then(frame_->SetName(name)); }
  Widget Hidden() const { return Then(frame_->SetActive(false)); }
  /// Swells and shrinks for ever, to catch the eye. Not for a button itself, whose scale shows presses.
  Widget Pulsing(float scale = 1.06f, float seconds = 0.8f) const {
    tween::Scale(*frame_, frame_->scale() * scale, seconds)
        .WithEase(Ease::kInOutSine)
        .Repeating(Tween::Repeat::kThereAndBack);
    return *this;
  }

 private:
  Widget Then(Object&) const { return *this; }

  Part* part_;
  Object* frame_;
};

/// The x of the `index`th of `count` things that stand `pitch` apart round the middle.
constexpr float Spread(int index, int count, float pitch) { return (index - (count - 1) / 2.f) * pitch; }

}  // namespace tilva::kit
