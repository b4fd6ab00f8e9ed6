/*
 * Carries out the commands that load, play and report a board. Settle, Poke, Swap and Autoplay
 * first hand over to the older engine's versions if its board is shown; otherwise they play
 * through a Bot from BotFor, which runs the game's frames itself. Level and Settle may have to
 * wait for a scene change, which AwaitBoard sees through. Failures are thrown by Fail, and results
 * go into the call's answer.
 */
#include "board/developer.h"
#include "board/ending/complete_or_failure.h"
#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"
#include "board/seams.h"
#include "devtools/bot/bot.h"
#include "devtools/drive/board_detail.h"
#include "devtools/drive/commands.h"
#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "engine/time/game_time.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "foundation/widgets/button_animation.h"

namespace tilva {
namespace {

constexpr double kMostEndingSeconds = 120;
/// For a scene change to bring its board: the overlay's whole course and a slow load.
constexpr double kMostLoadingSeconds = 30;

// The pointer is tested first, because TheBoard() may be used only while there is a developer.
bool HasBoard() { return Developer::developer && TheBoard().cellMatrix; }

/// A button that was just pressed may be about to start one: it acts once it has sprung back.
bool SceneChangeUnderWay() {
  return IsSceneRequested() || Transition::IsUnderWay() || ButtonAnimation::IsAnyAboutToAct();
}

/// Lets a scene change that is under way run until it has brought a board; whether there is one then.
bool AwaitBoard(HeadlessGame& game) {
  // Stops early once a board is there and no scene is requested, even if the overlay is still
  // running. While a request is pending a board does not count, as it may be the one about to be
  // left. The result of RunUntil is not needed: after a timeout, too, HasBoard decides.
  game.RunUntil([] { return !SceneChangeUnderWay() || (HasBoard() && !IsSceneRequested()); },
                kMostLoadingSeconds);
  return HasBoard();
}

// Boots before it looks for a board, and fails without one. The bot keeps a reference to the game,
// so it must not outlive it.
Bot BotFor(HeadlessGame& game) {
  game.Boot();
  if (!HasBoard()) Fail("there is no board");
  return Bot([&game] { game.Step(); });
}

// Reading takes words off the line, so the column has to be read before the row: "3 0" is column 3
// of the bottom row.
Vec2i Square(Arguments& arguments) {
  const int column = arguments.Integer();
  return {column, arguments.Integer()};
}

void AwaitPanel(HeadlessGame& game) {
  if (!game.RunUntil([] { return MyUiManager::GetUICount() > 0; }, kMostEndingSeconds)) {
    Fail("the level has ended, but no panel comes");
  }
}

Json KindsIn(LayerType layer) {
  const CellMatrix& grid = *TheBoard().cellMatrix;
  Json rows = Json::array();
  for (Cell* square : grid.cells()) {
    const Block* piece = square->Slot(layer);
    // Indexing past the end fills the array with nulls, and push_back turns a null into an array,
    // so rows appear as their squares come. Within a row the columns follow the order of cells().
    // An empty slot gives null, which keeps the later columns in place.
    rows[square->coordinate.y].push_back(piece ? Json(piece->id) : Json());
  }
  return rows;
}

}  // namespace

Json BoardState() {
  if (!HasBoard()) return nullptr;
  const Developer& board = TheBoard();
  Json goals = Json::array();
  for (const auto& goal : board.collectionNode->cts) goals.push_back({goal->id, goal->count});
  return {{"moves", board.controls},
          {"goals", goals},
          {"locks", board.protect},
          {"pieces", KindsIn(LayerType::Normal)},
          {"covers", KindsIn(LayerType::Top)},
          {"unders", KindsIn(LayerType::Bottom)}};
}

void command::Level(const CommandCall& call) {
  const int level = call.arguments.Integer();
  // Checked before the boot, so a bad number changes nothing in the game.
  if (level < 1) Fail("levels are numbered from 1");
  call.game.Boot();
  for (MyUIBase* panel : MyUiManager::ShownPanels()) MyUiManager::CloseUI(*panel);
  // The level is stored before the scene is requested, so that it is already chosen when the scene
  // loads.
  UserData::DB_SelectLevel.Set(level);
  Transition::currentSceneType = SceneType::tilvamatch3;
  LoadScene(SceneName(SceneType::tilvamatch3));
  if (!AwaitBoard(call.game)) Fail("level {} could not be loaded", level);
  // A board that exists is not yet one in play; the command returns only once play is set.
  if (!call.game.RunUntil([] { return TheBoard().play; })) Fail("level {} does not start", level);
}

void command::Detail(const CommandCall& call) {
  call.game.Boot();
  const std::optional<BoardDetail> board = DetailOfBoardInPlay();
  if (!board) Fail("there is no board");
  call.answer.update(ToJson(*board));
}

void command::Settle(const CommandCall& call) {
  if (LegacyBoardShown()) return LegacySettle(call);
  call.game.Boot();
  // A scene change may still be bringing the board. The result is ignored, since BotFor fails if
  // none has come.
  if (!HasBoard()) AwaitBoard(call.game);
  if (!BotFor(call.game).Settle()) Fail("the board does not settle");
  // Once there is a verdict the level is over, and the command goes on until its panel is up.
  if (CompleteOrFailure::self && CompleteOrFailure::self->verdict() != CompleteOrFailure::Verdict::kNone) {
    AwaitPanel(call.game);
  }
}

void command::Poke(const CommandCall& call) {
  if (LegacyBoardShown()) return LegacyPoke(call);
  const Vec2i square = Square(call.arguments);
  // A move with the same square at both ends is a tap.
  BotFor(call.game).Make({square, square});
}

void command::Swap(const CommandCall& call) {
  if (LegacyBoardShown()) return LegacySwap(call);
  // Taken in a statement of its own, before the second square is read: "2 0 3 0" drags from column
  // 2 onto column 3 of the bottom row.
  const Vec2i from = Square(call.arguments);
  BotFor(call.game).Make({from, Square(call.arguments)});
}

void command::Autoplay(const CommandCall& call) {
  if (LegacyBoardShown()) return LegacyAutoplay(call);
  Bot bot = BotFor(call.game);
  const std::int64_t first_frame = FrameNumber();
  const Developer& board = TheBoard();
  if (board.editor && board.editor->IsTestPlaying()) {
    // The editor's test play has no panel to end it: its goals or its moves do.
    const auto over = [&board] { return board.collectionNode->completed || board.controls <= 0; };
    // INT_MAX leaves the end to `over` instead of a count of moves.
    const Outcome outcome = bot.PlayLevel(INT_MAX, over);
    if (!outcome.stuck.empty()) Fail("{}", outcome.stuck);
    call.answer["won"] = board.collectionNode->completed;
    call.answer["frames"] = FrameNumber() - first_frame;
    return;
  }
  const Outcome outcome = bot.PlayLevel();
  // Tested before the wait for a panel, so that a bot that got stuck reports its reason at once.
  if (!outcome.stuck.empty()) Fail("{}", outcome.stuck);
  AwaitPanel(call.game);
  call.answer["won"] = outcome.won;
  call.answer["frames"] = FrameNumber() - first_frame;
}

}  // namespace tilva
