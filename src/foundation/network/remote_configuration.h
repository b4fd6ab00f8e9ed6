#pragma once

#include <string_view>

namespace tilva {

/// Fetches and applies the remote configuration, unless this run has asked before or no server is set.
void DownloadRemoteConfigurationOnce();

/// Applies the "key:value" lines in order, up to the first bad one. A text without move counts is ignored.
void ApplyRemoteConfiguration(std::string_view text);

}  // namespace tilva
