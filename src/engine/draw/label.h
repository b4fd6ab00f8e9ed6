#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"
#include "engine/services/typesetter.h"

namespace tilva {

struct Texture;

/// A text and the size that it came to in its box, where a side of 0 sets no limit.
struct FittedText {
  TextBlock block;
  Vec2 size;
};

/// Shrinks `block` as far as it must to fit `box`, in art units, and breaks it at the box's width if its
/// style wraps.
FittedText FitText(Typesetter& typesetter, TextBlock block, Vec2 box);

/// A text that was rasterised beforehand at a few densities, as the content build does for texts that never
/// change. A label that has it is neither set nor measured while it is drawn at about one of them, so the
/// fonts and dictionaries of its script need not be loaded.
struct DrawnText {
  struct Drawing {
    /// Pixels a unit, as `Typesetter::Rasterise` takes it.
    float density;
    Picture picture;
  };

  /// What it was fitted to, and what came of it.
  Vec2 box;
  Vec2 size;
  float shrink = 1;
  std::vector<Drawing> drawings;
};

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
  /// Shows `drawn` in place of its own rasterising while its text, style and box are those that it was drawn
  /// from. A new text or style lets go of it.
  void SetDrawn(std::shared_ptr<const DrawnText> drawn);

  /// The size of the text as it is shown, in its object's space.
  Vec2 TextSize();
  /// How far the text had to shrink: 1 when it fits as it is.
  float Shrink();

  void Draw(Painter& painter) override;

 private:
  void Fit();
  void Rasterise(float pixels_per_unit);
  /// The drawing of `drawn_` that is about as dense as `pixels_per_unit`, if it fits the box.
  const DrawnText::Drawing* DrawingAt(float pixels_per_unit) const;

  TextBlock block_;
  /// The box that `block_` and `text_size_` were fitted to, in art units; none after a change.
  std::optional<Vec2> fitted_box_;
  Vec2 text_size_{};
  std::unique_ptr<Texture> texture_;
  Vec2 texture_size_{};
  float texture_density_ = 0;
  std::shared_ptr<const DrawnText> drawn_;
};

/// A new child of `parent` that shows `text` within `box`.
Label& AddLabel(Object& parent, std::string_view name, std::string_view text, const TextStyle& style,
                Vec2 box = {});

}  // namespace tilva
