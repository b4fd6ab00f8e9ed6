#pragma once

#include <string>
#include <string_view>

namespace tilva {
class PackagedFiles;
}

/// Reads the data files that come with the game. Nothing is cached here.
namespace tilva::MyData {

/// The bytes of a packaged file; none when it is missing.
std::string loadDataFromAndroid(std::string_view folder, std::string_view name);

/// The text of a table. Throws when its file is missing or damaged.
std::string LoadGameData(std::string_view table);
/// The same, from `files`.
std::string ReadTable(const PackagedFiles& files, std::string_view table);
inline std::string LoadGameData_Text(std::string_view table) { return LoadGameData(table); }

/// The legacy board's drop and tutorial texts of a level; empty when it has none.
std::string LoadDropData_Text(int level);
std::string LoadGuideData_Text(int level);
/// An old-format level, "lv" + number + ".txt" in the editor's level folder. Throws when it is missing.
std::string LoadDataLevelTestInput(int level);

/// The stored `DataLangaugeType`; 0 until one is chosen.
int DB_LanguageKey();
void DB_LanguageKey(int language);

}  // namespace tilva::MyData
