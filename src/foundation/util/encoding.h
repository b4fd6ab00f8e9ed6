#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tilva {

/// Text made safe as a value in a web or mail address.
std::string PercentEncode(std::string_view text);

std::string EncodeBase64(std::string_view bytes);
/// Empty when the text is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

/// The first `count` characters of UTF-8 text, or all of a shorter one.
std::string_view FirstCharacters(std::string_view text, size_t count);
/// UTF-8 text with its first character in upper case.
std::string Capitalised(std::string_view text);

}  // namespace tilva
