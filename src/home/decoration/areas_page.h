#pragma once

#include <array>
#include <string>
#include <vector>

#include "home/buttons.h"
#include "home/decoration/decoration_state.h"
#include "home/pages/side_page.h"

namespace tilva {

class Label;
class ProgressBar;
class ScrollView;
class Sprite;
class Area_View_Button;

/// One card of the areas page: an area's picture, name and progress, and, once it is done, a way to view it.
class SceneCard final : public Component {
 public:
  void ProgressUpdate();
  /// Shows the area's picture in colour, or grey while it is out of reach.
  void ShowPicture(bool in_colour);

  Ref<Label> cardName;
  Ref<Sprite> scenePhoto;
  std::string sprite;
  Ref<Object> colorsBack;
  Ref<Object> lockImage;
  Ref<ProgressBar> progress;
  Ref<Object> completed;
  Ref<Area_View_Button> viweButton;
  /// The button that it acts for.
  Ref<Object> view;
  int count = 0;
  int targetUnlockCount = 0;
  int nowUnlockCount = 0;
};

/// Opens the viewer on an area's whole background.
class Area_View_Button final : public Buttons {
 public:
  void Click() override;

  int id = 0;
};

/// The slider home's page of the decoration areas, one card each.
class AreasPage final : public SidePage {
 public:
  static inline Ref<AreasPage> areasPage;
  static constexpr float kCardPitch = 1000;

  AreasPage();

  void GenerateCard();
  void UpdateScene();
  void UpdateProgress();
  void CompletedScene();

  std::vector<Ref<SceneCard>> cards;
  Ref<Object> cardParent;
  Ref<Object> content;
  Ref<ScrollView> scroll;
  float beforeHeight = 0;

 private:
  void OnCreate() override { areasPage = this; }
  void OnStart() override;
};

}  // namespace tilva
