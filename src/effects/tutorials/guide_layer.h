#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class Label;
class Rig;
class Trail;

/// The text of a tutorial's step, by its key "level.step", in the player's language; the key itself when the
/// tables have none.
std::string GuideText(std::string_view key);

/// The tutorial's speech bubble.
class Guide_Text final : public Component {
 public:
  Guide_Text();

  /// The text of a level's step `number`; its key when the tables have none.
  void SetText(int level, int number);
  /// At the height `y` of the layer if that leaves the world's `board` in view; else above or below the
  /// board, where it fits between the top bar and the booster bar; else as near to `y` as it can be without
  /// hiding the rows of `subject`.
  void SetPosition(float y, const Rect& subject, const Rect& board);
  /// Lowers it, if need be, until it stands below the world's rectangle `above`, so that nothing that points
  /// at something over the bubble lies on its words.
  void KeepBelow(const Rect& above);

 private:
  Ref<Label> text;
};

/// An arrow that bobs up and down.
class TutorialArrow final : public Component {
 public:
  TutorialArrow();

  /// Bobs round a point of the world, pointing down, or up when it is `turned`.
  void Init(Vec2 position, bool turned);
  /// All that it covers of the world as it bobs.
  Rect Reach() const;

 private:
  void OnUpdate() override;

  float h = 0;
  Vec2 origin_{0, 0};
};

/// What tutorials show above the dimmed level. All of it is hidden until a step shows it, and while a panel
/// lies over the level; none takes touches.
class GuideUIInGame final : public Component {
 public:
  static inline Ref<GuideUIInGame> self;

  /// Its object is a canvas.
  GuideUIInGame();

  Ref<Guide_Text> guide_Text;
  Ref<TutorialArrow> guideArrow;
  Ref<Object> continueButton;
  Ref<Trail> tr;
  Ref<Rig> hand;

 private:
  void OnCreate() override { self = this; }
  void OnUpdate() override;
};

}  // namespace tilva
