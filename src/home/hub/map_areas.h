#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace tilva {

class Rig;
class Sprite;

/// The hub's stored map keys. Nothing writes them, so they read 0.
namespace hub_map {
inline constexpr char kAreaKey[] = "tilvaNewMapID";
inline constexpr char kStagesKey[] = "tilvaNowMapLevel";
inline constexpr char kIconLevelKey[] = "tilvaunmapiconlevel2";
inline constexpr char kSelectedMapKey[] = "tilvaiselectmapid";
inline constexpr int kAreas = 3;
inline constexpr int kStages = 5;
int Area();
int Stages();
}  // namespace hub_map

/// The pictures of the map areas, for the main page's map and the maps page's buttons.
inline constexpr const char* kMapCards[hub_map::kAreas] = {"home/backdrops/coral_garden_card",
                                                           "home/backdrops/kelp_village_card",
                                                           "home/backdrops/pirate_cove_card"};

/// One map area of the hub, built up in five stages, each a rig.
class newmapobj final : public Component {
 public:
  explicit newmapobj(int area) : area_(area) {}

  /// Unveils the last stage that was built. With none built there is nothing to unveil.
  void Unmap();
  void HandleAnimationStateEvent(std::string_view event);

  std::array<Ref<Rig>, hub_map::kStages> mapani;
  /// Shown while no stage is built.
  Ref<Object> base;

 private:
  void OnStart() override;

  int area_;
};

/// Whether the next-stage hint shows, for area `area` with `stages` built and `stars` fish stars.
bool ShowsTaskTip(int area, int stages, int stars);
/// The scale of the map areas on a screen `ratio` (width to height) wide.
float MapAreaScale(float ratio);

class MapOpenBtn;

/// The hub's list of three maps, open or locked.
class MapOpenPanel final : public Component {
 public:
  static inline Ref<MapOpenPanel> action;

  void createMapBtn();
  void setIndex();

  /// The hidden template of an icon, and its builder, which makes a copy under the template's parent.
  Ref<Object> MapOpenBtnObj;
  MapOpenBtn& (*build_icon)(Object& parent) = nullptr;
  Ref<Object> Content;
  bool create = true;
  std::vector<Ref<MapOpenBtn>> btnlist;

 private:
  void OnStart() override;
};

/// One map of the list.
class MapOpenBtn final : public Component {
 public:
  void initmapbtn(int index);
  void resBtn();
  void clickMapbtn();

  Ref<Sprite> MapIcon;
  std::vector<std::string_view> MapIconList;
  std::vector<std::string_view> MapNOList;
  Ref<Object> suoObj;
  int index = 0;
};

}  // namespace tilva
