#pragma once

#include <array>

#include "foundation/panels/panel.h"

// The ladder is an event of 300 levels, climbed apart from the player's own, that pays in cat food.

namespace tilva {

class Label;

/// Shows the ladder's page of ten that the player has reached, and starts its next level.
class huodong100Panel final : public MyUIBase {
 public:
  static constexpr int hdlevemax = 300;

  void Show(const PanelArgs& args) override;

 private:
  static constexpr int kPageSize = 10;

  struct Rung {
    Ref<Label> text;
    Ref<Object> Selectobj;
    Ref<Object> Selectobj2;
  };

  void BuildView() override;
  void initnumber();
  void clickPlay();

  std::array<Rung, kPageSize> rungs_;
  Ref<Label> Leveltexts;
};

/// A level of the ladder is won: pays for it and goes on to the next.
class huodong100winPanel final : public MyUIBase {
 public:
  void Show(const PanelArgs& args) override;
  void Back() override { clickContinue(); }

  /// The video for more cat food has been watched.
  void video2hd100();

 private:
  void BuildView() override;
  void clickContinue();
  void clickreard2();
  void Climb(int cat_food);

  Ref<Object> adsbtn;
};

/// A level of the ladder is lost: again, or back to the hub.
class huodong100losePanel final : public MyUIBase {
 public:
  void Back() override { clickcloseandexit(); }

 private:
  void BuildView() override;
  void clickreplay();
  void clickcloseandexit();
};

}  // namespace tilva
