/*
 * Percent-encodes text, converts bytes to and from Base64, and cuts or capitalises UTF-8 text
 * between whole characters. Both Base64 directions share one digit string, in which a digit's
 * position is its value. `Capitalised` uses `FirstCharacters` to isolate the bytes of the first
 * character before it converts them.
 */
#include "foundation/util/encoding.h"

#include <fmt/format.h>

#include <climits>
#include <cstdint>
#include <locale>

namespace tilva {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

// Bytes after the first of a UTF-8 character start with the bits 10: "é" is C3 A9, and A9 & C0 is
// 80.
bool IsContinuationByte(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (char c : text) {
    // The unsigned cast keeps a byte above 7F from being formatted as a negative number; "é"
    // becomes "%C3%A9".
    encoded += kUnreserved.find(c) != text.npos ? std::string(1, c) : fmt::format("%{:02X}", uint8_t(c));
  }
  return encoded;
}

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  unsigned pending = 0;
  int bits = 0;
  for (uint8_t byte : bytes) {
    // Old bits may fall off the top of `pending`, since only its lowest `bits` bits are still to
    // be written.
    pending = pending << 8 | byte;
    for (bits += 8; bits >= 6; bits -= 6) text += kBase64Digits[pending >> (bits - 6) & 63];
  }
  // Fills the last digit with zero bits. "M" is 77: its upper six bits give 19, "T", and the two
  // left over, 01, become 010000, "Q", so the result is "TQ==".
  if (bits > 0) text += kBase64Digits[pending << (6 - bits) & 63];
  // The outer remainder turns 4 into 0, so a text that already fills its groups of four gets no
  // padding.
  return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // Strips two signs at most; a third stays in the text and fails the digit search below.
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
  std::string bytes;
  unsigned pending = 0;
  int bits = 0;
  for (char c : text) {
    const size_t digit = kBase64Digits.find(c);
    if (digit == text.npos) return std::nullopt;
    pending = pending << 6 | digit;
    // The 2 or 4 bits that remain after padded text are dropped: "TQ" carries 12 bits, of which 8
    // make the byte 77.
    for (bits += 6; bits >= 8; bits -= 8) bytes += static_cast<char>(pending >> (bits - 8));
  }
  return bytes;
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
  for (size_t at = 0; at < text.size(); ++at) {
    // Only bytes that begin a character count, so the cut falls just before the one after the last
    // wanted. For "éa" and 1 it comes at byte 2, never inside "é".
    if (!IsContinuationByte(text[at]) && count-- == 0) return text.substr(0, at);
  }
  return text;
}

std::string Capitalised(std::string_view text) {
  // The player's own locale must not change what is stored.
  static const std::locale unicode("C.UTF-8");
  const auto& utf8 = std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(unicode);

  std::mbstate_t state{};
  wchar_t first = 0;
  wchar_t* first_end = nullptr;
  const char* rest = nullptr;
  const std::string_view head = FirstCharacters(text, 1);
  utf8.in(state, head.data(), head.data() + head.size(), rest, &first, &first + 1, first_end);
  // Empty text or a broken first character yields no wide character, and the text comes back
  // unchanged.
  if (first_end != &first + 1) return std::string(text);

  const wchar_t upper = std::toupper(first, unicode);
  const wchar_t* upper_end = nullptr;
  char bytes[MB_LEN_MAX];
  char* bytes_end = nullptr;
  utf8.out(state, &upper, &upper + 1, upper_end, std::begin(bytes), std::end(bytes), bytes_end);
  // A capital may need a different number of bytes than its small letter, so it is written to a
  // buffer and the text from `rest` on is appended.
  return std::string(bytes, bytes_end).append(rest, text.data() + text.size());
}

}  // namespace tilva
