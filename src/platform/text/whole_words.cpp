#include "platform/text/whole_words.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <memory>

namespace tilva {
namespace {

constexpr UChar32 kWordJoiner = 0x2060;

/// The scripts written without spaces that the game's languages use, but for Thai, whose words the layout
/// finds by a dictionary of its own: joiners would hide them from it.
bool Unspaced(UChar32 letter) {
  UErrorCode status = U_ZERO_ERROR;
  switch (uscript_getScript(letter, &status)) {
    case USCRIPT_HAN:
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA:
      return true;
    default:
      // The long vowel mark and the iteration marks belong to the word that they stand in.
      return u_hasBinaryProperty(letter, UCHAR_EXTENDER) && letter >= 0x3000;
  }
}

/// Making one reads its dictionaries, so each thread that sets text keeps its own.
icu::BreakIterator* Words() {
  thread_local const std::unique_ptr<icu::BreakIterator> words = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
  }();
  return words.get();
}

}  // namespace

std::string KeepWordsWhole(std::string_view text) {
  const icu::UnicodeString letters = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
  bool any = false;
  for (int32_t at = 0; at < letters.length() && !any; at = letters.moveIndex32(at, 1))
    any = Unspaced(letters.char32At(at));
  icu::BreakIterator* const words = Words();
  if (!any || !words) return std::string(text);

  words->setText(letters);
  icu::UnicodeString joined;
  UChar32 last = U_SENTINEL;
  for (int32_t at = 0; at < letters.length(); at = letters.moveIndex32(at, 1)) {
    const UChar32 letter = letters.char32At(at);
    if (at > 0 && !words->isBoundary(at) && Unspaced(last) && Unspaced(letter)) joined.append(kWordJoiner);
    joined.append(letter);
    last = letter;
  }
  std::string result;
  return joined.toUTF8String(result);
}

}  // namespace tilva
