#include "home/counters/chest_buttons.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/user_data.h"
#include "foundation/text/text_table.h"
#include "home/hub/hub.h"
#include "home/pages/entry.h"

namespace tilva {
namespace {

/// The tab hub's chests take no taps while its reward flies into them.
bool HubIsBusy() { return LevelSceneUI::instance && LevelSceneUI::instance->isAnimIng; }

constexpr float kGlideRate = 2.5f;
constexpr float kCloseEnough = .01f;
/// Of a pill of 156: the words keep clear of its round ends, and shrink if they must.
constexpr float kLabelWidth = 116;
/// Keeps 7/10 of 10, which is just under 7 as a float, from reading 6.
constexpr float kRoundingSlack = 1e-4f;

ProgresssBox& AddChestEntry(Object& place, std::string_view name, Callback<> action) {
  Object& button = AddEntry(place, name, "home/" + std::string(name), "", std::move(action)).object();
  ProgresssBox& box = button.Spawn("progress", ProgresssBox::Build);
  box.object().At(0, kEntryCaptionY);
  box.DirectSetValue(0, true);
  return box;
}

}  // namespace

ProgresssBox& ProgresssBox::Build(Object& object) {
  auto& box = object.SetSize({156, 46}).Add<ProgresssBox>();
  const kit::Box parts(object);
  parts.Picture("ui/bar_back", object.Size());
  box.image = parts.Picture("ui/bar_green", object.Size() - Vec2(8, 8));
  box.text = parts.Label("", 30, kLabelWidth);
  return box;
}

void ProgresssBox::SetValue(float target) {
  value = std::clamp(target, 0.f, 1.f);
  SetEnabled(true);
}

void ProgresssBox::DirectSetValue(float target, bool countration) {
  value = std::clamp(target, 0.f, 1.f);
  BackWidth();
  UpdateText(countration);
}

void ProgresssBox::UpdateText(bool countration) {
  const int count = static_cast<int>(value * (countration ? max : 100) + kRoundingSlack);
  text->SetText(countration ? fmt::format("{}/{}", count, max) : fmt::format("{}%", count));
}

void ProgresssBox::BackWidth() {
  FillFromTheReadersSide();
  image->SetFill(value);
  SetEnabled(false);
}

// In a language read from the right, the fill grows from there, and so it lies under the words rather than
// under the count that follows them.
void ProgresssBox::FillFromTheReadersSide() {
  const bool from_right = WritesRightToLeft(DataMathLangauge::Instance().languageKey());
  image->SetFillFrom(from_right ? Sprite::FillFrom::kRight : Sprite::FillFrom::kLeft);
}

void ProgresssBox::OnUpdate() {
  FillFromTheReadersSide();
  const float left = value - image->fill();
  if (std::abs(left) <= kCloseEnough) return BackWidth();
  image->SetFill(image->fill() + speed * left * kGlideRate * DeltaTime());
}

StarProgressBox& StarProgressBox::Build(Object& place) {
  auto& chest = place.Add<StarProgressBox>();
  chest.progresssBox = AddChestEntry(place, "star_chest", {&chest, &StarProgressBox::Click});
  chest.progresssBox->max = UserData::kStarChestStars;
  return chest;
}

void StarProgressBox::ShowStarsOwned() {
  const int max = progresssBox->max;
  progresssBox->DirectSetValue(static_cast<float>(UserData::DB_NewStar.Get() % max) / max, true);
}

void StarProgressBox::Click() {
  Buttons::Click();
  if (!HubIsBusy()) MyUiManager::OpenUI(panel::kStarChest);
}

LevelProgressBox& LevelProgressBox::Build(Object& place) {
  auto& chest = place.Add<LevelProgressBox>();
  chest.progresssBox = AddChestEntry(place, "level_chest", {&chest, &LevelProgressBox::Click});
  return chest;
}

void LevelProgressBox::Click() {
  Buttons::Click();
  if (!HubIsBusy()) MyUiManager::OpenUI(panel::kLevelChest);
}

}  // namespace tilva
