/*
 * Shows one area's background over the whole screen, to be dragged with a finger and zoomed with a
 * double tap. Display builds a picture the first time its area is asked for, keeps it in `images`
 * for later, and starts a sequence that shows its parts bit by bit. OnUpdate either runs a zoom or
 * follows the finger, never both in a frame: `over` is false while a zoom runs. Display and Close
 * must pair up, as one calls AddcontrolOnly and the other RemovecontrolOnly.
 */
#include "home/decoration/background_viewer.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/time/game_time.h"
#include "foundation/kit/kit.h"
#include "foundation/sound/music_and_sounds.h"
#include "home/decoration/backgrounds.h"
#include "home/pager/pages.h"

namespace tilva {
namespace {

constexpr float kCloseEnough = .005f;
constexpr float kZoomRate = 10;

}  // namespace

UI_Display_Background& UI_Display_Background::Build(Object& object) {
  const kit::Box box(object);
  box.Blocker();
  box.Group("dim")->Add<Sprite>(Color::Hex(0x04163a, .92f));
  auto& viewer = object.Add<UI_Display_Background>();
  viewer.stage = box.Group("stage").object();
  box.Button("viewer_close", "", {&viewer, &UI_Display_Background::Close}, kit::Tone::kRed, {130, 130})
      .At(anchor::kTopRight, -100, -130)
      .Icon("ui/close", 90);
  // Hidden, it is never created: it is known from here.
  UI_Display_Background::viewer = viewer;
  viewer.Init();
  object.SetActive(false);
  return viewer;
}

void UI_Display_Background::Init() { images.fill(nullptr); }

void UI_Display_Background::Display(int id) {
  if (id < 0 || id >= decoration::kAreas) return;
  object().SetActive(true);
  if (!images[id]) {
    Object& picture = stage->AddChild("Background_" + std::to_string(id + 1));
    BuildBackgroundPicture(picture, id);
    const Vec2 screen = ScreenSize();
    // The smaller ratio wins, so the whole background fits: with ratios of .9 and 1.2 it is scaled
    // by .9.
    picture.SetScale(
        std::min(screen.x / UI_Backgrounds::originSize.x, screen.y / UI_Backgrounds::originSize.y));
    images[id] = picture;
  }
  for (const Ref<Object>& picture : images) {
    if (picture) picture->SetActive(false);
  }
  image = images[id];
  image->SetLocalPosition({0, 0});
  // Undoes the zoom and the drag of the last viewing, which were made on the stage that all
  // pictures share.
  stage->SetScale(1).SetLocalPosition({0, 0});
  target = 1;
  big = false;
  over = true;
  image->SetActive(true);
  if (Pages::pages) Pages::pages->AddcontrolOnly();
  if (!revealed_[id]) StartSequence(RevealInTurn(image, id));
}

// A background's pictures load as they first show: one a frame keeps each frame short.
Sequence UI_Display_Background::RevealInTurn(Ref<Object> picture, int id) {
  // Marked at the start, so showing the same area again doesn't start a second sequence that would
  // hide the parts anew.
  revealed_[id] = true;
  const std::vector<Object*> parts = picture->children();
  for (Object* part : parts) part->SetActive(false);
  // Decoding the backdrop takes longer than a frame: it is decoded aside, and nothing shows until it is done.
  const Sprite* sprite = parts.empty() ? nullptr : parts.front()->Get<Sprite>();
  const Picture backdrop = sprite != nullptr ? sprite->picture() : Picture();
  backdrop.Prepare();
  // The sequence goes on over many frames, in which a part may be destroyed. It therefore holds
  // references, which are tested before use, instead of the plain pointers.
  for (const Ref<Object> part : std::vector<Ref<Object>>(parts.begin(), parts.end())) {
    co_await NextFrame();
    while (!backdrop.IsPrepared()) co_await NextFrame();
    if (part) part->SetActive(true);
  }
}

void UI_Display_Background::Close() {
  AudioManage::Bt();
  if (Pages::pages) Pages::pages->RemovecontrolOnly();
  object().SetActive(false);
}

Vec2 UI_Display_Background::Finger() const { return ScreenToWorld(input().pointer()); }

// The stage is what zooms and moves; the picture keeps its fit.
void UI_Display_Background::OnUpdate() {
  Object& picture = *stage;
  if (!over) {
    const float scale = picture.scale().x;
    const float left = target - scale;
    if (left == 0) return;
    if (std::abs(left) > kCloseEnough) {
      // Each frame covers a share of what is left, so the zoom slows as it nears the target: at 60
      // frames a second, about a sixth each time. The last .005 is taken in one step, which ends
      // the zoom.
      picture.SetScale(scale + left * DeltaTime() * kZoomRate);
    } else {
      picture.SetScale(target);
      over = true;
    }
    // The point under the finger stays there.
    picture.SetWorldPosition(centerMouse - centerOffset * (picture.scale().x / tapScale));
    return;
  }
  if (!input().IsHeld()) return;
  if (input().WentDown()) {
    MouseDown();
    // The distance from finger to stage is kept from the press on, so the stage follows the finger
    // without jumping to it.
    offset = picture.WorldPosition() - Finger();
  }
  picture.SetWorldPosition(Finger() + offset);
}

void UI_Display_Background::MouseDown() {
  const double now = UnscaledTime();
  // A second press within `doubleHitTime` makes a double tap and clears `one`, so a third press
  // begins a new pair. A press that comes too late counts as a first one.
  if (one && now < oneTime) {
    DoubleHit();
    one = false;
    return;
  }
  one = true;
  oneTime = now + doubleHitTime;
}

void UI_Display_Background::DoubleHit() {
  target = big ? 1 : scaleSize;
  big = !big;
  // These three fix the zoom's centre for OnUpdate. If the finger was 100 to the right of the
  // stage at scale 1, then at scale 2 the stage is put 200 to the left of it, and the same point
  // of the picture stays under the finger.
  centerOffset = Finger() - stage->WorldPosition();
  tapScale = stage->scale().x;
  centerMouse = Finger();
  over = false;
}

}  // namespace tilva
