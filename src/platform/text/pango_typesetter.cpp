#include "platform/text/pango_typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "platform/text/markup.h"
#include "platform/text/outline.h"
#include "platform/text/whole_words.h"

namespace tilva {
namespace {

constexpr char kFont[] =
    "Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Thai,WenQuanYi Micro Hei Bold";
/// Quicksand's own, imposed on all: Noto's Arabic lines are nearly twice as high, and would shrink in their
/// boxes.
constexpr float kLineHeight = 1.25f;
constexpr int kLongestBitmapSide = 4000;
/// Every text is laid out at this size and then scaled, because fontconfig searches anew for each size.
constexpr float kLayoutSize = 64;
/// Halvings of the width in the search for the narrowest that keeps a wrapped text's lines. Each lays the
/// text out again, which a panel's first opening pays for every paragraph.
constexpr int kBalanceSteps = 3;
/// In a longer text a short last line hardly shows.
constexpr int kMostBalancedLines = 4;

struct Deleter {
  void operator()(cairo_t* pen) const { cairo_destroy(pen); }
  void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(char* text) const { g_free(text); }
  void operator()(PangoAttrList* attributes) const { pango_attr_list_unref(attributes); }
  void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

/// One for the whole process, like the fonts that it caches.
PangoContext* Context() {
  static PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Without hinting and rounding, a layout is the same at every scale.
    const Owned<cairo_font_options_t> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made, options.get());
    pango_context_set_round_glyph_positions(made, false);
    pango_context_set_language(made, pango_language_from_string("en"));
    return made;
  }();
  return context;
}

int PangoUnits(float length) { return std::max(pango_units_from_double(length), 1); }

guint16 PangoShare(float share) { return static_cast<guint16>(std::clamp(share, 0.f, 1.f) * G_MAXUINT16); }

PangoAlignment PangoAlign(TextAlign align) {
  if (align == TextAlign::kCentre) return PANGO_ALIGN_CENTER;
  return align == TextAlign::kLeft ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

/// The units of `block` that one unit of its layout makes.
float ScaleOf(const TextBlock& block) {
  return std::max(block.style.size * block.shrink, .01f) / kLayoutSize;
}

void SetRuns(PangoLayout& layout, const TextBlock& block) {
  const Owned<char> valid(g_utf8_make_valid(block.text.data(), std::ssize(block.text)));
  const Owned<PangoAttrList> attributes(pango_attr_list_new());
  std::string text;
  for (const TextRun& run :
       block.style.markup ? ParseMarkup(valid.get()) : std::vector<TextRun>{{valid.get()}}) {
    // Only a width breaks a line, so a text without one needs no joiners, nor the dictionaries that place
    // them.
    const std::string words = block.wrap_width > 0 ? KeepWordsWhole(run.text) : run.text;
    const auto apply = [&](PangoAttribute* attribute) {
      attribute->start_index = text.size();
      attribute->end_index = text.size() + words.size();
      pango_attr_list_insert(attributes.get(), attribute);
    };
    const float size = run.size ? *run.size * block.shrink / ScaleOf(block) : kLayoutSize;
    const Color color = run.color.value_or(block.style.color);
    apply(pango_attr_size_new_absolute(PangoUnits(size)));
    apply(pango_attr_line_height_new_absolute(PangoUnits(size * kLineHeight)));
    apply(pango_attr_foreground_new(PangoShare(color.r), PangoShare(color.g), PangoShare(color.b)));
    // To Pango, an alpha of 0 means that none is set.
    apply(pango_attr_foreground_alpha_new(std::max<guint16>(PangoShare(color.a), 1)));
    text += words;
  }
  pango_layout_set_text(&layout, text.data(), std::ssize(text));
  pango_layout_set_attributes(&layout, attributes.get());
}

/// Narrows a wrapped layout as far as it keeps its number of lines, so that no line is left with a word or
/// two while the others are full.
void Balance(PangoLayout& layout) {
  const int lines = pango_layout_get_line_count(&layout);
  if (lines < 2 || lines > kMostBalancedLines) return;
  // A text of n lines at least fills n - 1 of them, so the search starts no narrower than that.
  int keeps = pango_layout_get_width(&layout), breaks = keeps / lines * (lines - 1);
  for (int step = 0; step < kBalanceSteps; ++step) {
    const int width = (keeps + breaks) / 2;
    pango_layout_set_width(&layout, width);
    (pango_layout_get_line_count(&layout) == lines ? keeps : breaks) = width;
  }
  pango_layout_set_width(&layout, keeps);
}

Owned<PangoLayout> LayOut(const TextBlock& block) {
  Owned<PangoLayout> layout(pango_layout_new(Context()));
  const Owned<PangoFontDescription> font(pango_font_description_from_string(kFont));
  pango_font_description_set_absolute_size(font.get(), PangoUnits(kLayoutSize));
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_alignment(layout.get(), PangoAlign(block.style.align));
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
  if (block.wrap_width > 0)
    pango_layout_set_width(layout.get(), PangoUnits(block.wrap_width / ScaleOf(block)));
  SetRuns(*layout, block);
  if (block.wrap_width > 0) Balance(*layout);
  return layout;
}

/// The bounds of a layout's ink and of its lines, y down.
struct Extents {
  explicit Extents(PangoLayout& layout) {
    PangoRectangle pango_ink, pango_lines;
    pango_layout_get_extents(&layout, &pango_ink, &pango_lines);
    ink = Convert(pango_ink);
    lines = Convert(pango_lines);
  }

  static Rect Convert(const PangoRectangle& rect) {
    constexpr float kScale = PANGO_SCALE;
    return {Vec2{rect.x, rect.y} / kScale, Vec2{rect.x + rect.width, rect.y + rect.height} / kScale};
  }

  Rect ink;
  Rect lines;
};

/// A ring of `color` round the glyphs.
struct Outline {
  Color color;
  std::vector<std::uint8_t> alpha;
};

/// The glyphs drawn on `text` in a colour of `text_alpha`, grown by `width` pixels: the glyphs' coverage is
/// their alpha.
Outline OutlineOf(cairo_surface_t* text, Vec2i size, float text_alpha, Color color, float width) {
  cairo_surface_flush(text);
  const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(text));
  // Out of 256: a text that is not wholly opaque would otherwise have a thinner outline.
  const auto lift = static_cast<std::uint32_t>(std::lround(256 / std::max(text_alpha, 1 / 256.f)));
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.x) * size.y);
  for (std::size_t at = 0; at < coverage.size(); ++at)
    coverage[at] = static_cast<std::uint8_t>(std::min((words[at] >> 24) * lift >> 8, 255u));
  return {color, Grown(coverage, size.x, size.y, size.x, width)};
}

/// A division by alpha as a multiplication: three divisions a pixel were most of the time spent here.
constexpr int kShift = 16;
constexpr std::uint32_t kHalf = 1u << (kShift - 1);
constexpr auto kUnpremultiply = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t alpha = 1; alpha < 256; ++alpha) table[alpha] = ((255u << kShift) + alpha / 2) / alpha;
  return table;
}();

/// Cairo's pixels are words of premultiplied ARGB. The outline, if any, lies under them.
Bitmap ToBitmap(cairo_surface_t* surface, Vec2i size, const Outline* outline) {
  cairo_surface_flush(surface);
  Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(4 * size.x * size.y)};
  auto to = bitmap.pixels.begin();
  const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  const auto byte = [](float share) { return static_cast<std::uint32_t>(std::lround(share * 255)); };
  const std::uint32_t under[] = {outline ? byte(outline->color.r) : 0, outline ? byte(outline->color.g) : 0,
                                 outline ? byte(outline->color.b) : 0};
  const std::uint32_t under_alpha = outline ? byte(outline->color.a) : 0;
  for (int at = 0; at < size.x * size.y; ++at) {
    const std::uint32_t word = words[at];
    std::uint32_t alpha = word >> 24;
    std::uint32_t premultiplied[] = {word >> 16 & 0xff, word >> 8 & 0xff, word & 0xff};
    if (outline && outline->alpha[at] != 0 && alpha < 255) {
      // The text over its outline: what the text leaves shows the outline.
      const std::uint32_t ring = (outline->alpha[at] * under_alpha + 127) / 255;
      const std::uint32_t left = (ring * (255 - alpha) + 127) / 255;
      for (int channel = 0; channel < 3; ++channel)
        premultiplied[channel] += (under[channel] * left + 127) / 255;
      alpha += left;
    }
    for (const std::uint32_t value : premultiplied)
      *to++ = static_cast<std::uint8_t>(
          std::min<std::uint32_t>((value * kUnpremultiply[alpha] + kHalf) >> kShift, 255));
    *to++ = static_cast<std::uint8_t>(alpha);
  }
  return bitmap;
}

}  // namespace

Vec2 PangoTypesetter::Measure(const TextBlock& block) {
  return Extents(*LayOut(block)).lines.size() * ScaleOf(block);
}

Bitmap PangoTypesetter::Rasterise(const TextBlock& block, float pixels_per_unit) {
  const Owned<PangoLayout> layout = LayOut(block);
  const auto [ink, lines] = Extents(*layout);
  const float scale = ScaleOf(block);
  const float zoom = pixels_per_unit * scale;
  const float outline = block.style.outline.a > 0 ? block.style.outline_width * block.shrink / scale : 0;
  const Vec2 overhang = glm::max(glm::max(lines.min - ink.min, ink.max - lines.max), 0.f);
  const Vec2 covered = (lines.size() + 2.f * (overhang + outline)) * zoom;
  const Vec2i size = glm::min(Vec2i(glm::ceil(covered)) + 2, kLongestBitmapSide);

  const Owned<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y));
  const Owned<cairo_t> pen(cairo_create(surface.get()));
  cairo_translate(pen.get(), size.x / 2., size.y / 2.);
  cairo_scale(pen.get(), zoom, zoom);
  cairo_translate(pen.get(), -lines.centre().x, -lines.centre().y);
  pango_cairo_show_layout(pen.get(), layout.get());
  if (outline <= 0) return ToBitmap(surface.get(), size, nullptr);
  // The glyphs grown by the outline's width, as a round pen along their edges would draw it.
  const Outline ring =
      OutlineOf(surface.get(), size, block.style.color.a, block.style.outline, outline * zoom);
  return ToBitmap(surface.get(), size, &ring);
}

}  // namespace tilva
