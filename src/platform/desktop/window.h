#pragma once

#include <optional>
#include <utility>

#include "engine/services/device.h"
#include "platform/graphics/renderer.h"

namespace tilva {

/// The game's window, and the desktop behind it as the game's device.
class Window final : public Device {
 public:
  /// Without a size it is upright and fits the display. Throws when there is no display.
  explicit Window(std::optional<Vec2i> size);

  void SetIcon(const Bitmap& icon);
  Renderer& renderer() { return renderer_; }

  /// Hands the events that have come to the running game, and tells whether the player gave any input. While
  /// minimised it sleeps until there is an event.
  bool TakeEvents();
  bool IsMinimised() const { return minimised_; }
  bool IsClosing() const { return closing_; }
  /// Whether the window gained the keyboard's focus (true) or lost it (false) since the last asking.
  std::optional<bool> TakeFocusChange() { return std::exchange(focus_change_, std::nullopt); }

  std::string SystemLanguage() override;
  void OpenAddress(std::string_view address) override;
  /// A desktop has nobody to show them while the game is not running, so they are only logged.
  void ScheduleNotification(const Notification& notification) override;
  void CancelNotifications() override {}
  void SetTextEntry(bool on) override;
  void SetVerticalSync(bool on) override;
  void SetTargetFrameRate(int frames_per_second) override { target_frame_rate_ = frames_per_second; }
  int VerticalSyncCount() override { return vertical_sync_ ? 1 : 0; }
  /// 0 or less: no cap.
  int target_frame_rate() const { return target_frame_rate_; }
  void Quit() override { closing_ = true; }

 private:
  /// Whether it was the player's input.
  bool Take(const SDL_Event& event);
  void Take(const SDL_WindowEvent& event);

  SdlService video_;
  SdlPointer<SDL_Window> window_;
  Renderer renderer_;
  bool minimised_ = false;
  bool closing_ = false;
  std::optional<bool> focus_change_;
  bool vertical_sync_ = false;
  int target_frame_rate_ = 0;
};

}  // namespace tilva
