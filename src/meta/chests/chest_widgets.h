#pragma once

#include <optional>

#include "engine/core/component.h"

namespace tilva {

class ProgresssBox;
struct Chest;

/// Shows on a chest's button, its object, how far the chest has filled, and marks it when it is full.
class ChestWidget : public Component {
 public:
  /// From the stored count, or from the one given while a flight adds to it.
  virtual void Refresh(std::optional<int> count = {});
  /// Lifts it above a guide's mask, and puts it back.
  void SetLight();
  void CloseLight();

 protected:
  /// Without a `bar` it only marks. The bar shows "5/10", or that in the text of `label`, as "Lv *".
  ChestWidget(const Chest& chest, ProgresssBox* bar, std::string_view label = "");

  void OnStart() override { Refresh(); }

 private:
  const Chest& chest_;
  Ref<ProgresssBox> bar_;
  std::string_view label_;
  Ref<Object> openBt;
};

/// The widget of the key chest.
class KeyBox final : public ChestWidget {
 public:
  static inline Ref<KeyBox> instance;

  explicit KeyBox(ProgresssBox* bar);
};

/// The widget of the level chest. Nothing else counts the levels towards that chest.
class LevelBox final : public ChestWidget {
 public:
  static inline Ref<LevelBox> instance;

  explicit LevelBox(ProgresssBox* bar);

  void Refresh(std::optional<int> count = {}) override;

 private:
  void OnStart() override;
};

/// The widget of the star chest.
class StarBox final : public ChestWidget {
 public:
  static inline Ref<StarBox> instance;

  explicit StarBox(ProgresssBox* bar);
};

}  // namespace tilva
