#pragma once

#include <string>
#include <string_view>

namespace tilva {

/// The English name of the language of a locale such as "pt_BR.UTF-8"; "English" for one that we do not know.
std::string LanguageOfLocale(std::string_view locale);
/// That of the locale that the environment chooses for messages.
std::string LanguageOfEnvironment();

}  // namespace tilva
