// The commands that tell what happened over many frames: the trace, the sounds and the phone side.

#include <fstream>
#include <memory>

#include "devtools/drive/board_detail.h"
#include "devtools/drive/commands.h"
#include "devtools/drive/screen_contents.h"
#include "engine/core/errors.h"
#include "engine/time/game_time.h"

namespace tilva::command {
namespace {

/// Writes a line a frame of what changed since the frame before.
class Tracer {
 public:
  // Opening the file empties one that exists. A path that cannot be written fails the command
  // before any frame is watched.
  explicit Tracer(const std::string& file) : out_(file) {
    if (!out_) Fail("cannot write {}", file);
  }

  // A frame in which nothing changed still gets its line, with the frame number and the panels.
  void WriteFrame() {
    Json line{{"frame", FrameNumber()}, {"panels", PanelNames()}};
    const std::optional<BoardDetail> board = DetailOfBoardInPlay();
    if (board) {
      AddChanges(*board, line);
    } else if (had_board_) {
      // Written once, in the first frame without a board; later lines leave the key out until a
      // board is back.
      line["board"] = nullptr;
    }
    // Set last, because AddChanges and Follow read it as the state of the frame before.
    had_board_ = board.has_value();
    out_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }

 private:
  void AddChanges(const BoardDetail& board, Json& line) {
    Json squares = Json::array();
    // On a new board the old squares are forgotten. Each one is then compared with null and counts
    // as changed, so the first line holds the whole board.
    if (!had_board_) squares_.clear();
    squares_.resize(board.rows.size());
    for (size_t row = 0; row < board.rows.size(); ++row) {
      squares_[row].resize(board.rows[row].size());
      for (size_t column = 0; column < board.rows[row].size(); ++column) {
        Json now = ToJson(board.rows[row][column]);
        if (now == squares_[row][column]) continue;
        // Column first: the square in row 2 and column 5 is at [5, 2].
        squares.push_back({{"at", {column, row}}});
        squares.back().update(now);
        squares_[row][column] = std::move(now);
      }
    }
    if (!squares.empty()) line["squares"] = std::move(squares);
    Json goals = Json::array();
    for (const auto& [id, count] : board.goals) goals.push_back({id, count});
    Follow("locks", board.locks, line);
    Follow("goals", std::move(goals), line);
    Follow("moves", board.moves, line);
  }

  /// Adds the value to the line if it differs from the last one written.
  void Follow(const std::string& key, Json value, Json& line) {
    Json& last = last_[key];
    // In a board's first frame the value is written even if it equals the last one of the board
    // before.
    if (had_board_ && value == last) return;
    line[key] = last = std::move(value);
  }

  std::ofstream out_;
  bool had_board_ = false;
  std::vector<std::vector<Json>> squares_;
  Json last_ = Json::object();
};

}  // namespace

void Trace(const CommandCall& call) {
  // Shared, since an ofstream cannot be copied and a copyable callback has to hold it. Once this
  // returns, the callback alone keeps the tracer alive.
  auto tracer = std::make_shared<Tracer>(call.arguments.Rest());
  call.game.watch_frame = [tracer] { tracer->WriteFrame(); };
}

void Untrace(const CommandCall& call) {
  if (!call.game.watch_frame) Fail("there is no trace to stop");
  // Dropping the callback destroys its tracer, which closes the file.
  call.game.watch_frame = nullptr;
}

void Sounds(const CommandCall& call) {
  // Set before the loop, so that silence is answered with an empty list.
  Json& sounds = call.answer["sounds"] = Json::array();
  for (const HeadlessAudio::Heard& heard : call.game.audio().heard.Take()) {
    sounds.push_back({{"clip", heard.clip}, {"music", heard.music}, {"frame", heard.frame}});
  }
}

void Phone(const CommandCall& call) {
  Json& calls = call.answer["calls"] = Json::array();
  for (const PhoneExchange& exchange : call.game.phone().Take()) {
    Json words = Json::array();
    for (const auto& word : exchange.words)
      std::visit([&](const auto& value) { words.push_back(value); }, word);
    // The kind of exchange is itself the key under which the name stands.
    calls.push_back({{exchange.what, exchange.name}, {"words", words}, {"frame", exchange.frame}});
  }
}

}  // namespace tilva::command
