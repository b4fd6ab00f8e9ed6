#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace tilva {

class Button;
class Label;

/// An offer of the shop where there is no store: a few items for a video, and then a cool-down.
class UI_ADItem final : public Component {
 public:
  static constexpr char kPlacement[] = "shopads";
  /// The offer whose video was asked for last, until it has been rewarded.
  static inline Ref<UI_ADItem> watching;

  struct Entry {
    /// 0 coins, 1 hammer, 2 arrow, 3 cannon, 4 shuffle, 5 propeller, 6 rocket, 7 bomb, 8 colour ball.
    int code;
    int count;
    /// Above 0 it is shown as endless.
    int time = 0;
  };

  /// `id` is part of its stored keys; `offsetTime` keeps offers from all refreshing in one frame.
  UI_ADItem(int id, std::vector<Entry> items, float offsetTime = 0);

  void UpdateState();
  /// Asks for the video.
  void Click();
  /// The video has been watched.
  void Reward();

 private:
  void OnStart() override { UpdateState(); }
  void OnUpdate() override;
  void BuildView();

  std::string FlagKey() const;
  std::string EndKey() const;
  bool IsCooling() const;
  void ShowReady(bool ready);

  int id;
  std::vector<Entry> items;
  float offsetTime;
  float timer = 0;
  Ref<Button> button;
  Ref<Label> timeText;
  Ref<Object> onAD;
  Ref<Object> offAD;
};

/// Adds the cards of the shop's video offers to `column`, whose layout places them.
std::vector<UI_ADItem*> BuildVideoOffers(Object& column);

}  // namespace tilva
