/*
 * Reads one JSON file in two ways: ReadSettingsFile takes the addresses and fails on a name it
 * does not know, while ReadEditorLevels looks at its own entry alone. Each call parses the file
 * anew, and a file that does not exist gives an empty result in both.
 */
#include "platform/desktop/settings_file.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/errors.h"

namespace tilva {
namespace {

constexpr char kEditorLevels[] = "editor_levels";

}  // namespace

Addresses ReadSettingsFile(const std::string& file) {
  if (!std::filesystem::exists(file)) return {};
  // With exceptions off, a syntax error yields a discarded value, which is no object and so fails
  // below, as an array does.
  const auto settings = nlohmann::json::parse(std::ifstream(file), nullptr, /*allow_exceptions=*/false);
  if (!settings.is_object()) Fail("{} cannot be read as a JSON object", file);

  Addresses read;
  const std::map<std::string, std::string*> fields = {{"progress_server", &read.progress_server},
                                                      {"configuration_server", &read.configuration_server},
                                                      {"terms_page", &read.terms_page},
                                                      {"privacy_page", &read.privacy_page},
                                                      {"support_mail", &read.support_mail}};
  for (const auto& [name, value] : settings.items()) {
    // Left to ReadEditorLevels; without this line it would fail as an unknown name.
    if (name == kEditorLevels) continue;
    if (!fields.contains(name)) Fail("{}: there is no setting named {}", file, name);
    if (!value.is_string()) Fail("{}: {} must be a string", file, name);
    value.get_to(*fields.at(name));
  }
  return read;
}

std::string ReadEditorLevels(const std::string& file) {
  if (!std::filesystem::exists(file)) return {};
  const auto settings = nlohmann::json::parse(std::ifstream(file), nullptr, /*allow_exceptions=*/false);
  // Malformed JSON counts here as naming no folder. The key must be tested before it is used:
  // indexing a const object by a missing key is undefined.
  if (!settings.is_object() || !settings.contains(kEditorLevels)) return {};
  if (!settings[kEditorLevels].is_string()) Fail("{}: {} must be a string", file, kEditorLevels);
  return settings[kEditorLevels].get<std::string>();
}

}  // namespace tilva
