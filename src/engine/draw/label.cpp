#include "engine/draw/label.h"

#include <algorithm>
#include <utility>

#include "engine/draw/camera.h"
#include "engine/draw/painter.h"
#include "engine/draw/screen.h"
#include "engine/services/services.h"

namespace tilva {
namespace {

constexpr float kSmallestShrink = .25f;
constexpr float kShrinkStep = .93f;
/// How much denser or less dense than wanted a text's drawing beforehand may be, drawn to size as a picture
/// is: the densities that are drawn lie at most a quarter apart.
constexpr float kMostDrawnMismatch = 1.12f;

/// The share of its size that `text` can have in `box`.
float Room(Vec2 text, Vec2 box) {
  float room = 1;
  for (const int axis : {0, 1}) {
    if (box[axis] > 0 && text[axis] > box[axis]) room = std::min(room, box[axis] / text[axis]);
  }
  return room;
}

}  // namespace

FittedText FitText(Typesetter& typesetter, TextBlock block, Vec2 box) {
  block.wrap_width = block.style.wraps ? box.x : 0;
  block.shrink = 1;
  while (true) {
    const Vec2 size = typesetter.Measure(block);
    const float room = Room(size, box);
    if (room == 1 || block.shrink == kSmallestShrink) return {std::move(block), size};
    // Smaller lines break differently, so a wrapped text comes down a step at a time.
    const float step = block.wrap_width > 0 ? kShrinkStep : std::min(room, .99f);
    block.shrink = std::max(block.shrink * step, kSmallestShrink);
  }
}

Label::Label(std::string_view text, const TextStyle& style)
    : block_{.text = std::string(text), .style = style} {}

Label::~Label() = default;

void Label::SetText(std::string_view text) {
  if (block_.text == text) return;
  block_.text = text;
  fitted_box_.reset();
  drawn_.reset();
}

void Label::SetStyle(const TextStyle& style) {
  if (block_.style == style) return;
  block_.style = style;
  fitted_box_.reset();
  drawn_.reset();
}

void Label::SetDrawn(std::shared_ptr<const DrawnText> drawn) {
  drawn_ = std::move(drawn);
  fitted_box_.reset();
}

Vec2 Label::TextSize() {
  Fit();
  return text_size_ * object().art_unit();
}

float Label::Shrink() {
  Fit();
  return block_.shrink;
}

void Label::Fit() {
  const Vec2 box = object().Size() / object().art_unit();
  if (fitted_box_ == box) return;
  fitted_box_ = box;
  texture_density_ = 0;
  if (drawn_ && drawn_->box == box) {
    block_.wrap_width = block_.style.wraps ? box.x : 0;
    block_.shrink = drawn_->shrink;
    text_size_ = drawn_->size;
    return;
  }
  FittedText fitted = FitText(services().typesetter, std::move(block_), box);
  block_ = std::move(fitted.block);
  text_size_ = fitted.size;
}

const DrawnText::Drawing* Label::DrawingAt(float pixels_per_unit) const {
  if (!drawn_ || drawn_->box != fitted_box_) return nullptr;
  const DrawnText::Drawing* nearest = nullptr;
  float mismatch = kMostDrawnMismatch;
  for (const DrawnText::Drawing& drawing : drawn_->drawings) {
    const float ratio =
        std::max(drawing.density, pixels_per_unit) / std::min(drawing.density, pixels_per_unit);
    if (ratio <= mismatch) {
      nearest = &drawing;
      mismatch = ratio;
    }
  }
  return nearest;
}

void Label::Rasterise(float pixels_per_unit) {
  Bitmap bitmap = services().typesetter.Rasterise(block_, pixels_per_unit);
  texture_size_ = Vec2{bitmap.width, bitmap.height} / pixels_per_unit;
  texture_density_ = pixels_per_unit;
  texture_ = std::make_unique<Texture>();
  texture_->size = {bitmap.width, bitmap.height};
  // The backend may let go of its copy, and then needs the pixels again.
  texture_->make_pixels = [bitmap = std::move(bitmap), block = block_, pixels_per_unit]() mutable {
    return bitmap.pixels.empty() ? services().typesetter.Rasterise(block, pixels_per_unit)
                                 : std::exchange(bitmap, {});
  };
}

void Label::Draw(Painter& painter) {
  if (block_.text.empty()) return;
  Fit();
  const float unit = object().art_unit();
  const Rect box = object().LocalRect();
  const float slack = (box.size().x - text_size_.x * unit) / 2;
  const TextAlign align = block_.style.align;
  const float shift = align == TextAlign::kLeft ? -slack : align == TextAlign::kRight ? slack : 0;
  const Vec2 centre = box.centre() + Vec2{shift, 0};
  // The rows of a long list are rasterised as they scroll in. Accents and outlines reach beyond the lines.
  if (!painter.Shows(Rect::Around(centre, (text_size_ + 2 * block_.style.size) * unit))) return;

  // The object's own scale is left out, or a text that bounces would be rasterised every frame. Some pixels
  // to spare keep it sharp when it lies between pixels.
  constexpr float kOversampling = 1.5f;
  const float screen_pixels_per_unit =
      unit == kWorldArtUnit ? unit * ScreenSize().y / ViewRect().size().y : 1;
  const float density =
      screen_pixels_per_unit * std::max(PixelScale(), std::min(PixelScale() * kOversampling, 1.f));
  if (const DrawnText::Drawing* drawing = DrawingAt(density)) {
    const Texture* texture = drawing->picture.texture();
    painter.Quad(texture, Rect::Around(centre, Vec2(texture->size) / drawing->density * unit));
    return;
  }
  if (density != texture_density_) Rasterise(density);
  painter.Quad(texture_.get(), Rect::Around(centre, texture_size_ * unit));
}

Label& AddLabel(Object& parent, std::string_view name, std::string_view text, const TextStyle& style,
                Vec2 box) {
  return parent.AddChild(name).SetSize(box).Add<Label>(text, style);
}

}  // namespace tilva
