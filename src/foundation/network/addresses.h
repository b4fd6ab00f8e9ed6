#pragma once

#include <string>

#include "engine/core/game_static.h"

namespace tilva {

/// The addresses of the settings file. An empty one turns its call off, and none is set by default.
struct Addresses {
  /// Scheme and host, as "https://example.org".
  std::string progress_server;
  std::string configuration_server;
  std::string terms_page;
  std::string privacy_page;
  std::string support_mail;
};

/// Start-up fills this in once the engine runs.
inline Addresses& addresses = GameStatic<Addresses>();

}  // namespace tilva
