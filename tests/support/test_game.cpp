/*
 * Runs the whole game by typed commands, and checks at the end that its sounds are packaged and no
 * error was left untaken.
 */
#include "tests/support/test_game.h"

#include <gmock/gmock.h>

#include "devtools/drive/commands.h"
#include "engine/core/errors.h"

namespace tilva {

TestGame::TestGame(HeadlessOptions options) : HeadlessGame(std::move(options)) { TakeErrors(); }

TestGame::~TestGame() {
  Restart();
  for (const auto& [clip, times] : audio().played) {
    EXPECT_TRUE(audio().ClipSeconds(clip)) << "The sound " << clip << " is not packaged";
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void TestGame::Do(std::string_view command) { Ask(command); }

Json TestGame::Ask(std::string_view command) {
  Json answer = RunCommand(*this, command);
  // The failure names the command along with its error, as one test may run many.
  if (!answer.at("ok")) Fail("{}: {}", command, answer.at("error").get<std::string>());
  return answer;
}

}  // namespace tilva
