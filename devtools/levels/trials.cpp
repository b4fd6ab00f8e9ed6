/*
 * Lets the bot play one seeded game on a headless machine, either on a bare board or in the
 * packaged level's scene, and says how often it should win. Both ways share one routine and differ
 * only in the set-up that they pass to it.
 */
#include "devtools/levels/trials.h"

#include "board/records/level_data.h"
#include "devtools/drive/headless_game.h"
#include "effects/tutorials/scripts.h"
#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "engine/draw/camera.h"
#include "engine/time/random.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "level/board_assembly.h"
#include "level/loader_steps.h"

namespace tilva {
namespace {

constexpr int kLastEasyLevel = 20;

// The store is emptied before booting, so no progress carries over, and `set_up` must write what
// it needs afterwards. The static belongs to one type of `set_up`, so drafts and packaged levels
// each have their own machine.
template <class SetUp>
Outcome Play(std::uint64_t seed, SetUp set_up) {
  // The machine, with its fonts, is dear; only the game on it is new each time.
  static HeadlessGame& game = *new HeadlessGame({.start = {.first_scene = ""}});
  game.Restart();
  game.store().RemoveAll();
  game.Boot();
  RulesRandom() = Random(seed);
  set_up();
  game.Step();
  Outcome outcome = Bot([] { game.Step(); }).PlayLevel();
  // This replaces the bot's own verdict, so even a won game counts as stuck.
  if (ErrorCount() > 0) outcome.stuck = TakeErrors().front();
  return outcome;
}

}  // namespace

Outcome PlayDraft(const LevelData& level, std::uint64_t seed) {
  return Play(seed, [&level] {
    SceneRoot().AddChild("camera").Add<Camera>();
    Developer& board = AssembleBoard(SceneRoot());
    board.ScreenScale();
    board.leveldata = std::make_shared<LevelData>(level);
    board.SetControls(level.controls);
    BuildBoard(board, level);
    AddArbiter(board);
  });
}

Outcome PlayPackaged(int number, std::uint64_t seed) {
  return Play(seed, [number] {
    UserData::DB_PassLevel.Set(number);
    UserData::DB_SelectLevel.Set(number);
    LoadScene(SceneType::tilvamatch3);
  });
}

// Level 36 aims at .69 and level 25 at .32, or at .85 if it is gentle. The easy levels come first,
// so 15 aims at 1 despite its last digit.
Band BandOf(int number, bool gentle) {
  if (number <= kLastEasyLevel || !TutorialOf(number).empty()) return {.9f, 1, 1};
  const Band band = PaysExtra(number) ? Band{.15f, .5f, .32f} : Band{.45f, .9f, .69f};
  return gentle ? Band{band.least, 1, .85f} : band;
}

}  // namespace tilva
