#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tilva {

/// One row of the list of top players.
struct DownloadData {
  std::string userid;
  int ulevel = 0;
  std::string uname;
  std::string uimage;
  /// The distribution channel.
  std::string qudao;
  std::string country;
};

/// The rows of a top-player text, or of the built-in one when `text` lacks the opening marker.
/// Throws when a record is malformed.
std::vector<DownloadData> ParseTopPlayers(std::string_view text);

}  // namespace tilva
