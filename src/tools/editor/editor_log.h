#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class Label;
class Sprite;

/// One line of the editor's log: it shows for a second, then fades and goes.
class Editor_Log final : public Component {
 public:
  static constexpr float kEndTime = 1;
  static constexpr float kMovementSpeed = 20;

  Editor_Log(Label& text, Sprite& back);

  void SetText(std::string_view text, int colour_type);
  /// Rises by one line, to make room for a newer one.
  void ToUp();

  Ref<Label> logText;
  Ref<Sprite> image;
  float endTimer = 0;
  bool toUp = false;
  Vec2 target{};

 private:
  void OnCreate() override;
  void OnUpdate() override;

  bool leaving_ = false;
};

/// The editor's on-screen log, through which every editor operation reports.
class Editor_Logs final : public Component {
 public:
  enum colortype { successful, failure, blue, orange, purple, cyan };

  static inline Ref<Editor_Logs> editor_Logs;

  /// A new line at the console's place; the older ones rise. A colour type out of range shows blue.
  static void Log(std::string_view text, int colour_type);

  /// What has been logged since the last call, for tools that read the editor from outside.
  std::vector<std::string> TakeNews() { return std::exchange(news_, {}); }

  std::vector<Ref<Editor_Log>> logs;

 private:
  void OnCreate() override { editor_Logs = this; }
  void Add(std::string_view text, int colour_type);

  std::vector<std::string> news_;
};

}  // namespace tilva
