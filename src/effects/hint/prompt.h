#pragma once

#include <optional>
#include <vector>

#include "board/seams.h"
#include "effects/hint/move_search.h"
#include "engine/core/signal.h"

namespace tilva {

class BasicBlock;

/// The idle hint. It tells when the board is quiet; left alone for a while, it searches one square a frame
/// and then shows the best moves in turn, or asks for a reshuffle when there are none.
class Prompt final : public BoardHint {
 public:
  static inline Ref<Prompt> prompt;

  Prompt();

  void Init(CellMatrix& grid) override;
  void SetOn(bool value) override;
  void CellEvent() override;
  /// Starts the hint afresh, but leaves the board as quiet as it was.
  void CellEvent2();
  void SetQuiet(bool value);
  bool IsQuiet() const override { return quiet; }
  /// Starts a reshuffle, unless the board is not quiet, has a free special piece or too few colours.
  bool Shuffle() override;

  /// It may search and show.
  bool on = false;
  /// Raised as the board becomes quiet.
  Signal<> radioQuiet;
  /// A tutorial's step runner. While that is enabled the hint stands still, and the board never becomes
  /// quiet.
  Ref<Component> tutorial;

 private:
  void OnCreate() override { prompt = this; }
  void OnStart() override;
  void OnUpdate() override;

  void CountQuietTime();
  void SearchNextCell();
  void ShowNextMove();
  void HidePrompt();

  Ref<CellMatrix> cellMatrix;
  /// Seen from the start of a search until the next change.
  Ref<Object> lights;
  bool quiet = false;
  float quietTimer = 0;
  /// Seconds from a change to the search, and those left.
  float setWaitingTiem = 5;
  float WaitingTimer = 0;

  /// There from the start of a search until the next change.
  std::optional<MoveSearch> search_;
  std::size_t cells_searched_ = 0;
  /// The moves of the best grade found so far, in the order found.
  std::vector<PromptArray> promptArrays;
  std::size_t promptIndex = 0;
  /// Seconds until the next move is shown. A change on the board does not reset it.
  float promptTimer = 0;

  std::vector<Ref<Cell>> framed_;
  /// Remembered because a swap takes it out of its square before the hint hears of that.
  Ref<BasicBlock> nudged_;
};

}  // namespace tilva
