#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/ui/text_input.h"

namespace tilva {

class Sprite;

// Test pieces of the game's early days. They work, and no scene holds them.

/// Steps through levels by number, and lasts across scene loads.
class ChangeScene final : public Component {
 public:
  /// The scene that `Goto` was written for, which no build has had.
  static constexpr char kNumberedScene[] = "Level 1";
  static inline Ref<ChangeScene> changeScene;

  explicit ChangeScene(TextInput& input) : levelCountText(input) {}

  /// The typed number; nothing for one that is not above 0, or that is `index` already.
  void Goto();
  void Last();
  void Next();

  int index = 1;
  Ref<TextInput> levelCountText;

 private:
  void OnCreate() override;
  void OnStart() override;

  void Show() { levelCountText->SetText(std::to_string(index)); }
};

/// Looks at the screen's size, and does nothing with it.
class GameCamera final : public Component {
 public:
  void ScreenScale();
};

/// A body that falls freely from where it was put.
class Study_Gravity final : public Component {
 public:
  /// Units a second squared, down.
  static constexpr float kGravity = -9.81f;

  Vec2 originPosition{};
  /// Seconds of its fall.
  float t = 0;
  Ref<Sprite> sr;

 private:
  void OnStart() override;
  void OnUpdate() override;
};

/// Lays falling bodies one above the other at each click, and stops time to compare their falls.
class Study_Test final : public Component {
 public:
  static constexpr float kSlowMotion = .1f;

  /// `body` furnishes a body, and gives it a `Study_Gravity`.
  explicit Study_Test(Template body) : g(std::move(body)) {}

  Template g;
  std::vector<Ref<Study_Gravity>> gs;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Study_Gravity& Clone(Vec2 position);
};

}  // namespace tilva
