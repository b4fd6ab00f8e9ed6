/*
 * Writes and reads the index of the pictures that show each language's name already drawn.
 * NamesIndexLine formats a line and ReadLine parses it, so both must keep the same order of
 * fields. ReadLanguageNames sorts the lines into one slot per language and fails at the first bad
 * one; CheckLanguageNames also demands that the index exists and no language lacks its line.
 */
#include "meta/language/language_names.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/index_words.h"
#include "engine/services/packaged_files.h"
#include "foundation/kit/kit.h"

namespace tilva {
namespace {

/// A line: the language's name as the store keeps it, the box, the size that the text came to, its shrink,
/// and the pixels of each picture.
std::pair<DataLangaugeType, std::shared_ptr<DrawnText>> ReadLine(std::string_view rest) {
  const std::string_view name = TakeWord(rest);
  const auto named = std::ranges::find(kLanguageNames, name);
  // The first entry is refused like an unknown name, since its slot is to stay empty. A null
  // drawing is how the caller learns that a line is bad.
  if (named == std::begin(kLanguageNames) || named == std::end(kLanguageNames)) return {};
  const auto language = static_cast<DataLangaugeType>(named - std::begin(kLanguageNames));
  auto drawn = std::make_shared<DrawnText>();
  if (!TakeNumber(rest, drawn->box.x) || !TakeNumber(rest, drawn->box.y) ||
      !TakeNumber(rest, drawn->size.x) || !TakeNumber(rest, drawn->size.y) ||
      !TakeNumber(rest, drawn->shrink)) {
    return {};
  }
  for (const float density : kNameDensities) {
    Vec2i pixels;
    if (!TakeNumber(rest, pixels.x) || !TakeNumber(rest, pixels.y) || pixels.x <= 0 || pixels.y <= 0)
      return {};
    // Pixels over density give the size at which the picture is laid out: 780 x 90 at density 1.5
    // is 520 x 60.
    drawn->drawings.push_back(
        {density, Picture::Unlisted(NamePicture(language, density), Vec2(pixels) / density, pixels)});
  }
  // Anything left over fails the line, so an index made for more densities than `kNameDensities`
  // has is not taken.
  if (!IsAllTaken(rest)) return {};
  return {language, std::move(drawn)};
}

}  // namespace

TextStyle NameStyle() { return kit::Brown(kNameSize); }

std::string NamePicture(DataLangaugeType language, float density) {
  // Thousandths keep the decimal point out of the name: 0.625 becomes "@625" and 1.5 becomes
  // "@1500".
  return fmt::format("{}/{}@{}", kNamesFolder, kLanguageNames[static_cast<int>(language)],
                     std::lround(density * 1000));
}

std::string NamesIndexLine(DataLangaugeType language, const FittedText& fitted,
                           const std::vector<Vec2i>& pixels) {
  std::string line = fmt::format("{} {} {} {} {} {}", kLanguageNames[static_cast<int>(language)], kNameBox.x,
                                 kNameBox.y, fitted.size.x, fitted.size.y, fitted.block.shrink);
  for (const Vec2i& size : pixels) line += fmt::format(" {} {}", size.x, size.y);
  return line + "\n";
}

std::string NamesIndexPath() { return fmt::format("art/{}/index.txt", kNamesFolder); }

std::vector<std::shared_ptr<const DrawnText>> ReadLanguageNames(const PackagedFiles& files) {
  const std::string path = NamesIndexPath();
  const std::optional<std::string> text = files.Read(path);
  // A missing index gives an empty list, unlike a present one, which gives a slot for each name
  // even if some stay null.
  if (!text) return {};
  std::vector<std::shared_ptr<const DrawnText>> names(std::size(kLanguageNames));
  std::string_view rest = *text;
  for (int line = 1; !rest.empty(); ++line) {
    // The last line may lack its newline: `find` then returns the largest size_t, cut here to what
    // is left, and the step below cannot go past the end. A blank line is an error.
    const size_t end = std::min(rest.find('\n'), rest.size());
    auto [language, drawn] = ReadLine(rest.substr(0, end));
    if (!drawn) Fail("{}, line {}: not a language's name, box, size, shrink and pictures", path, line);
    if (names[static_cast<int>(language)]) Fail("{}, line {}: the language is repeated", path, line);
    names[static_cast<int>(language)] = std::move(drawn);
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return names;
}

void CheckLanguageNames(const PackagedFiles& files) {
  const std::vector<std::shared_ptr<const DrawnText>> names = ReadLanguageNames(files);
  if (names.empty()) Fail("{}: the index of the languages' names is missing", NamesIndexPath());
  // Starts at 1 because slot 0 belongs to no language.
  for (std::size_t column = 1; column < names.size(); ++column) {
    if (!names[column]) Fail("{}: {} has no line", NamesIndexPath(), kLanguageNames[column]);
  }
}

}  // namespace tilva
