#include "legacy_board/screen/legacy_screen.h"

#include "effects/looks/views.h"
#include "effects/propellers/carrier.h"
#include "engine/draw/canvas.h"
#include "engine/draw/sprite.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/fx/fx_pool.h"
#include "legacy_board/objects/colour_collector.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/guide_ui.h"
#include "legacy_board/skills/skill_manager.h"
#include "meta/cat/cat_tasks.h"

namespace tilva::legacy {
namespace {

constexpr float kIconSide = 0.76f;

void FlightIcon(Object& copy) {
  copy.SetSorting(Layer::kFlight);
  AddSprite(copy, "Img", {}).object().SetScale(kIconSide);
}

void TokenWithBadge(Object& copy) {
  copy.SetSorting(Layer::kFlight);
  AddSprite(copy, "Img2", {}).object().SetScale(kIconSide);
  AddSprite(copy, "Img", {}).object().SetScale(kIconSide);
}

void Coin(Object& copy) {
  copy.SetSorting(Layer::kFlight);
  AddSprite(copy, "Img", "icons/coin").object().SetScale(kIconSide * 0.8f);
}

void WinSend(Object& copy) {
  copy.SetSorting(Layer::kFlight);
  AddSprite(copy, "Img", "effects/glow").object().SetScale(kIconSide * 1.2f);
  AddSprite(copy, "spark", "effects/spark").object().SetScale(kIconSide * 0.7f);
}

void Plane(Object& copy) {
  copy.SetSorting(Layer::kFlight);
  AddView(copy.AddChild("look").SetScale(kIconSide), "plane", "fly");
}

/// The carrier draws on a child at the older board's size: the flight scales the copy itself.
void Carrier(Object& copy) {
  copy.SetSorting(Layer::kFlight);
  copy.AddChild("look").SetScale(kIconSide).Add<Flyfeijiobj2obj>();
}

}  // namespace

void AddLegacyEffects(Object& board) {
  // Removal particles have a parent of their own, so that they do not hold the board busy.
  Object& particles = board.AddChild("particles").SetSorting(Layer::kEffect);
  particles.Add<fxpool>(particles, DefaultFxTemplates().fxobj1);
  Object& flights = board.AddChild("flights").SetSorting(Layer::kFlight);
  FlyGeneration& fly = board.Add<FlyGeneration>(flights);
  fly.flyPrefab = FlightIcon;
  fly.flyPrefab2 = TokenWithBadge;
  fly.flyPrefabGB = Coin;
  fly.flyWinPrefab = WinSend;
  fly.flyPrefabNMAOZI = FlightIcon;
  fly.flyPrefab3zz = FlightIcon;
  fly.flyfeijiPrefab = Plane;
  fly.flyfeiji2Prefab = Carrier;
  fly.collectorFlight = CollectorFlightOf;
  board.Add<SkillManager>();
  // The day's cat tasks count the specials fired and the boosters used here too.
  board.AddChild("CatTaskManager").Add<CatTaskManager>();
}

void AddLegacyScreen(Object& root) {
  Object& canvas = root.AddChild("screen").Add<Canvas>(Layer::kHud).object();
  GameUI& screen = canvas.AddChild("GameUI").Add<GameUI>();
  screen.GuideUIObj->Add<GuideUI>();
}

}  // namespace tilva::legacy
