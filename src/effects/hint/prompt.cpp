/*
 * Waits for an idle board, then searches it bit by bit and shows the best moves in turn.
 * `OnUpdate` is a ladder of stages: the wait, the search, then either a reshuffle or the display,
 * and a frame takes one step of it. A change on a square comes in through `CellEvent` and sends
 * the ladder back to the wait. A search exists only once the wait has run out, since `CellEvent2`
 * resets both together.
 */
#include "effects/hint/prompt.h"

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/basic_block.h"
#include "effects/hint/reshuffle.h"
#include "engine/draw/particles.h"
#include "engine/time/game_time.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"

namespace tilva {
namespace {

constexpr float kQuietTime = 1;
constexpr float kSecondsPerMove = 4;

/// By `PromptArray::ReportDirection`.
constexpr std::array kNudges{"Prompt_Up", "Prompt_Down", "Prompt_Left", "Prompt_Right"};

struct Delay {
  int up_to_level;
  float seconds;
};
// The first band that reaches the level counts, so the bands must ascend: level 10 takes the
// first, level 11 the second, and above 1000 the default of 5 seconds stays.
constexpr Delay kDelays[] = {{10, Configuration::promptTime10},
                             {100, Configuration::promptTime100},
                             {500, Configuration::promptTime500},
                             {1000, Configuration::promptTime1000}};

constexpr ParticleStyle kTwinkles{.picture = "effects/spark",
                                  .rate = 2,
                                  .area = {800, 800},
                                  .life = {.7f, 1.1f},
                                  .size = {16, 30},
                                  .spin = {-60, 60},
                                  .color = kWhite.WithAlpha(.7f),
                                  .fade_in = .5f,
                                  .fade_out = .5f,
                                  .additive = true};

}  // namespace

Prompt::Prompt() : lights(object().AddChild("lights").SetActive(false).SetSorting(Layer::kEffect)) {
  lights->Add<Particles>(kTwinkles).SetMasked(true);
}

void Prompt::OnStart() {
  const int level = UserData::DB_SelectLevel.Get();
  const auto* delay =
      std::ranges::find_if(kDelays, [&](const Delay& band) { return level <= band.up_to_level; });
  if (delay != std::end(kDelays)) setWaitingTiem = delay->seconds;
  WaitingTimer = setWaitingTiem;
}

void Prompt::Init(CellMatrix& grid) {
  cellMatrix = grid;
  for (Cell* square : grid.cells()) {
    // A second `Init` on the same squares would otherwise connect the hint twice.
    square->cellBlockChange.Disconnect(this);
    square->cellBlockChange.Connect(this, &Prompt::CellEvent);
  }
  CellEvent();
}

void Prompt::SetOn(bool value) {
  on = value;
  if (!on) CellEvent();
}

void Prompt::CellEvent() {
  SetQuiet(false);
  CellEvent2();
}

void Prompt::CellEvent2() {
  WaitingTimer = setWaitingTiem;
  // Without a search there are no moves, frames or lights to clear, so a change during the wait
  // just restarts the timer.
  if (!search_) return;
  search_.reset();
  cells_searched_ = 0;
  promptArrays.clear();
  promptIndex = 0;
  lights->SetActive(false);
  HidePrompt();
}

void Prompt::SetQuiet(bool value) {
  quiet = value;
  quietTimer = 0;
  // Raised last, so that listeners find `quiet` set already.
  if (quiet) radioQuiet();
}

bool Prompt::Shuffle() {
  if (!quiet || !cellMatrix || !Shuffle::CanHelp(*cellMatrix)) return false;
  // The bare name would mean this method here, so the class needs its namespace.
  object().Add<tilva::Shuffle>().init(*cellMatrix);
  return true;
}

void Prompt::OnUpdate() {
  if (tutorial && tutorial->IsEnabled()) return;
  CountQuietTime();
  if (WaitingTimer > 0) {
    WaitingTimer -= DeltaTime();
  } else if (!on || TheBoard().protect > 0) {
    // Drops a search that was under way and begins a new wait, for as long as the hint is off or
    // the board locked when a wait ends.
    CellEvent2();
  } else if (!cellMatrix) {
    on = false;
  } else if (cells_searched_ < cellMatrix->cells().size()) {
    SearchNextCell();
  } else if (promptArrays.empty()) {
    // While it is refused, say because the board is not quiet yet, it is tried again in each
    // frame.
    Shuffle();
  } else if (promptTimer > 0) {
    promptTimer -= DeltaTime();
  } else {
    ShowNextMove();
  }
}

void Prompt::CountQuietTime() {
  if (quiet) return;
  quietTimer += DeltaTime();
  if (HasCome(kQuietTime, quietTimer)) SetQuiet(true);
}

void Prompt::SearchNextCell() {
  if (!search_) {
    search_.emplace(*cellMatrix);
    lights->SetActive(true);
  }
  for (PromptArray& move : search_->Detection(cellMatrix->cells()[cells_searched_++]->coordinate)) {
    // One grade is kept at a time: after two moves of a low grade, a third of a higher one clears
    // both and stands alone.
    if (!promptArrays.empty() && move.leve > promptArrays.front().leve) promptArrays.clear();
    if (promptArrays.empty() || move.leve == promptArrays.front().leve)
      promptArrays.push_back(std::move(move));
  }
}

void Prompt::ShowNextMove() {
  promptTimer = kSecondsPerMove;
  HidePrompt();
  const PromptArray& move = promptArrays[promptIndex];
  // Steps on and wraps, so three moves are shown as 0, 1, 2, 0.
  promptIndex = (promptIndex + 1) % promptArrays.size();
  for (const Vec2i& at : move.cells) framed_.emplace_back(cellMatrix->At(at))->ShowPrompt(move.cells);
  // Null if the square holds no such piece; the squares are then framed without a nudge.
  nudged_ = dynamic_cast<BasicBlock*>(cellMatrix->At(move.center).block.get());
  if (nudged_) nudged_->PlayPrompt(kNudges[static_cast<int>(move.direction)]);
}

void Prompt::HidePrompt() {
  // The list is emptied as it is read, so a second call finds nothing to hide.
  for (Cell* square : std::exchange(framed_, {})) {
    if (square != nullptr) square->HidePrompt();
  }
  if (BasicBlock* piece = std::exchange(nudged_, nullptr)) piece->StopPrompt();
}

}  // namespace tilva
