/*
 * Looks up keys in the column of the current language. `Init` settles that language first, from
 * the stored number or else from the device, and then parses the rows. `SetLanguageKey` switches
 * the column and stores the choice together, so later lookups follow it without a new parse.
 */
#include "foundation/text/text_table.h"

#include "engine/services/device.h"
#include "engine/services/services.h"
#include "foundation/tables/my_data.h"

namespace tilva {
namespace {

constexpr int kColumns = std::size(kLanguageNames);
/// Later languages can only be chosen by hand.
constexpr int kLastDetected = static_cast<int>(DataLangaugeType::Afrikaans);

DataLangaugeType SystemLanguage() {
  const std::string name = services().device.SystemLanguage();
  if (name == "ChineseSimplified" || name == "ChineseTraditional") return DataLangaugeType::Chinese;
  // Column 0 holds the keys, so the search starts at 1. A device set to Basque, column 14, finds
  // no match and gets English.
  for (int column = 1; column <= kLastDetected; ++column) {
    if (name == kLanguageNames[column]) return static_cast<DataLangaugeType>(column);
  }
  return DataLangaugeType::English;
}

}  // namespace

void DataMathLangauge::Init() {
  // A stored number that names no language would fail every text, the language panel's included.
  const int stored = MyData::DB_LanguageKey();
  // Valid choices are 1 to 40; 0 is the key column and counts as no choice. A detected language is
  // stored as well, so the next start reads it back instead of asking the device.
  SetLanguageKey(stored > 0 && stored < kColumns ? static_cast<DataLangaugeType>(stored) : SystemLanguage());
  rows_ = TableRows::Parse(kTextTableName, MyData::LoadGameData_Text(kTextTableName), kColumns);
}

std::string DataMathLangauge::GetKeyAndType(std::string_view id) const {
  const TableRow* row = rows_.Find(id);
  // An empty id is not noted as a missing key. The set is mutable because this lookup is const.
  if (!row && !id.empty()) unknown_keys_.emplace(id);
  return row ? (*row)[language_] : std::string(id);
}

std::string DataMathLangauge::GetKeyAndType(std::string_view id, DataLangaugeType language) const {
  const TableRow* row = rows_.Find(id);
  return row ? (*row)[language] : std::string();
}

void DataMathLangauge::SetLanguageKey(DataLangaugeType language) {
  language_ = language;
  MyData::DB_LanguageKey(static_cast<int>(language));
}

}  // namespace tilva
