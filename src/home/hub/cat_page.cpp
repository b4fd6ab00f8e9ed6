/*
 * Lays out the cat's page and connects its pictures to the hub's click methods. BuildCatPage
 * places the cat, the octopus and the grid, then calls AddSkin for each entry of `kSkins`, so the
 * table alone decides how many skins appear. The first state of a lock comes from the level stored
 * when the page is built.
 */
#include "home/hub/cat_page.h"

#include "engine/animation/rig.h"
#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/kit/kit.h"
#include "foundation/player/user_data.h"
#include "foundation/text/text.h"
#include "home/hub/hub.h"
#include "home/hub/hub_units.h"
#include "home/widgets/rig_items.h"

namespace tilva {
namespace {

struct Skin {
  int level;
  Color tint;
};
constexpr Skin kSkins[] = {{21, Color::Hex(0xffffff)},  {40, Color::Hex(0xc8e6ff)},
                           {60, Color::Hex(0xd8ffc8)},  {90, Color::Hex(0xffd6f0)},
                           {130, Color::Hex(0xe6d6ff)}, {180, Color::Hex(0xfff0a8)}};
constexpr float kSkinPitch = 200;

void AddSkin(const kit::Box& row, int index) {
  const Skin& skin = kSkins[index];
  Object& place = row.Group("skin", {150, 190})
                      .At(kit::Spread(index % 3, 3, 300), index < 3 ? kSkinPitch / 2 : -kSkinPitch / 2)
                      .object();
  auto& item = place.Add<SkinItem>();
  const auto button =
      kit::Box(place).PictureButton("skin", "ui/round_blue", {&item, &SkinItem::ClickSkin}, {150, 150});
  button.Icon("home/cat_face", 120)->SetColor(skin.tint);
  // A skin opens exactly at its level: with 20 stored the first one is locked, with 21 it is not.
  const bool locked = UserData::DB_PassLevel.Get() < skin.level;
  const auto lock = kit::Box(place).Group("lock", {150, 150});
  lock.Icon("ui/lock", 80).At(40, -40);
  lock.Heading(Text("Level *", skin.level), 32, 170).At(0, -100);
  item.lockObj = lock.object().SetActive(locked);
}

}  // namespace

Rig& BuildCatPage(Object& page, LevelSceneUI& hub) {
  const kit::Box pixels = page.AddChild("pixels").SetScale(kPixel).SetSize(page.Size() * kDesignScale);
  pixels.Picture("home/title_bar", {1080, 160}).At(anchor::kTop, 0, -345).Label(Text("Cat"), 72, 800);

  const auto cat = pixels.PictureButton("cat", {}, {&hub, &LevelSceneUI::ClickCat}, {420, 460}).At(-90, 300);
  Rig& rig = cat.Group("rig").At(0, -150)->Add<Rig>("home/cat");
  rig.Set(0, "idle", true);
  // A tap does two things: it calls ClickCat, which the button was given above, and plays this
  // animation.
  cat->on_click.Connect(&rig, [&rig] { rig.Set(1, "play", false); });

  pixels.PictureButton("octopus", "home/octopus", {&hub, &LevelSceneUI::clickzhangyu}, {230, 230})
      .At(300, 200);

  const auto skins = pixels.Well({960, 500}).At(0, -290);
  skins.Heading(Text("Skins"), 48, 600).At(0, 212);
  const auto row = skins.Group("skins", {900, 400}).At(0, -30);
  for (int index = 0; index < std::ssize(kSkins); ++index) AddSkin(row, index);
  return rig;
}

}  // namespace tilva
