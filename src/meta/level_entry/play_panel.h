#pragma once

#include <array>
#include <string>

#include "foundation/panels/panel.h"

namespace tilva {

class Label;
class PlayPropsItem;
class VictoryGift;

namespace kit {
class Box;
class Dialog;
}  // namespace kit

/// The panel before a level: it names the level, lets the player pick boosters, and enters for a life or a
/// video.
class PlayPanel : public MyUIBase {
 public:
  /// The panel while it is open; and the one that was shown last.
  static inline Ref<PlayPanel> instance;
  static inline Ref<PlayPanel> action;

  /// Offers the pass level.
  void Show(const PanelArgs& args) override;
  /// Makes the open panel offer a level that was picked on a map.
  void SetSelectLeve(int level);
  void ResetUI() override;
  void Close() override;
  void Back() override { ClickBack(); }

  /// The video has been watched: enters without spending a life.
  void AdEnterGame();

 protected:
  /// Builds all but the main button, the close button and the pictures `loseimg` and `starimg`.
  kit::Dialog BuildCommonView(std::string_view headline);
  void AddMainButton(const kit::Box& dialog, std::string_view name, std::string_view text,
                     Callback<> pressed);

  void ClickPlay();
  void CheckVictory();

  /// The window that holds the level's pictures, which give way to the crowns.
  Ref<Object> window_;
  Ref<Object> loseimg;
  Ref<Object> starimg;

 private:
  void BuildView() override;
  void BuildUnlockNote(const kit::Box& dialog);

  void OfferVideo(bool offered);
  void SelectPassLevel();
  void ShowLevel();
  void UnlockBoosters();
  void ShowBoosterHint();

  void ClickPlay_Ads();
  void ClickBack();
  void CloseMask();
  void EnterGame();
  /// Starts the change of scene, hands the picked boosters over and closes.
  void Depart();

  int selectLevel = 1;
  std::array<Ref<PlayPropsItem>, 3> playPropsItems;
  Ref<Label> levelText;
  Ref<Object> panelRect;
  /// The note about the free boosters, which a tap dismisses.
  Ref<Object> maskObj;
  Ref<Object> handGuide;
  Ref<Object> adBt;
  Ref<VictoryGift> VictoryGiftobj;
  Ref<Object> RemarkSelectSkill;
  /// Shown while no booster can be picked yet.
  Ref<Object> locked_hint_;
  /// Says, on a level with a tutorial, that the picks come when it is over.
  Ref<Object> lesson_hint_;
};

}  // namespace tilva
