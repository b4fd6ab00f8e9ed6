/*
 * Shows short messages as a stack of lines that climb, fade and remove themselves. Log writes a
 * message to the general log and, once an Editor_Logs exists, passes it to Add, which lifts the
 * older lines and puts a new one at the bottom. A line then runs by itself in OnUpdate.
 */
#include "tools/editor/editor_log.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/draw/label.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

/// By colour type.
constexpr std::array<Color, 6> kColours{Color::Hex(0x2e9e4f), Color::Hex(0xc9302c), Color::Hex(0x2f6fd0),
                                        Color::Hex(0xe38a1a), Color::Hex(0x8b4fc9), Color::Hex(0x1fa7b3)};
/// How far a line rises for each newer one, on a screen 1080 high.
constexpr float kLineRise = 60;
constexpr float kReferenceHeight = 1080;
constexpr float kSnapDistance = 0.01f;
constexpr float kRiseShare = 0.3f;
constexpr float kExitSeconds = 1;
constexpr Vec2 kLineSize{400, 44};

}  // namespace

Editor_Log::Editor_Log(Label& text, Sprite& back) : logText(&text), image(&back) {}

void Editor_Log::OnCreate() { target = object().LocalPosition(); }

void Editor_Log::SetText(std::string_view text, int colour_type) {
  logText->SetText(text);
  image->SetColor(kColours.at(colour_type));
}

void Editor_Log::ToUp() {
  toUp = true;
  // The rise is added to the target and not to the present place, so two messages in quick
  // succession lift a line by 120 on a screen 1080 high, even in mid-climb.
  target.y += ScreenSize().y / kReferenceHeight * kLineRise;
}

void Editor_Log::OnUpdate() {
  if (endTimer < kEndTime) {
    // Unscaled: the log reads the same while test play runs fast.
    endTimer += kFrameSeconds;
  } else if (!leaving_) {
    leaving_ = true;
    if (auto* animator = object().Get<Animator>()) animator->Play("Editor_Log_back");
    object().Destroy(kExitSeconds);
  }
  if (!toUp) return;
  const Vec2 at = object().LocalPosition();
  const float distance = glm::length(target - at);
  if (distance < kSnapDistance) {
    object().SetLocalPosition(target);
    toUp = false;
    return;
  }
  // A share of the remaining way is covered, so the line slows as it nears the target. The cap of
  // 1 keeps a long frame from overshooting.
  const Vec2 step = (target - at) * std::min(1.f, kRiseShare * kFrameSeconds * kMovementSpeed);
  object().SetLocalPosition(at + step);
}

void Editor_Logs::Log(std::string_view text, int colour_type) {
  LogInfo("editor: {}", text);
  if (editor_Logs) editor_Logs->Add(text, colour_type);
}

void Editor_Logs::Add(std::string_view text, int colour_type) {
  // SetText looks the colour up with at, which throws outside the table.
  if (colour_type < successful || colour_type > cyan) colour_type = blue;
  news_.emplace_back(text);
  // Lines that have destroyed themselves leave empty references, which must go before ToUp is
  // called on the rest.
  std::erase_if(logs, [](const Ref<Editor_Log>& line) { return !line; });
  for (const Ref<Editor_Log>& line : logs) line->ToUp();

  Object& line = object().parent()->AddChild("log line").SetLocalPosition(object().LocalPosition());
  Sprite& back = AddSprite(line, "back", "editor/log_back");
  back.object().SetSize(kLineSize);
  Label& text_label = AddLabel(line, "text", text, {.size = 22}, {kLineSize.x - 20, 0});
  line.Add<Animator>("editor/log");
  Editor_Log& entry = line.Add<Editor_Log>(text_label, back);
  entry.SetText(text, colour_type);
  logs.emplace_back(&entry);
}

}  // namespace tilva
