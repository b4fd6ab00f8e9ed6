/*
 * Spreads numbered jobs over forked processes and gathers their texts in the parent. The workers
 * draw numbers from a counter in shared memory and send results through one pipe, which the parent
 * reads until the last worker is gone. A failed job shows up as a missing number at the end.
 */
#include "devtools/levels/workers.h"

#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <thread>

#include "engine/core/errors.h"

namespace tilva {
namespace {

constexpr int kBarWidth = 40;

void ShowProgress(int done, int total) {
  if (!isatty(STDERR_FILENO)) return;
  // Whole division: 3 of 10 done gives 12 signs.
  const std::string bar(done * kBarWidth / total, '#');
  fmt::print(stderr, "\r[{:<{}}] {}/{}{}", bar, kBarWidth, done, total, done == total ? "\n" : "");
}

/// A result is its number, a blank, its text and a zero byte. Up to `PIPE_BUF` bytes are written in one
/// piece.
[[noreturn]] void Work(std::atomic<int>& next, int last, const std::function<std::string(int)>& job,
                       int pipe) {
  // The atomic step gives each number to one worker, and a slow job holds up nobody else.
  for (int number = next++; number <= last; number = next++) {
    try {
      const std::string result = fmt::format("{} {}", number, job(number));
      // The zero byte needs room too, hence `>=`. A longer write could be mixed with another
      // worker's.
      if (result.size() >= PIPE_BUF) Fail("the result is too long");
      if (write(pipe, result.c_str(), result.size() + 1) < 0) Fail("the result cannot be handed over");
    } catch (const std::exception& error) {
      // The worker goes on with the next number; the parent notices the gap.
      fmt::print(stderr, "number {}: {}\n", number, error.what());
    }
  }
  // Leaves without the exit handlers and unflushed buffers inherited from the parent.
  _exit(EXIT_SUCCESS);
}

/// The cores that this process may run on, which `taskset` can narrow, unlike `hardware_concurrency`.
int UsableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof(cores), &cores) != 0)
    return static_cast<int>(std::thread::hardware_concurrency());
  return CPU_COUNT(&cores);
}

}  // namespace

// Needs `last` to be no less than `first`, as the clamp below requires a total of at least 1.
std::map<int, std::string> RunOnEveryCore(int first, int last, const std::function<std::string(int)>& job) {
  const int total = last - first + 1;
  void* shared =
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  int ends[2];
  if (shared == MAP_FAILED || pipe(ends) != 0) Fail("cannot start the workers");
  std::atomic<int>& next = *new (shared) std::atomic<int>(first);
  for (int workers = std::clamp(UsableCores(), 1, total); workers > 0; --workers) {
    // Only the child gets 0, and it never returns from `Work`. A failed fork just leaves fewer
    // workers.
    if (fork() == 0) Work(next, last, job, ends[1]);
  }
  // While the parent held this end open, reading would never reach the end of the pipe.
  close(ends[1]);

  std::map<int, std::string> results;
  std::FILE* pipe = fdopen(ends[0], "r");
  std::string result;
  for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe)) {
    if (byte != 0) {
      result += static_cast<char>(byte);
      continue;
    }
    // "12 a b" becomes "a b" under 12, as only the first blank separates.
    results[std::stoi(result)] = result.substr(result.find(' ') + 1);
    result.clear();
    ShowProgress(static_cast<int>(results.size()), total);
  }
  std::fclose(pipe);
  while (wait(nullptr) > 0) continue;
  munmap(shared, sizeof(std::atomic<int>));

  for (int number = first; number <= last; ++number) {
    if (!results.contains(number)) Fail("the work on number {} failed", number);
  }
  return results;
}

}  // namespace tilva
