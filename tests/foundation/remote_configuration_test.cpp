/*
 * Feeds configuration texts, sound and damaged, to ApplyRemoteConfiguration and checks what
 * reaches the settings of the run and what reaches the store.
 */
#include "foundation/network/remote_configuration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "foundation/player/configuration.h"
#include "tests/support/mutations.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

using Configuration::Difficulty;

constexpr char kText[] =
    "movecountconfig:12,30| 13, 25|junk\ninsadslevel:25\r\nunknown:x\ndroplevel:5,1\nadsvcount:1\nnoExit:0\n"
    "difficultyGear0x:70\ndifficultyGear0y:4\n";

TEST(RemoteConfiguration, MoveCountsAreStoredAndSettingsLastForTheRun) {
  TestEngine game;
  ApplyRemoteConfiguration(kText);
  EXPECT_EQ(std::tuple(Configuration::insadslevel, Configuration::adsvcount, Configuration::noExit),
            std::tuple(25, 1, 0));
  // The text names gear 0 only, yet every gear takes the pair.
  EXPECT_THAT(Configuration::difficultyGear, testing::Each(Difficulty{70, 4}));
  game.Restart();
  // The restart brings back the built-in value, while move counts and drop levels stay in the
  // store.
  EXPECT_EQ(Configuration::insadslevel, 19);
  EXPECT_EQ(game.store.values(),
            (SettingsStore::Values{
                {"tilvakey_movecount_12", 30}, {"tilvakey_movecount_13", 25}, {"tilvadroplevel5", 1}}));
}

TEST(RemoteConfiguration, ABadLineEndsTheTextAndATextWithoutMoveCountsIsIgnored) {
  // The setting is 1 unless a text changes it. Without a movecountconfig line nothing applies; a
  // bad pair, an empty line or a number too large for an int ends the reading, but lines before it
  // keep their effect.
  const std::pair<const char*, int> cases[] = {
      {"noExit:7", 1},
      {"noExit:7\nmovecountconfig:1,x\nnoExit:8", 7},
      {"movecountconfig:\nnoExit:7\n\nnoExit:8", 7},
      {"movecountconfig:\nnoExit:99999999999\nnoExit:8", 1},
  };
  for (const auto& [text, no_exit] : cases) {
    TestEngine game;
    ApplyRemoteConfiguration(text);
    EXPECT_EQ(Configuration::noExit, no_exit) << text;
  }
}

TEST(RemoteConfiguration, DamagedTextsTouchOnlyTheirOwnKeys) {
  TestEngine game;
  SetLogLevel(LogLevel::kError);
  // Each seed selects one mutation, so a failure can be repeated. The log level is raised
  // meanwhile to keep lesser messages about bad lines out of the output.
  for (unsigned seed = 0; seed < 3000; ++seed) ApplyRemoteConfiguration(Mutated(kText, seed));
  SetLogLevel(LogLevel::kInfo);
  EXPECT_THAT(game.store.values(),
              testing::Each(testing::Key(testing::AnyOf(testing::StartsWith("tilvakey_movecount_"),
                                                        testing::StartsWith("tilvadroplevel")))));
}

}  // namespace
}  // namespace tilva
