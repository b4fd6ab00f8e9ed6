#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/ref.h"

namespace tilva {

class Component;
class RunningSequence;

/// A timed sequence: a coroutine that reads top to bottom, begun with `Component::StartSequence`.
///
///     Sequence Door::Open(float delay) {
///       co_await Seconds(delay);
///       co_await Swing();  // another sequence of the same component
///     }
///
/// Write it as a member function with arguments by value, never as a lambda that captures. Across a wait,
/// hold other objects by `Ref`.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle ended) noexcept { return ended.promise().caller; }
  };

  struct promise_type {
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RunningSequence* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Sequence();

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class RunningSequence;

  explicit Sequence(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// What a sequence can `co_await`.
struct [[nodiscard]] Wait {
  enum class Kind { kGameTime, kUnscaledTime, kEndOfFrame };

  Kind kind;
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(Sequence::Handle waiting) const;
  void await_resume() const {}
};

/// At least one frame, however short.
inline Wait Seconds(float seconds) { return {Wait::Kind::kGameTime, seconds}; }
inline Wait UnscaledSeconds(float seconds) { return {Wait::Kind::kUnscaledTime, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
/// After this frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::kEndOfFrame}; }

/// A sequence under way. Its `Ref` reads as absent once it has ended or been stopped.
class RunningSequence final : public Entity {
 public:
  /// A sequence that stops itself goes on to its next wait.
  void Stop() { Expire(); }

  // The engine's steps.
  static void ResumeDue();
  static void ResumeAtEndOfFrame();
  static void FreeEnded();

 private:
  friend class Component;
  friend struct Wait;

  RunningSequence(Component& owner, Sequence sequence);

  static Ref<RunningSequence> Start(Component& owner, Sequence sequence);
  /// Stops it if its owner has gone or has ended its sequences.
  bool GoesOn();
  void Resume();

  Ref<Component> owner_;
  std::uint32_t epoch_;
  Sequence sequence_;
  std::coroutine_handle<> innermost_;
  Wait::Kind waits_for_ = Wait::Kind::kGameTime;
  double due_ = 0;
  std::int64_t waiting_since_frame_ = 0;
};

}  // namespace tilva
