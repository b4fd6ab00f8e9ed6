#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace tilva {

/// A page beside the main one: a title block, and a body between that and the menu bar.
class SidePage : public Component {
 public:
  /// How far above the foot of the title block its title stands, on every screen.
  static constexpr float kTitleAboveFoot = 106;

  /// Furnishes its object.
  explicit SidePage(std::string_view title);

  /// Make room at the top of a tall screen, and take it back. Either acts only once in a row.
  void TopToDownButtonClick();
  void TopToUpButtonClick();
  /// Moves the foot of the title block, and the top of the body, up by `dis`.
  void UpdateTopPosition(float dis);

  Ref<Object> topBlock;
  Ref<Object> body;

 private:
  void FitBody();

  /// The room for a tall screen has been made.
  bool iSiPhoneX = false;
};

}  // namespace tilva
