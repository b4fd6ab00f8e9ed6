#pragma once

#include <string>

#include "engine/core/component.h"

namespace tilva {

class Label;
class Picture;
class Sprite;

/// The player's avatar, name and level, at the top of the settings page.
class UI_Player_IDCard final : public Component {
 public:
  static inline Ref<UI_Player_IDCard> self;

  /// Furnishes its object.
  UI_Player_IDCard();

  // These show what is stored.
  void UpdateName();
  void UpdateLevel();
  void UpdateImage();

  void SetName(const std::string& name);
  void SetLevel(int level);
  /// The name and the picture of the player's social account.
  void SetFbname(const std::string& name);
  void SetFbimage(const Picture& picture);
  /// Shows the player's team in their place; an empty id means none.
  void RecviveTeamID(const std::string& id);

  void ClickSetNameButton();
  void ClickIcon();

  Ref<Label> playerNameText;

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<Sprite> icon;
  Ref<Sprite> frame;
  Ref<Label> playerLevelText;
  Ref<Sprite> img;
  Ref<Label> fbname;
  Ref<Label> teamNaem;
};

}  // namespace tilva
