#pragma once

#include <set>

#include "foundation/tables/data_table.h"
#include "foundation/text/language.h"
#include "foundation/util/singleton.h"

namespace tilva {

/// The table of every text that the player reads, and the current language. Screens use `Text`.
class DataMathLangauge final : public Singleton<DataMathLangauge> {
 public:
  void Init() override;

  /// The text in the current language; the key itself when it has no row.
  std::string GetKeyAndType(std::string_view id) const;
  /// The text in one language; empty when the key has no row.
  std::string GetKeyAndType(std::string_view id, DataLangaugeType language) const;

  DataLangaugeType languageKey() const { return language_; }
  /// Texts that are already on screen stay as they are.
  void SetLanguageKey(DataLangaugeType language);

  const TableRows& dDataObj() const { return rows_; }
  /// The keys that were asked for and have no row, and so were shown untranslated.
  const std::set<std::string>& unknown_keys() const { return unknown_keys_; }

 private:
  DataLangaugeType language_ = DataLangaugeType::English;
  TableRows rows_;
  mutable std::set<std::string> unknown_keys_;
};

}  // namespace tilva
