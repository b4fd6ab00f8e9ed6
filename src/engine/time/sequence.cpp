/*
 * Runs coroutines across frames. A sequence joins a shared list and runs at once up to its first
 * wait, which notes in its `RunningSequence` what to resume, on which clock and when. The two
 * resuming steps go on with those whose wait is over. Ended ones stay in the list until
 * `FreeEnded`, so the loops can hold references while sequences run.
 */
#include "engine/time/sequence.h"

#include <memory>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/game_static.h"
#include "engine/core/object.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

auto& sequences = GameStatic<std::vector<std::unique_ptr<RunningSequence>>>();

double Now(Wait::Kind clock) { return clock == Wait::Kind::kUnscaledTime ? UnscaledTime() : GameTime(); }

}  // namespace

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

Sequence::Handle Sequence::await_suspend(Handle caller) {
  // The awaited sequence shares the caller's `RunningSequence`, so a wait at any depth is recorded
  // in the same place. Returning its handle starts it at once.
  handle_.promise().running = caller.promise().running;
  handle_.promise().caller = caller;
  return handle_;
}

void Sequence::await_resume() const {
  // Passes an error on to the awaiting sequence, as an ordinary call would.
  if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void Wait::await_suspend(Sequence::Handle waiting) const {
  RunningSequence& running = *waiting.promise().running;
  // Resuming goes straight to the coroutine that waits, not to the outermost one. When it ends,
  // control returns to its caller, whose next wait records itself here.
  running.innermost_ = waiting;
  running.waits_for_ = kind;
  running.due_ = Now(kind) + seconds;
  running.waiting_since_frame_ = FrameNumber();
}

RunningSequence::RunningSequence(Component& owner, Sequence sequence)
    : owner_(owner),
      epoch_(owner.sequence_epoch_),
      sequence_(std::move(sequence)),
      innermost_(sequence_.handle_) {
  sequence_.handle_.promise().running = this;
}

Ref<RunningSequence> RunningSequence::Start(Component& owner, Sequence sequence) {
  RunningSequence& running = *sequences.emplace_back(new RunningSequence(owner, std::move(sequence)));
  running.Resume();
  return running;
}

bool RunningSequence::GoesOn() {
  if (!owner_ || owner_->sequence_epoch_ != epoch_) Stop();
  return !IsGone();
}

void RunningSequence::Resume() {
  // The sequence may destroy its owner, whose memory lasts the frame.
  const Object& object = owner_->object();
  // Comes back when the sequence reaches a wait or its outermost coroutine has ended.
  innermost_.resume();
  if (!sequence_.handle_.done()) return;
  Stop();
  if (sequence_.handle_.promise().error) {
    Guarded("a sequence of " + object.Path(), [this] { sequence_.await_resume(); });
  }
}

void RunningSequence::ResumeDue() {
  const std::int64_t frame = FrameNumber();
  // By index, here and below: a sequence may start others.
  for (std::size_t index = 0, count = sequences.size(); index < count; ++index) {
    RunningSequence& running = *sequences[index];
    // A wait begun in this frame is passed over, which is what makes a wait of 0 seconds last
    // until the next frame.
    if (running.waits_for_ == Wait::Kind::kEndOfFrame || running.waiting_since_frame_ == frame) continue;
    if (HasCome(running.due_, Now(running.waits_for_)) && running.GoesOn()) running.Resume();
  }
}

void RunningSequence::ResumeAtEndOfFrame() {
  // Each entry is visited once, so a sequence that waits for the end of the frame again is held
  // until the next one.
  for (std::size_t index = 0, count = sequences.size(); index < count; ++index) {
    RunningSequence& running = *sequences[index];
    if (running.waits_for_ == Wait::Kind::kEndOfFrame && running.GoesOn()) running.Resume();
  }
}

void RunningSequence::FreeEnded() {
  // Asking `GoesOn` also clears out sequences whose owner has gone while they were still waiting.
  std::erase_if(sequences, [](const auto& running) { return !running->GoesOn(); });
}

}  // namespace tilva
