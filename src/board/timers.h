#pragma once

#include "engine/core/component.h"

namespace tilva {

/// Counts down, calls its function once and removes itself. Made by `Developer::StartTimer`.
class Timers final : public Component {
 public:
  Timers(float seconds, Callback<> function) : time(seconds), timeFunction(std::move(function)) {}

 private:
  void OnUpdate() override;

  float time;
  Callback<> timeFunction;
};

}  // namespace tilva
