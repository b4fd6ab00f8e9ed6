/*
 * Stands a star map's decorations in the tank and plays their arrival. Furnish makes one hidden
 * item for each index of the map, and show wakes it; the item's own clip then reports the landing,
 * which sets off a sound and two bursts. Anieven connects the larger unlocking clip to this: its
 * events show the item named by indexMapLevel, and at the end give back the input that was held
 * when the item was bought.
 */
#include "home/star_map/decorations.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "foundation/scenery/sway.h"
#include "foundation/sound/music_and_sounds.h"
#include "home/home_manager.h"
#include "home/pager/pages.h"
#include "home/star_map/star_maps.h"

namespace tilva {
namespace {

/// Where an item stands, from the middle of the screen's bottom edge, and the side of its picture.
struct Spot {
  Vec2 foot;
  float side;
};
// Read by the item's index in the map, so a map may have at most eight items.
constexpr Spot kSpots[] = {
    {{0, 790}, 660},   {{-370, 770}, 470}, {{372, 770}, 470}, {{-215, 610}, 330},
    {{225, 600}, 330}, {{-400, 480}, 310}, {{400, 475}, 310}, {{0, 500}, 240},
};
/// The point of a decoration's picture on which it stands.
constexpr Vec2 kFoot{.5f, 30.f / 320};

constexpr ParticleStyle kLandingBubbles{.picture = "ui/bubble",
                                        .burst = 26,
                                        .area = {260, 30},
                                        .life = {.8f, 1.8f},
                                        .size = {18, 56},
                                        .speed = {150, 520},
                                        .direction = {10, 170},
                                        .gravity = {0, 380},
                                        .drag = 2,
                                        .sway = 10};
constexpr ParticleStyle kLandingSparks{.picture = "ui/sparkle",
                                       .burst = 18,
                                       .area = {240, 120},
                                       .life = {.6f, 1.2f},
                                       .size = {40, 90},
                                       .growth = .2f,
                                       .speed = {250, 700},
                                       .direction = {30, 150},
                                       .drag = 2.5f,
                                       .spin = {-160, 160},
                                       .color = Color::Hex(0xfff2a0)};

void Land(Object& item, Material material) {
  Anieven::PlayMaterialSound(material);
  // The item's position is its spot, so both bursts, 26 bubbles and 18 sparks, start where the
  // decoration stands and not at the middle of its picture.
  for (const ParticleStyle* style : {&kLandingBubbles, &kLandingSparks})
    Burst(*style, item, item.WorldPosition());
}

}  // namespace

void TestUnlocks::Furnish(const StarMap& map) {
  object().DestroyChildren();
  // `items` follows the map's indices, which show relies on, so the old entries go together with
  // their objects.
  items.clear();
  for (int index = 0; index < map.size(); ++index) {
    const auto& [art, material, sways] = map.DecorationOf(index);
    Object& item = object().AddChild(art).SetActive(false);
    item.SetAnchor(anchor::kBottom).SetAnchoredPosition(kSpots[index].foot);
    Object& picture = AddSprite(item.AddChild("drop"), "picture", map.ItemPicture(index)).object();
    // The pivot lies 30/320 of the side above the picture's lower edge: of a picture with a side
    // of 660, about 62 units reach below the spot.
    picture.SetSize(Vec2(kSpots[index].side)).SetPivot(kFoot);
    // The lag grows by .2 with each index, so that neighbours do not sway in step; item 3 is .6
    // behind item 0.
    if (sways)
      picture.Add<Sway>(Sway::Motion{.period = 4.5f, .turn = 1.8f, .lag = index * .2f, .slow = true});
    // The material is copied into the callback, because the binding ends with this pass of the
    // loop and the landing comes later.
    item.Add<Animator>("home/decoration").OnEvent("landed", {&item, [&item, material = material] {
                                                               Land(item, material);
                                                             }});
    items.push_back(item);
  }
}

void TestUnlocks::show(int index) { items.at(index)->SetActive(true); }

void TestUnlocks::showAndNoPlayAni(int index) {
  // Switched off before the item wakes, so that the drop does not start and no landing is heard or
  // seen.
  items.at(index)->Get<Animator>()->SetEnabled(false);
  show(index);
}

void Anieven::OnCreate() {
  // The animator must already be on the object when this component is created.
  Animator& animator = *object().Get<Animator>();
  animator.OnEvent("mapopenover", {this, &Anieven::mapopenover});
  animator.OnEvent("ItemEnd", {this, &Anieven::ItemEnd});
  animator.OnEvent("Audio_Effect_UnlockItem", {this, &Anieven::Audio_Effect_UnlockItem});
}

void Anieven::mapopenover() {
  // This event is not tied to `active`; a second one only sets the same item active again.
  if (TestUnlocks::action) TestUnlocks::action->show(indexMapLevel);
}

void Anieven::ItemEnd() {
  // RemoveControl answers the one AddControl of MapStarObj::HookEnd. If both animators got past
  // this line, the input would be given back twice for one purchase.
  if (!active) return;
  MapManagerUI::action->PlayShow(1, 0);
  Pages::pages->RemoveControl();
}

void Anieven::Audio_Effect_UnlockItem() {
  if (active) AudioManage::Play3DME("area_particle3");
}

void Anieven::PlayMaterialSound(Material material) {
  using enum Material;
  const bool is_soft = material == kWood || material == kWater || material == kCloth;
  const bool rings = material == kGlass || material == kCrystal;
  // A material that none of the groups names gets the last sound.
  AudioManage::Play3DME(is_soft              ? "zzcrush2"
                        : rings              ? "coin_appear2"
                        : material == kStone ? "st3"
                                             : "fall_hit_1");
}

}  // namespace tilva
