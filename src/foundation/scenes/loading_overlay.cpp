/*
 * Builds the loading screen and animates its picture, bar and percentage. It starts fully
 * transparent: `Init` resets the contents, `ShowHide` fades the whole, and `FillAnim` moves bar
 * and number together.
 */
#include "foundation/scenes/loading_overlay.h"

#include <fmt/format.h>

#include "engine/draw/canvas.h"
#include "foundation/kit/kit.h"

namespace tilva {
namespace {

constexpr int kPictureCount = 12;

}  // namespace

LoadingObj& LoadingObj::Build(Object& root) {
  root.Add<Canvas>(Layer::kLoading);
  root.SetAlpha(0);
  LoadingObj& overlay = root.Add<LoadingObj>();
  const kit::Box screen(root);
  screen.Blocker();
  overlay.image = screen.Picture({}, {1080, 2400});
  screen.Picture("loading/logo", {700, 320}).At(0, 620);
  const auto bar = screen.Picture("ui/bar_back", {760, 72}).At(0, -820);
  overlay.fillImg = bar.Picture("ui/bar_green", {748, 60});
  overlay.fillText = bar.Label("", 46);
  return overlay;
}

void LoadingObj::Init() {
  instance = this;
  image->SetPicture(fmt::format("loading/picture_{}", indeximg));
  // The index outlives the overlay, so the next one shows the next picture; after 11 it returns to
  // 0.
  indeximg = (indeximg + 1) % kPictureCount;
  fillText->SetText("0%");
  fillImg->SetFill(0);
}

void LoadingObj::FillAnim(float fill, float duration) {
  tween::Fill(*fillImg, fill, duration);
  // Each step stores the number shown, so a second call carries on from there, such as from 50 to
  // 100.
  tween::Number(*this, currentValue, fill * 100, duration, [this](float percent) {
    currentValue = static_cast<int>(percent);
    fillText->SetText(fmt::format("{}%", currentValue));
  });
}

void LoadingObj::ShowHide(float alpha) { tween::Fade(object(), alpha, kFadeTime); }

}  // namespace tilva
