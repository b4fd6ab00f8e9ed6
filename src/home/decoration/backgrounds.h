#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "home/decoration/decoration_state.h"

namespace tilva {

class Particles;

/// One decoration background: a picture of 1535 by 2048 whose children named "01" to "15" are its items,
/// shown as they are bought.
class UI_Backgrounds final : public Component {
 public:
  static constexpr Vec2 originSize{1535, 2048};

  /// Fits the picture into `master`.
  void Refresh();
  /// Shows the items that are bought; the one numbered `particle` sparkles.
  void RefreshUnlock(int particle);
  void Init(Object& master_object) { master = master_object; }

  int id = -1;
  Ref<Object> master;
  /// The part that is scaled.
  Ref<Object> rect;
  float widthClippingLimit = .7f;
  std::array<std::vector<Ref<Object>>, decoration::kMostItems> items;

 private:
  void OnStart() override;
};

/// On an item of a background: its children's particles play when it is bought.
class UI_Background_Item final : public Component {
 public:
  void Play();

  std::vector<Ref<Particles>> playParticles;

 private:
  void OnCreate() override;
};

/// A plainer fitter, which nothing uses.
class UI_Back_AutoSize final : public Component {
 public:
  void Refresh();

  Ref<Object> master;
  Ref<Object> rect;
};

class UI_Background_ItemGroup final : public Component {};

/// Furnishes `object` as the picture of `area`'s background with all of its items.
void BuildBackgroundPicture(Object& object, int area);
/// The template of the background "UI_Background_" + (area + 1), or null for any other name.
const Template* FindBackground(std::string_view name);

/// The scale that fits the picture into a place of `size`, on a screen `ratio` (width to height) wide.
float BackgroundScale(Vec2 size, float ratio, float width_limit);

}  // namespace tilva
