#pragma once

#include <string>

#include "foundation/network/addresses.h"

namespace tilva {

/// Reads the JSON object of addresses that README.md describes. There are none when there is no file; one
/// that is malformed throws.
Addresses ReadSettingsFile(const std::string& file);
/// The level editor's folder that the same file names as "editor_levels"; empty when it names none.
std::string ReadEditorLevels(const std::string& file);

}  // namespace tilva
