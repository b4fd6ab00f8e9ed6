/*
 * Keeps times as signed sums: opening a span subtracts a clock reading and closing it adds one, so
 * a field is a duration only once its spans are closed. Finished frames pile up until a report
 * averages them, prints them and clears the list.
 */
#include "bench/window/frame_meter.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>

namespace tilva {
namespace {

double Read(clockid_t clock) {
  timespec time;
  clock_gettime(clock, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double PeakMegabytes() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives the peak in kilobytes, for the whole process so far, so a later report never shows
  // less.
  return usage.ru_maxrss / 1024.;
}

}  // namespace

void FrameMeter::BeginFrame() {
  // The fields not named here, `rendering` and `screens`, go back to 0.
  frame_ = {-Read(CLOCK_MONOTONIC), -Read(CLOCK_PROCESS_CPUTIME_ID), -Read(CLOCK_THREAD_CPUTIME_ID)};
}

void FrameMeter::BeginRendering() { frame_.rendering -= Read(CLOCK_THREAD_CPUTIME_ID); }

void FrameMeter::EndRendering() { frame_.rendering += Read(CLOCK_THREAD_CPUTIME_ID); }

// Cuts presenting out of `own`: a frame from 10 to 21 that presents from 14 to 20 gives -10 + 14 -
// 20 + 21 = 5.
void FrameMeter::BeginPresenting() { frame_.own += Read(CLOCK_THREAD_CPUTIME_ID); }

void FrameMeter::EndPresenting() { frame_.own -= Read(CLOCK_THREAD_CPUTIME_ID); }

void FrameMeter::NoteShown() {
  // 0 stands for nothing shown yet; later calls change nothing.
  if (first_presented_at_ == 0) first_presented_at_ = Read(CLOCK_MONOTONIC);
}

void FrameMeter::EndFrame(double screens) {
  frames_.push_back({frame_.elapsed + Read(CLOCK_MONOTONIC),
                     frame_.processor + Read(CLOCK_PROCESS_CPUTIME_ID),
                     frame_.own + Read(CLOCK_THREAD_CPUTIME_ID), frame_.rendering, screens});
}

void FrameMeter::Report(std::string_view name) {
  Frame mean;
  double worst_own = 0;
  for (const Frame& frame : frames_) {
    // With no frames the loop is skipped, so nothing is divided by 0.
    mean.elapsed += frame.elapsed / frames_.size();
    mean.processor += frame.processor / frames_.size();
    mean.own += frame.own / frames_.size();
    mean.rendering += frame.rendering / frames_.size();
    mean.screens += frame.screens / frames_.size();
    worst_own = std::max(worst_own, frame.own);
  }
  fmt::print(R"({{"name": "{}", "frames": {}, "elapsed": {:.3f}, "processor": {:.3f}, "own": {:.3f}, )"
             R"("rendering": {:.3f}, "worst_own": {:.3f}, "screens": {:.2f}, "megabytes": {:.1f}, )"
             R"("first_presented_at": {:.1f}}})"
             "\n",
             name, frames_.size(), mean.elapsed, mean.processor, mean.own, mean.rendering, worst_own,
             mean.screens, PeakMegabytes(), first_presented_at_);
  Forget();
}

}  // namespace tilva
