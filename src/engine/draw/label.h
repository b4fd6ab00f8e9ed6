#pragma once

#include <memory>
#include <string>

#include "engine/draw/drawable.h"
#include "engine/services/typesetter.h"

namespace tilva {

struct Texture;

/// Shows a text, in the world or on a canvas, centred in the height of its object's rectangle and shrunk to
/// fit it. A side of the rectangle that is 0 sets no limit. The text is rasterised only when it changes.
class Label : public Drawable {
 public:
  explicit Label(std::string_view text = "", const TextStyle& style = {});
  ~Label() override;

  const std::string& text() const { return block_.text; }
  void SetText(std::string_view text);
  void SetNumber(long long number) { SetText(std::to_string(number)); }

  const TextStyle& style() const { return block_.style; }
  void SetStyle(const TextStyle& style);

  /// The size of the text as it is shown, in its object's space.
  Vec2 TextSize();
  /// How far the text had to shrink: 1 when it fits as it is.
  float Shrink();

  void Draw(Painter& painter) override;

 private:
  void Fit();
  void Rasterise(float pixels_per_unit);

  TextBlock block_;
  /// The box that `block_` and `text_size_` were fitted to, in art units; none after a change.
  std::optional<Vec2> fitted_box_;
  Vec2 text_size_{};
  std::unique_ptr<Texture> texture_;
  Vec2 texture_size_{};
  float texture_density_ = 0;
};

/// A new child of `parent` that shows `text` within `box`.
Label& AddLabel(Object& parent, std::string_view name, std::string_view text, const TextStyle& style,
                Vec2 box = {});

}  // namespace tilva
