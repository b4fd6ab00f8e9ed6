/*
 * Turns the locale set in the environment into the English name of a language. The first variable
 * that is set decides alone: if its language is not in the table, the answer is English, and the
 * later variables are not tried.
 */
#include "platform/desktop/system_language.h"

#include <cstdlib>

namespace tilva {
namespace {

// clang-format off
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
  {"af", "Afrikaans"}, {"ar", "Arabic"}, {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"bs", "SerboCroatian"},
  {"ca", "Catalan"}, {"cs", "Czech"}, {"da", "Danish"}, {"de", "German"}, {"el", "Greek"}, {"es", "Spanish"},
  {"et", "Estonian"}, {"eu", "Basque"}, {"fi", "Finnish"}, {"fo", "Faroese"}, {"fr", "French"},
  {"he", "Hebrew"}, {"hr", "SerboCroatian"}, {"hu", "Hungarian"}, {"id", "Indonesian"}, {"is", "Icelandic"},
  {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"}, {"lt", "Lithuanian"}, {"lv", "Latvian"},
  {"nb", "Norwegian"}, {"nl", "Dutch"}, {"nn", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"},
  {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
  {"sr", "SerboCroatian"}, {"sv", "Swedish"}, {"th", "Thai"}, {"tr", "Turkish"}, {"uk", "Ukrainian"},
  {"vi", "Vietnamese"}, {"zh", "ChineseSimplified"},
};
// clang-format on

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
  // Must come before the cut below, which would leave "zh" of both and so give ChineseSimplified.
  if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK")) return "ChineseTraditional";
  // "pt_BR.UTF-8" becomes "pt", and a list such as "de:fr" its first entry, "de". A locale with
  // none of these marks is kept whole.
  const std::string_view wanted = locale.substr(0, locale.find_first_of("_.@:"));
  for (const auto& [code, name] : kLanguages) {
    if (code == wanted) return std::string(name);
  }
  return "English";
}

std::string LanguageOfEnvironment() {
  // In the order in which gettext heeds them; one that is set but empty is passed over as if
  // unset.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale != nullptr && *locale != '\0') return LanguageOfLocale(locale);
  }
  return "English";
}

}  // namespace tilva
