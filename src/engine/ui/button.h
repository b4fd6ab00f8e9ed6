#pragma once

#include "engine/ui/pointer_target.h"

namespace tilva {

/// Runs its actions when a press on it is released over it. It is known by its object's name, and has no
/// look of its own: a subclass gives it one by overriding the pointer's events.
class Button : public PointerTarget {
 public:
  Button() = default;
  explicit Button(Callback<> action) { on_click.Connect(std::move(action)); }

  /// An inert button runs nothing, but still blocks what is under it.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  /// Runs its actions now, unless it is inert.
  void Click() {
    if (interactable_) on_click();
  }

  bool IsButton() const override { return true; }

  Signal<> on_click;

 private:
  void OnClick(const PointerEvent&) override { Click(); }

  bool interactable_ = true;
};

}  // namespace tilva
