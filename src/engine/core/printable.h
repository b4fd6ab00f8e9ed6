#pragma once

#include <string>
#include <string_view>

namespace tilva {

/// The length of a whole UTF-8 character that begins `text`, or 0 when it begins with none (or with a
/// control character of the upper range).
inline size_t WholeCharacter(std::string_view text) {
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char first = byte(0);
  size_t length = 0;
  if (first >= 0xc2 && first <= 0xdf) length = 2;
  if (first >= 0xe0 && first <= 0xef) length = 3;
  if (first >= 0xf0 && first <= 0xf4) length = 4;
  if (length == 0 || text.size() < length || (first == 0xc2 && byte(1) < 0xa0)) return 0;
  for (size_t at = 1; at < length; ++at) {
    if ((byte(at) & 0xc0) != 0x80) return 0;
  }
  return length;
}

/// `text` as one line that a terminal or a log shows as it is: a byte that is neither printable nor part of
/// a whole UTF-8 character becomes \xNN, and after `longest` bytes the rest becomes "...". A damaged file
/// is named by what it holds without its bytes reaching the screen.
inline std::string Printable(std::string_view text, size_t longest = std::string_view::npos) {
  std::string shown;
  for (size_t at = 0; at < text.size();) {
    if (shown.size() >= longest) return shown + "...";
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x20 && byte < 0x7f) {
      shown += text[at++];
    } else if (const size_t length = WholeCharacter(text.substr(at))) {
      shown += text.substr(at, length);
      at += length;
    } else {
      constexpr std::string_view kDigits = "0123456789abcdef";
      shown += {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xf]};
      ++at;
    }
  }
  return shown;
}

}  // namespace tilva
