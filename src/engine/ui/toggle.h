#pragma once

#include "engine/ui/button.h"

namespace tilva {

/// A button that is on or off, and changes with each click.
class Toggle : public Button {
 public:
  explicit Toggle(bool on = false);

  bool IsOn() const { return on_; }
  /// Raises `on_changed` if that is a change.
  void SetOn(bool on);
  void SetOnSilently(bool on);

  /// The objects that are active only while it is on, and only while it is off. Either may be null.
  void SetMarks(Object* on_mark, Object* off_mark = nullptr);

  Signal<bool> on_changed;

 private:
  bool on_;
  Ref<Object> on_mark_;
  Ref<Object> off_mark_;
};

}  // namespace tilva
