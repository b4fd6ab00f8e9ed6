/*
 * Builds the tank, fills it from the stored list of fish and passes food and taps on to them.
 * Build() sets up the swimming area and the spawn points that CreateFish() draws from, so it has
 * to come before any fish. The stored list is the lasting record and fishList holds the live fish;
 * AddFish() extends both. Late in the frame the tank and its background catch up with the position
 * they follow.
 */
#include "home/tank/tank.h"

#include "engine/animation/rig.h"
#include "engine/core/object.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/input/hit_box.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/time/random.h"
#include "foundation/util/strings.h"
#include "home/tank/fish.h"
#include "home/tank/fish_kinds.h"

namespace tilva {
namespace {

constexpr char kFishKey[] = "tilvaSaveFish";

/// The water in which fish swim lies between the floor and the counters.
constexpr float kSideMargin = 50;
constexpr float kFloorHeight = 790;
constexpr float kTopMargin = 70;
constexpr Vec2 kFoodPosition{0, 100};
constexpr int kSpawnColumns = 6;
constexpr int kSpawnRows = 5;
constexpr Vec2 kSpawnSpacing{150, 180};
constexpr Vec2 kFirstSpawn{-375, -420};

}  // namespace

TilvaManager& TilvaManager::Build(Object& object, Object& background, Object& main_position) {
  auto& tank = object.Stretch().Add<TilvaManager>();
  tank.background = background;
  tank.mainPosition = main_position;

  // The stretch insets top and bottom by (790 + 70) / 2 = 430 each, and the next line lifts the
  // area by (790 - 70) / 2 = 360. That leaves 790 free below and 70 above.
  Object& area = object.AddChild("fishNode").Stretch({kSideMargin, (kFloorHeight + kTopMargin) / 2});
  tank.fishNode = area.At(0, (kFloorHeight - kTopMargin) / 2);
  for (int index = 0; index < kSpawnColumns * kSpawnRows; ++index) {
    // Fills the grid row by row from the lower left: index 8 is column 2, row 1, at (-75, -240).
    const Vec2 cell{index % kSpawnColumns, index / kSpawnColumns};
    tank.createPositions.push_back(
        area.AddChild("spawn").SetLocalPosition(kFirstSpawn + cell * kSpawnSpacing));
  }

  // The food is a child of the tank and not of the area, so the area's offset is added to put it
  // where the fish's food goals are.
  Object& food = object.AddChild("food").SetAnchoredPosition(area.AnchoredPosition() + kFoodPosition);
  tank.foodani = food.SetActive(false).Add<Rig>("home/food");
  return tank;
}

std::string TilvaManager::GetFish() { return services().store.GetString(kFishKey); }

void TilvaManager::OnStart() {
  const std::string stored = GetFish();
  if (stored.empty()) return;
  for (const std::string_view entry : Split(stored, ",")) {
    // An entry that is not a number counts as 0, the first kind.
    const int id = TryParseInt(entry).value_or(0);
    // An unknown kind stays in the stored list, since a later version of the game may know it.
    if (id >= 0 && id < std::ssize(kFishKinds)) CreateFish(id, false);
  }
}

UI_Fish& TilvaManager::CreateFish(int fishid, bool first) {
  Object& object = fishNode->AddChild("fish");
  // The position is set before Init(), which reads it to choose the first goal.
  auto& fish = object.SetLocalPosition(RulesRandom().Pick(createPositions)->LocalPosition()).Add<UI_Fish>();
  fish.Init(fishid, first);
  fishList.push_back(fish);
  return fish;
}

void TilvaManager::AddFish(int fishid) {
  CreateFish(fishid, true).NewFishAnimation();
  // Appends to the stored text and not to a list made from fishList, so entries that OnStart()
  // skipped survive: "3,99" and a new 5 give "3,99,5".
  const std::string stored = GetFish();
  services().store.SetString(kFishKey, (stored.empty() ? "" : stored + ",") + std::to_string(fishid));
}

void TilvaManager::clickfood() {
  // Just raises a flag. A fish that is pausing or making its entry keeps it and heads for the food
  // once it swims again.
  for (UI_Fish* fish : fishList) fish->foodstatestatic = true;
  foodani->object().SetActive(true);
  foodani->Set(0, "active", false);
}

void TilvaManager::OnUpdate() {
  if (!input().WentDown() || IsAppPaused()) return;
  // The mask limits the search to the fish's layer, so boxes on other layers do not take the tap.
  const HitBox* hit = HitBox::AtPoint(ScreenToWorld(input().pointer()), HitBox::MaskOf(UI_Fish::kLayer));
  if (UI_Fish* fish = hit ? hit->object().Get<UI_Fish>() : nullptr) fish->Feed();
}

// After the pager has moved, or a gap would open between the tank and the next page.
void TilvaManager::OnLateUpdate() {
  const Vec2 position = mainPosition->WorldPosition();
  if (position == object().WorldPosition()) return;
  object().SetWorldPosition(position);
  background->SetWorldPosition(position);
}

void startfishani::OnStart() {
  // The rig must already be on the object, as it is used unchecked. The clips run on separate
  // tracks, so they play together.
  Rig& rig = *object().Get<Rig>();
  rig.Queue(0, "tilvafishani5", false);
  rig.Queue(1, "tilvafishani6", true);
}

}  // namespace tilva
