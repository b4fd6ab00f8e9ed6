/*
 * Reads the packaged data files and the stored language. Table files are unpacked from their
 * serialized object and must be present, while the legacy texts may be missing and then come back
 * empty. Test levels are read from the editor's folder on disk instead.
 */
#include "foundation/tables/my_data.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/errors.h"
#include "engine/services/packaged_files.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/player/configuration.h"
#include "foundation/tables/table_file.h"

namespace tilva::MyData {
namespace {

constexpr char kLegacyTextFolder[] = "hguide";
constexpr char kLanguageKey[] = "tilvaLanguageKey";

}  // namespace

std::string loadDataFromAndroid(std::string_view folder, std::string_view name) {
  return services().files.Read(fmt::format("{}/{}", folder, name)).value_or("");
}

std::string LoadGameData(std::string_view table) { return ReadTable(services().files, table); }

std::string ReadTable(const PackagedFiles& files, std::string_view table) {
  const std::string path = TablePath(table);
  const std::string bytes = files.Read(path).value_or("");
  // A missing file and an empty one both end up as no bytes, so both are reported as missing.
  if (bytes.empty()) Fail("{}: the table file is missing", path);
  try {
    // Only the text is returned; splitting it into rows is left to `TableRows::Parse`.
    return nrbf::Deserialize<DTData>(bytes).data1;
  } catch (const nrbf::Error& error) {
    Fail("{}: the table file is damaged: {}", path, error.what());
  }
}

std::string LoadDropData_Text(int level) {
  return loadDataFromAndroid(kLegacyTextFolder, fmt::format("Drop_{}", level));
}

std::string LoadGuideData_Text(int level) {
  return loadDataFromAndroid(kLegacyTextFolder, fmt::format("Guid_{}", level));
}

std::string LoadDataLevelTestInput(int level) {
  // The editor's folder, where its level files lie too.
  const std::filesystem::path folder = std::filesystem::path(Configuration::dataPath).parent_path();
  // `parent_path` drops the last part of `dataPath`, so level 12 is the file "lv12.txt" beside
  // whatever that path names.
  const std::string path = (folder / fmt::format("lv{}.txt", level)).string();
  // Binary mode keeps the line endings as they are in the file.
  std::ifstream file(path, std::ios::binary);
  if (!file) Fail("{} cannot be read", path);
  return {std::istreambuf_iterator<char>(file), {}};
}

int DB_LanguageKey() { return services().store.GetInt(kLanguageKey); }

void DB_LanguageKey(int language) { services().store.SetInt(kLanguageKey, language); }

}  // namespace tilva::MyData
