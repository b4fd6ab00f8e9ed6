#pragma once

#include <string>
#include <string_view>

namespace tilva {

/// The text of a key in the current language, ready to be shown; the key itself when the table lacks it.
std::string Text(std::string_view key);

/// The same with every "*" replaced by `value`: `Text("Level *", 12)`.
std::string Text(std::string_view key, std::string_view value);
std::string Text(std::string_view key, int value);

}  // namespace tilva
