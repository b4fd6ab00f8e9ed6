/*
 * Turns a picture of the pieces into level source text, parses it and runs the resulting board in
 * a test engine, so that a test can play it with pointer events and read it back as rows.
 * Construction assembles the board, starts play and steps once. A gesture is queued by `Drag` and
 * delivered by stepping until the input queue is empty; `Swap` and `Tap` then wait in `Settle` as
 * well. Pictures run from the top row down while the board counts y from the bottom, so the row is
 * flipped both on the way in and in `Picture`.
 */
#include "tests/support/board.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "board/goals/collection_node.h"
#include "board/records/level_source.h"
#include "board/records/level_source_syntax.h"
#include "board/rest_check.h"
#include "board/seams.h"
#include "board/specials/skill_blocks.h"
#include "engine/core/errors.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "foundation/player/configuration.h"
#include "level/board_assembly.h"
#include "level/loader_steps.h"
#include "platform/audio/sound_catalogue.h"

namespace tilva {
namespace {

/// Longer than anything waits without showing that it does.
constexpr int kStillFrames = 90;
// Bounds the wait, so that a board which never rests fails the test instead of running on.
constexpr float kMostSecondsToSettle = 120;

// Holes and passed-through squares keep their sign and the rest become one kind: "G#?" gives
// ".#.", or "v#v" with `generators`.
std::string CellsOf(std::string row, bool generators) {
  for (char& sign : row) {
    if (sign != '#' && sign != '~') sign = generators ? 'v' : '.';
  }
  return row;
}

// The form is 1 for a vertical rocket and 0 for anything else. A kind with no entry of that form
// in the table falls through to the first letter of its name.
char SignOf(Block& piece) {
  const auto* rocket = piece.As<RocketBlock>();
  const int form = rocket && rocket->vOrh == RocketBlock::RocketHV::vertical;
  for (const level_syntax::PieceSign& sign : level_syntax::kPieceSigns) {
    if (sign.type == piece.blockType && sign.form == form) return sign.sign;
  }
  return static_cast<char>(std::tolower(NameOf(piece.blockType)[0]));
}

}  // namespace

// Each row of the picture becomes one line of four columns: "G~R" with no other options gives ".~.
// G.R ... ...".
LevelData LevelOf(const Rows& pieces, const BoardOptions& options) {
  std::string source = fmt::format("moves {}\ngoals {}\n", options.moves, options.goals);
  if (options.keys.find("weights") == std::string::npos) source += "weights red=1 green=1 blue=1 yellow=1\n";
  source += "cells pieces covers unders\n";
  for (size_t row = 0; row < pieces.size(); ++row) {
    // A layer left out is written as dots. One that is given needs a row for every row of
    // `pieces`, as `at` throws past the end.
    const auto row_of = [&](const Rows& layer) {
      return layer.empty() ? std::string(pieces[row].size(), '.') : layer.at(row);
    };
    std::string placed = pieces[row];
    // Here `?` and `.` become the same sign; only the constructor, which still has the picture,
    // can tell them apart again.
    std::ranges::replace_if(
        placed, [](char sign) { return sign == '?' || sign == '~'; }, '.');
    // Given `cells` are used as they stand, so `refill` and the `#` and `~` of the picture no
    // longer shape this column.
    const std::string cells =
        options.cells.empty() ? CellsOf(pieces[row], options.refill && row == 0) : options.cells.at(row);
    source += fmt::format("{} {} {} {}\n", cells, placed, row_of(options.covers), row_of(options.unders));
  }
  std::string keys = options.keys;
  std::ranges::replace(keys, ';', '\n');
  return ParseLevelSource(source + '\n' + keys);
}

Board::Board(const Rows& pieces, const BoardOptions& options) : TestEngine(options.seed) {
  Assemble(LevelOf(pieces, options), options);
  for (Cell* square : TheBoard().cellMatrix->cells()) {
    // With two rows, y = 1 reads the first string and y = 0 the second.
    const char sign = pieces[pieces.size() - 1 - square->coordinate.y][square->coordinate.x];
    // Undoes what the loader filled in where the picture wants an empty square. Pieces that are
    // not colours stay.
    if (sign == '.' && square->block && square->block->IsColour()) square->block->object().DestroyNow();
  }
  StartGenerators(TheBoard());
  Step();
}

Board::Board(const LevelData& level, const BoardOptions& options) : TestEngine(options.seed) {
  Assemble(level, options);
  Step();
}

Board::~Board() {
  const SoundCatalogue packaged(files);
  // The recorder accepts any clip name, so a missing sound would otherwise go unnoticed.
  for (const std::string& clip : audio.played) {
    EXPECT_TRUE(packaged.Seconds(clip)) << "The sound " << clip << " is not packaged";
  }
}

void Board::Assemble(const LevelData& level, const BoardOptions& options) {
  // The difficulty is the level's own, which in a picture is none.
  Configuration::gailvVantorSet = false;
  SceneRoot().AddChild("camera").Add<Camera>();
  Developer& board = AssembleBoard(SceneRoot());
  board.ScreenScale();
  // The board gets its own copy, because the level made from a picture is a temporary of the
  // constructor.
  board.leveldata = std::make_shared<LevelData>(level);
  board.SetControls(level.controls);
  BuildBoard(board, level);
  if (options.arbiter) AddArbiter(board);
  board.Play();
  if (board.hint) board.hint->SetOn(options.hint);
}

// Counts from square (0, 0) with squares one world unit apart, so a point beyond the edge of the
// board can be given too.
Vec2 Board::OnScreen(Vec2i at) const { return WorldToScreen(cell({0, 0}).position() + Vec2(at)); }

void Board::Deliver() {
  while (input().HasQueuedEvents()) Step();
}

void Board::Drag(Vec2i from, Vec2i to) {
  input().MovePointer(OnScreen(from));
  input().SetButton(PointerButton::kPrimary, true);
  input().MovePointer(OnScreen(to));
  input().SetButton(PointerButton::kPrimary, false);
  Deliver();
}

void Board::Touch(Vec2i at) { Drag(at, at); }

void Board::Swap(Vec2i from, Vec2i to) {
  Drag(from, to);
  Settle();
}

void Board::Tap(Vec2i at) {
  Touch(at);
  Settle();
}

void Board::Settle() {
  int still_frames = 0;
  const auto settled = [&] {
    // One moving frame starts the count again, so a short pause between a match and the fall that
    // follows does not end the wait.
    still_frames = IsStill(TheBoard()) ? still_frames + 1 : 0;
    return still_frames >= kStillFrames;
  };
  EXPECT_TRUE(RunUntil(settled, kMostSecondsToSettle)) << "the board does not come to rest";
  EXPECT_THAT(RestFaults(TheBoard()), testing::IsEmpty()) << testing::PrintToString(Picture());
}

std::optional<BlockType> Board::At(Vec2i at, LayerType layer) const {
  const Block* piece = cell(at).Slot(layer);
  return piece ? std::optional(piece->blockType) : std::nullopt;
}

Rows Board::Picture(LayerType layer) const {
  const CellMatrix& grid = *TheBoard().cellMatrix;
  Rows rows(grid.size.y);
  // Signs are appended as the squares come, so this relies on `cells()` going through each row
  // from left to right.
  for (Cell* square : grid.cells()) {
    Block* piece = square->Slot(layer);
    const char empty = !square->active ? '#' : square->mask ? '~' : '.';
    rows[grid.size.y - 1 - square->coordinate.y] += piece ? SignOf(*piece) : empty;
  }
  return rows;
}

int Board::Count(BlockType type) const {
  int count = 0;
  for (const Cell* square : TheBoard().cellMatrix->cells()) {
    // Each layer counts by itself: a square with the kind in two layers adds two.
    for (const Block* piece : {square->block, square->top, square->bottom})
      count += piece && piece->blockType == type;
  }
  return count;
}

int Board::Goal(BlockType type) const {
  const CollectedTarget* goal = TheBoard().collectionNode->Find(IdOf(type));
  // A goal that the level lacks is an error rather than zero, which would look like a goal already
  // met.
  if (!goal) Fail("there is no goal {}", NameOf(type));
  return goal->count;
}

int Board::Heard(std::string_view sound) const {
  const std::string start = "tilvamp3/tilva" + std::string(sound);
  return static_cast<int>(
      std::ranges::count_if(audio.played, [&](const std::string& clip) { return clip.starts_with(start); }));
}

// GoogleTest finds this by the argument's namespace and prints the name in failure messages.
void PrintTo(BlockType type, std::ostream* out) { *out << NameOf(type); }

}  // namespace tilva
