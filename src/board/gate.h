#pragma once

#include <vector>

#include "engine/core/callback.h"

namespace tilva {

/// A question that tutorials and the booster bar may answer with no. Every keeper is asked, and the one added
/// last decides; with none, the answer is yes.
template <class... Args>
class Gate {
 public:
  using Keeper = Callback<bool(Args...)>;

  void Add(Keeper keeper) { keepers_.push_back(std::move(keeper)); }
  void Replace(Keeper keeper) { keepers_ = {std::move(keeper)}; }
  void Open() { keepers_.clear(); }

  bool operator()(Args... args) const {
    bool allowed = true;
    // A copy: a tutorial's keeper ends its step, and with it replaces the gate, when it is asked.
    for (const Keeper& keeper : std::vector(keepers_)) {
      if (keeper) allowed = keeper(args...);
    }
    return allowed;
  }

 private:
  std::vector<Keeper> keepers_;
};

}  // namespace tilva
