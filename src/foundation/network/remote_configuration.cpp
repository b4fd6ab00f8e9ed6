/*
 * Fetches a text of "key:value" lines from the configuration server and spreads its values over
 * the settings store and the static fields of `Configuration`. The download's callback hands the
 * body to `ApplyRemoteConfiguration`, which passes each pair to `setnetconfig`. Lines take effect
 * as they are read, so a bad one leaves the earlier ones applied.
 */
#include "foundation/network/remote_configuration.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/services/http.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/network/addresses.h"
#include "foundation/player/configuration.h"
#include "foundation/util/strings.h"

namespace tilva {
namespace {

constexpr char kPath[] = "/netconfig0601.txt";
constexpr size_t kMostBytes = 256 << 10;
constexpr std::string_view kMoveCountsKey = "movecountconfig";

bool& asked = GameStatic(false);

/// Stores each "level,number" of a list under `key_prefix` and the level.
void StorePerLevel(const std::string& key_prefix, std::string_view list) {
  // Under "tilvadroplevel", the list "3, 20|7,15" stores 20 as "tilvadroplevel3" and 15 as
  // "tilvadroplevel7". An entry without a comma is skipped.
  const std::string compact = ReplaceAll(list, " ", "");
  for (std::string_view entry : Split(compact, "|")) {
    const auto halves = Split(entry, ",");
    if (halves.size() > 1) services().store.SetInt(key_prefix + std::string(halves[0]), ParseInt(halves[1]));
  }
}

void SetAllGears(int Configuration::Difficulty::*half, int value) {
  for (Configuration::Difficulty& gear : Configuration::difficultyGear) gear.*half = value;
}

void setnetconfig(std::string_view key, std::string_view value) {
  if (key == kMoveCountsKey) StorePerLevel("tilvakey_movecount_", value);
  if (key == "droplevel") StorePerLevel("tilvadroplevel", value);
  if (key == "insadslevel") Configuration::insadslevel = ParseInt(value);
  if (key == "adsvcount") Configuration::adsvcount = ParseInt(value);
  if (key == "noExit") Configuration::noExit = ParseInt(value);
  if (key == "difficultyGear0x") SetAllGears(&Configuration::Difficulty::m, ParseInt(value));
  if (key == "difficultyGear0y") SetAllGears(&Configuration::Difficulty::k, ParseInt(value));
}

}  // namespace

void DownloadRemoteConfigurationOnce() {
  // The flag is set before the address is looked at, so a call without an address uses up the
  // run's one request. `addresses` must be filled in first.
  if (std::exchange(asked, true) || addresses.configuration_server.empty()) return;
  services().http.Get({.url = addresses.configuration_server + kPath, .most_bytes = kMostBytes},
                      [](const HttpResponse& response) {
                        if (response.ok()) return ApplyRemoteConfiguration(response.body);
                        LogWarning("No remote configuration: {}", response.error);
                      });
}

void ApplyRemoteConfiguration(std::string_view text) {
  // Keeps out a body that is no configuration, such as an error page served with a success status.
  if (!Contains(text, kMoveCountsKey)) return;
  int number = 0;
  for (std::string_view line : Split(text, "\n")) {
    ++number;
    const auto halves = Split(line, ":");
    // A line without a colon, even an empty one, ends the reading without a warning.
    if (halves.size() < 2) return;
    try {
      setnetconfig(halves[0], halves[1]);
    } catch (const std::invalid_argument&) {
      return LogWarning("Line {} of the remote configuration has a bad number; the rest is ignored", number);
    }
  }
}

}  // namespace tilva
