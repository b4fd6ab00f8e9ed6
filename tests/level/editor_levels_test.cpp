/*
 * Checks which of two files a level is loaded from, the packaged one or the one saved in the
 * editor's folder. Both hold the same level but for the number of moves, so the moves on the
 * assembled board tell which file was read.
 */
#include <gmock/gmock.h>

#include "board/records/level_file.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "level/board_assembly.h"
#include "level/load_level.h"
#include "tests/support/board.h"
#include "tests/support/temporary_folder.h"

namespace tilva {
namespace {

constexpr int kLevel = 12;
constexpr int kPackagedMoves = 25;
constexpr int kSavedMoves = 7;

TEST(EditorLevels, InDebugModeTheEditorsFolderHasTheLevelsThatItHolds) {
  struct Case {
    std::string what;
    bool debug;
    bool named_folder;
    bool saved;
    int moves;
  };
  const Case cases[] = {
      {"a level saved in the named folder", true, true, true, kSavedMoves},
      {"a level that the folder has not", true, true, false, kPackagedMoves},
      {"a game out of debug mode", false, true, true, kPackagedMoves},
      {"the editor's folder by default", true, false, true, kPackagedMoves},
  };
  for (const Case& game_case : cases) {
    // A new engine and a new folder for every case keep a saved level from being found by the next
    // one.
    TestEngine game;
    const TemporaryFolder folder;
    Configuration::dataPath = folder / "tilva";
    Configuration::debugmode = game_case.debug;
    Configuration::playsEditorLevels = game_case.named_folder;
    // The packaged level is present in every case, so there is something to fall back on when the
    // folder has no file.
    game.files.extra["tilvalevel/" + LevelFileName(kLevel)] =
        EncodeLevel(LevelOf({"???", "???"}, {.goals = "red=9", .moves = kPackagedMoves}));
    if (game_case.saved) {
      folder.Write(LevelFileName(kLevel),
                   EncodeLevel(LevelOf({"???", "???"}, {.goals = "red=9", .moves = kSavedMoves})));
    }
    // The level number has to be set before LoadLevel is added and the frame runs.
    UserData::DB_SelectLevel.Set(kLevel);
    const Developer& board = AssembleBoard(SceneRoot());
    SceneRoot().Add<LoadLevel>();
    game.Step();
    EXPECT_EQ(board.controls, game_case.moves) << game_case.what;
  }
}

}  // namespace
}  // namespace tilva
