// The older board engine under the drive: its levels, its board's state, and play on it.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "devtools/drive/board_detail.h"
#include "devtools/drive/commands.h"
#include "devtools/drive/legacy_play.h"
#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/draw/camera.h"
#include "engine/services/packaged_files.h"
#include "engine/services/services.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/legacy_scene.h"
#include "legacy_board/screen/target_item.h"
#include "legacy_board/skills/skill_manager.h"

namespace tilva {
namespace {

using legacy::Obj;
using legacy::ObjGeneration;

// Game time, not real time: the frames that `RunUntil` steps use it up.
constexpr double kMostStartSeconds = 30;

// Much of the code below follows these two pointers without a check, so a command asks this, or
// `LegacyBoardShown`, first.
bool HasLegacyBoard() { return legacy::TheLevel().gameManager && legacy::TheLevel().objGeneration; }

// Only a whole name counts: `levels/lv37.txt` gives 37, while `my_lv37.txt` and `draft.txt` give
// 1. Digits that overflow an int make `std::stoi` throw.
int NumberInName(const std::string& file) {
  std::smatch found;
  const std::string name = std::filesystem::path(file).filename().string();
  if (std::regex_match(name, found, std::regex(R"(lv(\d+)\.txt)"))) return std::stoi(found[1]);
  return 1;
}

// Binary mode keeps line ends as they are in the file. An empty file gives an empty string, and
// one that does not open fails.
std::string ReadFile(const std::string& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) Fail("{} cannot be read", file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// The screen point of a board cell.
Vec2 PointOf(int row, int col) {
  // Goes through the camera, because `Tap` and `Drag` take points of the virtual screen and not of
  // the world.
  return WorldToScreen(legacy::DataManager::GetPositionByRowCol(legacy::TheLevel(), row, col));
}

// Takes two words, the row first, and packs them as x = row and y = column, so "3 5" becomes {3,
// 5}. Callers must keep to that order when they unpack it, since nothing in a `Vec2i` tells the
// two apart.
Vec2i Cell(Arguments& arguments) {
  const int row = arguments.Integer();
  const int col = arguments.Integer();
  if (!legacy::TheLevel().objGeneration->objArray.Contains(row, col))
    Fail("({}, {}) is not a cell of the board", row, col);
  return {row, col};
}

// Being in play is not enough: the `wait` flag must be down, and at least `kTouchPauseMs` must
// have gone by since `uptime`. A pause of exactly that length is enough.
bool TakesInput() {
  const legacy::GameManager& game = *legacy::TheLevel().gameManager;
  return game.IsPlaying() && !game.wait &&
         legacy::Ulti::gethaomiao() - game.uptime >= legacy::GameManager::kTouchPauseMs;
}

/// Goal tokens and sent specials still on their way, whose arrival may end the level or change a piece.
bool FlightsInTheAir() {
  // Without a generation or a parent object nothing can be flying, so both cases answer false.
  const legacy::FlyGeneration* flights = legacy::TheLevel().flyGeneration;
  if (flights == nullptr || !flights->flyParent) return false;
  // Asked before the children, because a waiting token counts even while no child is active.
  if (flights->TokenWaiting()) return true;
  const auto& children = flights->flyParent->children();
  return std::any_of(children.begin(), children.end(),
                     [](const Object* flight) { return flight->IsActive(); });
}

// The outer array holds the rows from 0 up, so a cell is read as grid[row][col], and a board of 2
// rows and 3 columns gives two arrays of three. `cell` may return whatever converts to Json; null
// is how most layers mark an empty cell.
template <class Cells>
Json GridOf(int rows, int cols, Cells cell) {
  Json grid = Json::array();
  for (int row = 0; row < rows; ++row) {
    Json line = Json::array();
    for (int col = 0; col < cols; ++col) line.push_back(cell(row, col));
    grid.push_back(line);
  }
  return grid;
}

/// Every piece at rest, nothing in the air and nothing left of the last move to run.
bool AtRest() {
  // Pieces, flights and the work after a move end independently, so all three are asked. A quiet
  // board alone may still change when a token lands.
  const legacy::GameManager& game = *legacy::TheLevel().gameManager;
  return game.IsBoardQuiet() && !FlightsInTheAir() && !game.AfterMoveRunning();
}

}  // namespace

// This is the condition that `SettleLegacyBoard` waits for. A shown panel or a setup error counts
// as settled at once, even if the board still moves, so a caller that needs pieces at rest must
// rule these two out itself.
bool LegacyBoardSettled() {
  if (MyUiManager::GetUICount() > 0) return true;
  const legacy::GameManager& game = *legacy::TheLevel().gameManager;
  if (!game.setupError.empty()) return true;
  if (!AtRest()) return false;
  // With no moves left the board need not take input again, so a started level at 0 moves counts
  // as settled too. Without this case the wait could run to its time limit.
  return TakesInput() || (game.started && legacy::DataManager::moveStep() == 0);
}

bool LegacyBoardShown() { return LoadedSceneName() == legacy::kLegacySceneName && HasLegacyBoard(); }

// Answers null when the older board is not on the screen, so it can be asked at any time.
// `PlayLegacyLevel` also puts it into its failure message.
Json LegacyState() {
  if (!LegacyBoardShown()) return nullptr;
  const legacy::LevelManager& level = *legacy::TheLevel().levelManager;
  const legacy::GameManager& game = *legacy::TheLevel().gameManager;
  const ObjGeneration& board = *legacy::TheLevel().objGeneration;
  const int rows = board.objArray.rows();
  const int cols = board.objArray.columns();
  Json goals = Json::array();
  const legacy::GameUI* screen = legacy::TheLevel().gameUI;
  // There are three sources for the goals. A new-style level reads the goal items on the screen if
  // there is one, else the level's own list; an older-style level has at most one goal. Each entry
  // is a pair of key and count.
  if (legacy::LevelManager::checkNew() && screen) {
    // What the goal items still want.
    for (const Ref<legacy::TargetItem>& goal : screen->newtargetObjList) {
      if (goal && !goal->key.empty()) goals.push_back({goal->key, goal->numberint});
    }
  } else if (legacy::LevelManager::checkNew()) {
    for (const legacy::LevelObject& goal : level.NewTarget) goals.push_back({goal.key, goal.value});
  } else if (level.hasObjTarget) {
    // The single goal of an older-style level, as its item counts it.
    goals.push_back({level.ObjTarget_Queue.key, level.ObjTarget_Queue.value});
  }
  const auto piece = [&board](int row, int col) -> Json {
    const Obj* at = board.At(row, col);
    return at ? Json(at->data.key()) : Json();
  };
  // An empty cell gives 0 here and not null, so `pieces` has to tell whether a piece stands there
  // at all.
  const auto special = [&board](int row, int col) {
    const Obj* at = board.At(row, col);
    return at ? static_cast<int>(at->data.skillType) : 0;
  };
  // The cover, under and collect layers may be missing. Their grids then keep the size of the
  // board and hold only nulls, so a reader can index every grid alike.
  const auto cover = [](int row, int col) -> Json {
    const legacy::TopObj* at =
        legacy::TheLevel().topGeneration ? legacy::TheLevel().topGeneration->At(row, col) : nullptr;
    return at ? Json(at->top.Key) : Json();
  };
  const auto under = [](int row, int col) -> Json {
    const legacy::DownGeneration* downs = legacy::TheLevel().downGeneration;
    const legacy::DownObj* at = downs ? downs->downArray.at(row, col).get() : nullptr;
    return at ? Json(at->down.Key) : Json();
  };
  const auto collect = [](int row, int col) -> Json {
    const legacy::GridGeneration* grid = legacy::TheLevel().gridGeneration;
    const legacy::CollectObj* at = grid ? grid->collectArray.at(row, col).get() : nullptr;
    return at ? Json(at->ice.Key) : Json();
  };
  // Lists only pieces in some state, as row, column and state number: a piece at (2, 4) in state 3
  // adds [2, 4, 3]. When the board does not settle, this shows which pieces are still occupied.
  Json busy = Json::array();
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      if (const Obj* at = board.At(row, col); at && at->data.objState != legacy::ObjState::None) {
        busy.push_back({row, col, static_cast<int>(at->data.objState)});
      }
    }
  }
  // May be null, and its two flags then read as false.
  const legacy::SkillManager* skills = legacy::TheLevel().skillManager.get();
  // The flags carry the names of the members that they are read from, and `LegacyBoardFaults`
  // names the same four skill flags, so its faults can be looked up here.
  return {{"level", level.iLev},
          {"type", static_cast<int>(legacy::LevelManager::levelsType)},
          {"moves", legacy::DataManager::moveStep()},
          {"paused", game.gamePaused},
          {"won", game.IsWon()},
          {"goals", goals},
          {"skillPlayIng", game.skillPlayIng},
          {"propsSkillIng", game.propsSkillIng},
          {"skillXFlying", skills && skills->skillXFlying},
          {"isCCSillIng", skills && skills->isCCSillIng},
          {"dropping", legacy::TheLevel().dropManager && legacy::TheLevel().dropManager->dropCor},
          {"sweeping", legacy::TheLevel().removeManager && legacy::TheLevel().removeManager->IsSweeping()},
          {"flying", FlightsInTheAir()},
          {"busy", busy},
          {"pieces", GridOf(rows, cols, piece)},
          {"specials", GridOf(rows, cols, special)},
          {"covers", GridOf(rows, cols, cover)},
          {"unders", GridOf(rows, cols, under)},
          {"collects", GridOf(rows, cols, collect)}};
}

// Fills the `BoardDetail` form from the same layers that `LegacyState` dumps as grids, but square
// by square. Gives nullopt when the older board is not shown.
std::optional<BoardDetail> DetailOfTheLegacyBoard() {
  if (!LegacyBoardShown()) return std::nullopt;
  const ObjGeneration& board = *legacy::TheLevel().objGeneration;
  const legacy::GridGeneration& grid = *legacy::TheLevel().gridGeneration;
  const legacy::GameManager& game = *legacy::TheLevel().gameManager;
  // `locks` is only ever 0 or 1 here, since the pause is a flag and not a count.
  BoardDetail detail{.locks = game.gamePaused ? 1 : 0,
                     .moves = legacy::DataManager::moveStep(),
                     .moves_spent = legacy::DataManager::alreadyMoveStep};
  const auto keyed = [](const std::string& key, int kind) { return PieceDetail{.kind = kind, .name = key}; };
  for (int row = 0; row < board.objArray.rows(); ++row) {
    auto& line = detail.rows.emplace_back();
    for (int col = 0; col < board.objArray.columns(); ++col) {
      // A square can be a hole and a pass-through at once: it has no floor to rest on, yet pieces
      // fall across it. `CouldFall` reads the same two answers.
      SquareDetail square{.hole = grid.CheckFloorNull(row, col),
                          .pass_through = grid.CheckFloorIs_MoveDown(row, col),
                          .generator = grid.checkD(row, col)};
      if (const Obj* piece = board.At(row, col)) {
        PieceDetail shown = keyed(piece->data.key(), piece->data.type);
        // Types up to 5 are the ones that `LegacyStandingLine` lets form lines, and the first
        // character of their key serves as the colour. Pieces of higher types get none.
        if (piece->data.type <= 5) shown.colour = std::string(1, piece->data.key().front());
        if (piece->data.skillType != legacy::SkillType::None)
          shown.special = legacy::SkillName(piece->data.skillType);
        shown.form = static_cast<int>(piece->data.objState);
        square.piece = shown;
      }
      if (const legacy::TopObj* cover = legacy::TheLevel().topGeneration->At(row, col)) {
        square.cover = keyed(cover->top.Key, cover->top.type);
      }
      if (const legacy::DownObj* under = legacy::TheLevel().downGeneration->downArray.at(row, col).get()) {
        square.under = keyed(under->down.Key, under->down.Type);
      }
      // Kept in `more` under the name that `LegacyState` uses for this layer. Its kind is the
      // image index, where the other layers give a type.
      if (const legacy::CollectObj* item = grid.collectArray.at(row, col).get()) {
        square.more["collects"] = keyed(item->ice.Key, item->ice.imgIndex);
      }
      line.push_back(square);
    }
  }
  // `busy` leaves out the work after a move, which `AtRest` does wait for, so a false value does
  // not yet mean that the board is settled.
  detail.effects = {
      {"skillPlayIng", game.skillPlayIng},
      {"dropping", legacy::TheLevel().dropManager && legacy::TheLevel().dropManager->dropCor},
      {"sweeping", legacy::TheLevel().removeManager && legacy::TheLevel().removeManager->IsSweeping()},
      {"flying", FlightsInTheAir()},
      {"busy", !game.IsBoardQuiet() || FlightsInTheAir()}};
  return detail;
}

// The first word is either a level number or a file. Whatever parses as a number is taken as a
// level, so a file named `12` must be given as `./12`.
void command::Legacy(const CommandCall& call) {
  const std::string first = call.arguments.Word();
  int level = 0;
  std::optional<std::string> text;
  if (const auto number = TryParseInt(first)) {
    level = *number;
    if (level < 1) Fail("levels are numbered from 1");
    // The packaged files are reached through the services of a running game, so it boots before
    // they are asked. A number below 1 has failed by then, without starting anything.
    call.game.Boot();
    if (!services().files.Read(fmt::format("tilvalegacy/lv{}.txt", level)))
      Fail("there is no old-format level {}", level);
  } else {
    // Read before the boot, so a wrong path fails early. A second word sets the level number and
    // wins over the name: `lv37.txt 5` plays as level 5, `lv37.txt` alone as 37.
    text = ReadFile(first);
    level = call.arguments.WordsLeft() > 0 ? call.arguments.Integer() : NumberInName(first);
    call.game.Boot();
  }
  // A panel left open would make `LegacyBoardSettled` answer true at once, and later commands
  // would act on a board still in motion.
  for (MyUIBase* panel : MyUiManager::ShownPanels()) MyUiManager::CloseUI(*panel);
  // Must be set before the scene loads. For a packaged level it is nullopt, which also clears the
  // text that an earlier call left in this static.
  legacy::GameManager::levelText = text;
  legacy::LevelManager::SetLevel(level);
  LoadScene(legacy::kLegacySceneName);
  // The board is looked for only after a frame has run on the requested scene.
  call.game.Step();
  if (!HasLegacyBoard()) Fail("the legacy scene did not load");
  // Stricter than `LegacyBoardSettled`: neither an open panel nor spent moves end this wait, only
  // a setup error or a board that is ready for a move.
  const bool started = call.game.RunUntil(
      [] {
        // The start's first fall and refill come to rest before the board is handed over.
        return !legacy::GameManager::setupError.empty() ||
               (legacy::TheLevel().gameManager->IsPlaying() && AtRest() && TakesInput());
      },
      kMostStartSeconds);
  // Asked before `started`, because a setup error also makes `RunUntil` return true.
  if (!legacy::GameManager::setupError.empty()) Fail("{}", legacy::GameManager::setupError);
  if (!started) Fail("level {} does not start", level);
}

void LegacySettle(const CommandCall& call) { SettleLegacyBoard(call.game); }

// Returns once the tap's own frames have run, while pieces may still fall. `LegacySettle` waits
// for the rest.
void LegacyPoke(const CommandCall& call) {
  const Vec2i cell = Cell(call.arguments);
  call.game.Tap(PointOf(cell.x, cell.y));
}

// Only the bounds of the two cells are checked. Whether the game accepts the swap shows in the
// state afterwards.
void LegacySwap(const CommandCall& call) {
  const Vec2i from = Cell(call.arguments);
  const Vec2i to = Cell(call.arguments);
  call.game.Drag(PointOf(from.x, from.y), PointOf(to.x, to.y));
}

// `stopped` keeps its default when a panel ended the play or the move limit was reached, so `won`
// is the field that tells the outcome.
void LegacyAutoplay(const CommandCall& call) {
  const LegacyPlay play = PlayLegacyLevel(call.game);
  call.answer["moves"] = play.moves;
  call.answer["shuffles"] = play.shuffles;
  call.answer["stopped"] = play.stopped;
  call.answer["won"] = play.won;
}

}  // namespace tilva
