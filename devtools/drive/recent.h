#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace tilva {

/// A record that keeps only its latest entries, so that a long trial that never asks for it stays small.
template <class Entry>
class Recent {
 public:
  static constexpr std::size_t kMostEntries = 10'000;

  void Add(Entry entry) {
    if (entries_.size() == kMostEntries) entries_.pop_front();
    entries_.push_back(std::move(entry));
  }
  /// Gives the entries, oldest first, and forgets them.
  std::deque<Entry> Take() { return std::exchange(entries_, {}); }

 private:
  std::deque<Entry> entries_;
};

}  // namespace tilva
