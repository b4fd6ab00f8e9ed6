#pragma once

#include <iterator>
#include <string_view>

namespace tilva {

inline constexpr char kTextTableName[] = "DataLangauge";

// clang-format off
/// The columns of the text table. The player's choice is stored as this number.
enum class DataLangaugeType {
  Key, English, Chinese, French, Spanish, Russian, Arabic, German, Japanese, Portuguese, Indonesian, Korean,
  Italian, Afrikaans, Basque, Belarusian, Bulgarian, Catalan, Czech, Danish, Dutch, Estonian, Faroese,
  Finnish, Greek, Hebrew, Hungarian, Icelandic, Latvian, Lithuanian, Norwegian, Polish, Romanian,
  SerboCroatian, Slovak, Slovenian, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
};

inline constexpr std::string_view kLanguageNames[] = {
  "Key", "English", "Chinese", "French", "Spanish", "Russian", "Arabic", "German", "Japanese", "Portuguese",
  "Indonesian", "Korean", "Italian", "Afrikaans", "Basque", "Belarusian", "Bulgarian", "Catalan", "Czech",
  "Danish", "Dutch", "Estonian", "Faroese", "Finnish", "Greek", "Hebrew", "Hungarian", "Icelandic",
  "Latvian", "Lithuanian", "Norwegian", "Polish", "Romanian", "SerboCroatian", "Slovak", "Slovenian",
  "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese",
};
// clang-format on

static_assert(std::size(kLanguageNames) == static_cast<size_t>(DataLangaugeType::Vietnamese) + 1);

/// Its readers read bars, as they read lines, from the right.
constexpr bool WritesRightToLeft(DataLangaugeType language) {
  return language == DataLangaugeType::Arabic || language == DataLangaugeType::Hebrew;
}

}  // namespace tilva
