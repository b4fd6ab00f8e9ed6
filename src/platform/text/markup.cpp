/*
 * Turns a tagged string into runs of text that each have one look. ParseMarkup walks the text from
 * the front and offers every bracketed piece to OpenTags, which keeps a stack of open colours and
 * one of open sizes. A piece that it takes starts a new run with the tops of both stacks; a piece
 * that it refuses stays as text.
 */
#include "platform/text/markup.h"

#include <charconv>

namespace tilva {
namespace {

constexpr unsigned kLargestSize = 1000;

/// The number that is all of `tag` after `opening`.
std::optional<unsigned> NumberAfter(std::string_view opening, std::string_view tag, int base) {
  if (!tag.starts_with(opening)) return std::nullopt;
  unsigned number = 0;
  const auto [end, error] = std::from_chars(tag.begin() + opening.size(), tag.end(), number, base);
  // The number has to reach the end of the tag, so "size=40px" gives nothing, as do a missing
  // number and one too large for unsigned.
  return error == std::errc() && end == tag.end() ? std::optional(number) : std::nullopt;
}

/// The value of `name=value`, which some of our texts write as `name ="value"`.
std::optional<std::string_view> ValueOf(std::string_view name, std::string_view tag) {
  if (!tag.starts_with(name)) return std::nullopt;
  tag.remove_prefix(name.size());
  while (tag.starts_with(' ')) tag.remove_prefix(1);
  if (!tag.starts_with('=')) return std::nullopt;
  tag.remove_prefix(1);
  while (tag.starts_with(' ')) tag.remove_prefix(1);
  if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') tag = tag.substr(1, tag.size() - 2);
  return tag;
}

std::optional<Color> ColorOf(std::string_view tag) {
  const auto value = ValueOf("color", tag);
  if (!value || !value->starts_with('#')) return std::nullopt;
  // Short forms parse as numbers too, so the length decides: "#fff" is refused, while "#ff000080"
  // gives ff0000 with an alpha of 128/255.
  const auto number = NumberAfter("#", *value, 16);
  if (number && value->size() == 7) return Color::Hex(*number);
  if (number && value->size() == 9) return Color::Hex(*number >> 8, (*number & 0xff) / 255.f);
  return std::nullopt;
}

/// The tags that have been opened and not closed, innermost last.
class OpenTags {
 public:
  /// Tells whether `tag`, without its brackets, is one of ours.
  bool Take(std::string_view tag) {
    if (const auto color = ColorOf(tag)) {
      colors_.push_back(*color);
    } else if (const auto size = NumberAfter("size=", tag, 10); size > 0u && size <= kLargestSize) {
      sizes_.push_back(static_cast<float>(*size));
    } else if (tag == "/color" && !colors_.empty()) {
      colors_.pop_back();
    } else if (tag == "/size" && !sizes_.empty()) {
      sizes_.pop_back();
    } else {
      return false;
    }
    return true;
  }

  TextRun NewRun() const {
    TextRun run;
    if (!colors_.empty()) run.color = colors_.back();
    if (!sizes_.empty()) run.size = sizes_.back();
    return run;
  }

 private:
  std::vector<Color> colors_;
  std::vector<float> sizes_;
};

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text) {
  OpenTags tags;
  // Starts with one plain run, so that back() is valid before any tag.
  std::vector<TextRun> runs(1);
  while (!text.empty()) {
    const std::size_t close = text.front() == '<' ? text.find('>') : text.npos;
    if (close != text.npos && tags.Take(text.substr(1, close - 1))) {
      runs.push_back(tags.NewRun());
      text.remove_prefix(close + 1);
    } else {
      // Only one byte is passed over, so a tag inside a refused piece is still found:
      // "<b<size=40>" gives the text "<b" and then the size.
      runs.back().text += text.front();
      text.remove_prefix(1);
    }
  }
  // Tags side by side, or at either end, leave runs without text. An empty text gives no runs at
  // all.
  std::erase_if(runs, [](const TextRun& run) { return run.text.empty(); });
  return runs;
}

}  // namespace tilva
