#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "devtools/drive/headless_game.h"
#include "devtools/drive/screen_contents.h"

namespace tilva {

/// The whole game, for end-to-end tests. The test fails if the game has reported an error that it did not
/// take with `TakeErrors`.
class TestGame : public HeadlessGame {
 public:
  explicit TestGame(HeadlessOptions options = {});
  ~TestGame();

  /// Runs a line of `tilva-drive`; if that fails, so does the test.
  void Do(std::string_view command);
  /// The same, with the answer. Include <nlohmann/json.hpp> to read it.
  nlohmann::ordered_json Ask(std::string_view command);
};

}  // namespace tilva
