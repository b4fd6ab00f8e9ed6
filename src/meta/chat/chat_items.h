#pragma once

#include <string>

#include "engine/core/component.h"

namespace tilva {

class Label;
class ProgressBar;

/// An item of a team chat, which reports its height so that the list can stack it.
class UI_BubbleBase : public Component {
 public:
  void SetHeight(std::string_view id, float height, std::string_view stoid);

  std::string id;
  std::string sendtouserid;
  float height = 0;
  Ref<Object> rect;
};

/// A message, which grows with its text.
class UI_Bubble final : public UI_BubbleBase {
 public:
  /// Furnishes `object` and adds the bubble.
  static UI_Bubble& Build(Object& object);

  /// Fills and sizes the bubble, and gives its height.
  float SetMessageText(std::string_view id, std::string_view name, std::string_view message,
                       std::string_view stoid);

  Ref<Label> playerNameText, messageText, timeText;
  /// One line, whose height is that of a line.
  Ref<Label> unitHeight;
};

/// A request for help, with a bar of the help received.
class UI_HelpLive final : public UI_BubbleBase {
 public:
  static UI_HelpLive& Build(Object& object);

  void Set(std::string_view id, std::string_view playerid, std::string_view playername, int max, int cur,
           std::string_view stoid);
  void Help() { AddRequest(); }
  void BeHelped() { AddRequest(); }
  void ClickHelp() {}

  std::string playerID;
  int need = 0;
  int cur = 0;
  Ref<ProgressBar> progress;
  Ref<Label> playerNameText;

 private:
  void AddRequest();
  /// `cur` ÷ `need` in whole numbers; 0 while nothing is needed.
  int Share() const { return need == 0 ? 0 : cur / need; }
};

}  // namespace tilva
