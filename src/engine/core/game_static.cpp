#include "engine/core/game_static.h"

#include <deque>

namespace tilva {
namespace {

std::deque<std::function<void()>>& Resets() {
  static std::deque<std::function<void()>> resets;
  return resets;
}

}  // namespace

void OnGameReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetGameStatics() {
  // By index: a reset may be the first use of another static, which then joins the list.
  for (std::size_t index = 0; index < Resets().size(); ++index) Resets()[index]();
}

}  // namespace tilva
