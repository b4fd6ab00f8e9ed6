/*
 * Starts the game on a level supplied by the test and plays it through taps on points, squares or
 * named buttons, which all pass through `Tap`.
 */
#include "tests/support/level_scene.h"

#include <gtest/gtest.h>

#include "app/start_game.h"
#include "board/records/level_file.h"
#include "devtools/drive/screen_contents.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "foundation/player/user_data.h"

namespace tilva {

void LevelScene::Start(int number, const LevelData& level) {
  // Filed under the name for that number, the level hides a packaged one. This and the store
  // entries must be in place before `StartGame`.
  files.extra[fmt::format("{}/{}", kLevelFolder, LevelFileName(number))] = EncodeLevel(level);
  UserData::DB_SelectLevel.Set(number);
  UserData::DB_PassLevel.Set(number);
  StartGame({.first_scene = "tilvamatch3", .debug = debug});
  Step();
  EXPECT_TRUE(RunUntil([] { return TheBoard().play; }));
}

void LevelScene::Tap(Vec2 screen_point) {
  input().MovePointer(screen_point);
  input().SetButton(PointerButton::kPrimary, true);
  input().SetButton(PointerButton::kPrimary, false);
  // Waits only until the events are taken, not for their effects, so `Press` runs a quarter of a
  // second more.
  RunUntil([] { return !input().HasQueuedEvents(); });
}

void LevelScene::TapSquare(Vec2i square) { Tap(WorldToScreen(TheBoard().cellMatrix->At(square).position())); }

void LevelScene::Press(std::string_view button) {
  Tap(PointOfButton(button));
  Run(.25f);
}

}  // namespace tilva
