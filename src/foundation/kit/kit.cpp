/*
 * Builds the common pieces of the interface as children of a `Box`: pictures, texts, buttons,
 * fields, bars and lists. The larger pieces are made from the smaller ones, so a price button is
 * an icon button, which is a text button, which is a picture with a `ButtonAnimation`. Colours and
 * picture names come from one table of tones. Most calls return a `Widget` that pairs the object
 * to place with the part to work with, and these may belong to different objects, as in `Counter`.
 */
#include "foundation/kit/kit.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace tilva::kit {
namespace {

struct ToneLook {
  std::string_view name;
  Color outline;
};

// `LookOf` uses the value of a `Tone` as the index, so the rows must stay in the order of that
// enum. The name is also part of a picture's path, as in "ui/button_green".
constexpr ToneLook kTones[] = {
    {"green", Color::Hex(0x1f7a24)}, {"blue", Color::Hex(0x0d4799)},   {"orange", Color::Hex(0xa8500a)},
    {"red", Color::Hex(0x8c1026)},   {"purple", Color::Hex(0x51198f)}, {"grey", Color::Hex(0x566074)},
};

/// What a text leaves free at each side of its box.
constexpr float kTextMargin = 36;
/// A button's face lies above the middle of its picture, which has a rim and a shadow below: by this much
/// at full size, and by a share of it on a button too low for its picture's rims, which shrink with it.
constexpr float kFaceRise = 8;
/// The size of a button's text, as a share of the button's height.
constexpr float kButtonTextShare = 0.44f;
// Seconds for one full turn.
constexpr float kRaysTurnTime = 24;

const ToneLook& LookOf(Tone tone) { return kTones[static_cast<int>(tone)]; }

Picture Toned(std::string_view family, Tone tone) {
  return fmt::format("ui/{}_{}", family, LookOf(tone).name);
}

/// Where the middle of the face of a button `height` high lies above the middle of `face`.
float FaceRise(const Picture& face, float height) {
  const auto rims = face.rims();
  // With rims of 100 in all, a button 80 high gets 8 * 0.8 = 6.4, and one of 100 or more gets the
  // full 8. The lower bound of 1 avoids a division by zero for a picture without rims.
  return kFaceRise * std::min(1.f, height / std::max(rims.top + rims.bottom, 1.f));
}

/// Keeps an icon and the label after it together in the middle of their button, whatever the text.
class IconBeforeText final : public Component {
 public:
  IconBeforeText(Object& icon, Label& label, float rise) : icon_(icon), label_(label), rise_(rise) {}

 private:
  static constexpr float kGap = 10;

  // Also at once: a button that shows up in the middle of a frame is drawn before the frame's late update.
  void OnEnable() override { Place(); }
  // Repeated each frame because the text may change at any time, and its width moves both parts.
  void OnLateUpdate() override { Place(); }

  void Place() {
    // Each part moves by half of the other's width plus the gap. With an icon 60 wide and a text
    // of 200, the icon goes to -105 and the label to 35, so the pair reaches from -135 to 135.
    icon_->At(-(label_->TextSize().x + kGap) / 2, rise_);
    label_->object().At((icon_->Size().x + kGap) / 2, rise_);
  }

  Ref<Object> icon_;
  Ref<Label> label_;
  float rise_;
};

}  // namespace

// The outline is 8.5% of the text size but at least 3: size 72 gives 6.12, and size 30 would give
// 2.55 and so gets 3.
TextStyle Outlined(float size, Color outline) {
  return {.size = size, .outline = outline, .outline_width = std::max(3.f, size * 0.085f)};
}

TextStyle Brown(float size) { return {.size = size, .color = kBrown}; }

// Changes the picture and the outlines together, as each tone has its own outline colour. The
// button must have a `Sprite`. Labels keep only their size; the rest of their style is replaced by
// that of `Outlined`.
void SetTone(Object& button, Tone tone) {
  button.Get<Sprite>()->SetPicture(Toned("button", tone));
  for (Label* label : button.GetAllInTree<Label>()) {
    label->SetStyle(Outlined(label->style().size, LookOf(tone).outline));
  }
}

// The first label found in the tree; `at` throws if there is none, so call this only on a box that
// has a text.
tilva::Label& Box::label() const { return *object_->GetAllInTree<tilva::Label>().at(0); }

// Without a size the group stretches with its parent instead of having one of its own.
Widget<Object> Box::Group(std::string_view name, Vec2 size) const {
  Object& group = object_->AddChild(name);
  return {size == Vec2{} ? group.Stretch() : group.SetSize(size), group};
}

Widget<Object> Box::Blocker() const {
  const auto blocker = Group("blocker");
  blocker->Add<InputBlocker>();
  return blocker;
}

Widget<Sprite> Box::Picture(tilva::Picture picture, Vec2 size) const {
  // Takes what follows the last slash, so "ui/well" is named "well". Without a slash, `rfind`
  // gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
  const std::string_view name = picture.name().substr(picture.name().rfind('/') + 1);
  Sprite& sprite = AddSprite(*object_, name.empty() ? "picture" : name, picture);
  // Without a given size the picture's own is used; an empty picture has none to offer, so `size`
  // is taken as it is.
  return {sprite.object().SetSize(size == Vec2{} && picture ? picture.size() : size), sprite};
}

Widget<Sprite> Box::Icon(tilva::Picture picture, float side) const { return Picture(picture, {side, side}); }

Widget<Sprite> Box::Item(tilva::Picture picture, std::string_view amount, float side) const {
  const auto icon = Icon(picture, side);
  // The text grows with the icon within limits: a side of 100 gives 34 instead of 30, 200 gives
  // 60, and 300 gives 72 instead of 90.
  icon.Label(amount, std::clamp(side * 0.3f, 34.f, 72.f), side * 1.2f).At(0, -side * 0.44f);
  return icon;
}

Widget<Sprite> Box::Well(Vec2 size) const { return Picture("ui/well", size); }

Widget<Sprite> Box::Row(Vec2 size) const { return Picture("ui/row", size); }

Widget<Object> Box::Rays(float side) const {
  const auto light = Group("light", {side, side});
  light.Icon("ui/glow", side * 0.9f)->SetColor(Color::Hex(0xffe27a));
  // A whole turn ends where it began, and linear easing keeps the speed even, so the restart does
  // not show.
  tween::Rotate(light.Icon("ui/rays", side).object(), -360, kRaysTurnTime)
      .WithEase(Ease::kLinear)
      .Repeating(Tween::Repeat::kFromStart);
  return light;
}

// A positive `width` is used as given. Otherwise the margins are taken off, but at least 80% of
// the box is left: 400 gives 328, while 300 gives 240 instead of 228. The two rules meet at 360.
float Box::TextWidth(float width) const {
  const float own = object_->Size().x;
  return width > 0 ? width : std::max(own - 2 * kTextMargin, own * 0.8f);
}

Widget<tilva::Label> Box::Label(std::string_view text, float size, float width) const {
  return Styled(text, Outlined(size), {TextWidth(width), 0});
}

Widget<tilva::Label> Box::Heading(std::string_view text, float size, float width) const {
  return Styled(text, Brown(size), {TextWidth(width), 0});
}

// Turns wrapping on, so it takes a full box, where `Label` and `Heading` take only a width.
Widget<tilva::Label> Box::Paragraph(std::string_view text, Vec2 box, float size) const {
  TextStyle style = Brown(size);
  style.wraps = true;
  return Styled(text, style, box);
}

Widget<tilva::Label> Box::Styled(std::string_view text, const TextStyle& style, Vec2 box) const {
  tilva::Label& label = AddLabel(*object_, "label", text, style, box);
  return {label.object(), label};
}

Widget<ButtonAnimation> Box::PictureButton(std::string_view name, tilva::Picture picture, Callback<> action,
                                           Vec2 size) const {
  Object& face = Picture(picture, size).Named(name).object();
  return {face, face.Add<ButtonAnimation>(std::move(action))};
}

Widget<ButtonAnimation> Box::Button(std::string_view name, std::string_view text, Callback<> action,
                                    Tone tone, Vec2 size) const {
  const tilva::Picture face = Toned("button", tone);
  const auto button = PictureButton(name, face, std::move(action), size);
  const TextStyle style = Outlined(size.y * kButtonTextShare, LookOf(tone).outline);
  // Raised to the middle of the painted face, since the picture's own middle lies lower because of
  // the shadow.
  button.Styled(text, style, {button.TextWidth(0), 0}).At(0, FaceRise(face, size.y));
  return button;
}

// Starts from the text button, then makes room for the icon; `IconBeforeText` takes over the
// places of both, so a later change of the text keeps them centred.
Widget<ButtonAnimation> Box::Button(std::string_view name, tilva::Picture icon, std::string_view text,
                                    Callback<> action, Tone tone, Vec2 size) const {
  const auto button = Button(name, text, std::move(action), tone, size);
  const float side = size.y * 0.62f;
  // The label gives up the icon's width: a button of 400 by 100 has 328 for text and an icon of
  // 62, which leaves 266.
  button.label().object().SetSize({button.TextWidth(0) - side, 0});
  button.object().Add<IconBeforeText>(button.Icon(icon, side).object(), button.label(),
                                      FaceRise(Toned("button", tone), size.y));
  return button;
}

Widget<ButtonAnimation> Box::PriceButton(std::string_view name, int coins, Callback<> action,
                                         Vec2 size) const {
  return Button(name, "icons/coin", std::to_string(coins), std::move(action), Tone::kGreen, size);
}

Widget<ButtonAnimation> Box::VideoButton(std::string_view name, std::string_view text, Callback<> action,
                                         Vec2 size) const {
  return Button(name, "ui/video", text, std::move(action), Tone::kOrange, size);
}

Widget<tilva::Toggle> Box::Toggle(std::string_view name, bool on, Callback<void(bool)> changed) const {
  const auto track = Group(name, {170, 100});
  const auto add_side = [&](tilva::Picture picture, float knob_x) {
    const auto side = track.Picture(picture);
    side.Picture("ui/toggle_knob").At(knob_x, -2);
    return &side.object();
  };
  auto& toggle = track->Add<tilva::Toggle>(on);
  toggle.SetMarks(add_side("ui/toggle_on", 43), add_side("ui/toggle_off", -43));
  // Connected last, so `changed` hears nothing of the toggle being set to its starting state.
  toggle.on_changed.Connect(std::move(changed));
  return {track.object(), toggle};
}

// The hint and the typed text are two labels of the same size and width in the same place.
// `TextInput` gets both, the hint as an object.
Widget<TextInput> Box::NumberField(std::string_view name, std::string_view hint, Vec2 size) const {
  // A sign and the digits of any 32-bit number.
  constexpr int kLongestNumber = 11;
  const auto field = Picture("ui/field", size).Named(name);
  const float text_size = size.y * 0.46f;
  const auto shown = field.Heading(hint, text_size, size.x - 50).Faded(0.45f);
  tilva::Label& typed = field.Heading("", text_size, size.x - 50).part();
  auto& input = field.object().Add<TextInput>(typed, &shown.object());
  input.SetLimit(kLongestNumber);
  return {field.object(), input};
}

// The icon is 104 high on a pill of 72, so it stands out by 16 above and below. The text is moved
// right and made narrower to clear it. The returned part is the label, so that the caller can
// change the number.
Widget<tilva::Label> Box::Counter(tilva::Picture icon, std::string_view text, float width) const {
  const auto pill = Picture("ui/counter", {width, 72});
  const auto label = pill.Label(text, 46, width - 90).At(22, 0);
  pill.Icon(icon, 104).At(anchor::kLeft, 10, 0).Named("icon");
  return {pill.object(), label.part()};
}

Widget<ProgressBar> Box::Bar(Vec2 size, Tone tone) const {
  const auto track = Picture("ui/bar_back", size);
  // Twelve less in each direction leaves a rim of 6 of the track around the fill.
  const auto fill = track.Picture(Toned("bar", tone), size - 12.f);
  auto& bar = track.object().Add<ProgressBar>(fill, track.Label("", size.y * 0.64f));
  // Set here so that a new bar starts empty, before its owner gives it a value.
  bar.DirectSetValue(0, true);
  return {track.object(), bar};
}

// The widget places the dot, but its part is the label inside, so the text can be changed through
// it.
Widget<tilva::Label> Box::RedDot(std::string_view text, float side) const {
  const auto dot = Icon("ui/red_dot", side);
  return {dot.object(),
          dot.Styled(text, Outlined(side * 0.56f, LookOf(Tone::kRed).outline), {side * 0.76f, 0}).part()};
}

// The widget stands for the scrolled content, so what a caller adds to it joins the stack. The
// fixed view around it is passed along as the third value.
Widget<Object> Box::List(std::string_view name, Vec2 size, float spacing) const {
  Object& view = Group(name, size).object();
  Object& content = view.Add<ScrollView>().content();
  content.Add<StackLayout>(
      StackOptions{.spacing = spacing, .padding = {0, spacing}, .align = anchor::kTop, .fits = true});
  return {content, content, &view};
}

}  // namespace tilva::kit
