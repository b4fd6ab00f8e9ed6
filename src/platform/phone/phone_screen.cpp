#include "platform/phone/phone_screen.h"

#include "engine/draw/canvas.h"
#include "engine/input/input.h"
#include "engine/time/game_time.h"
#include "foundation/kit/kit.h"
#include "foundation/text/text.h"

namespace tilva {
namespace {

constexpr Color kNight = Color::Hex(0x04163a);
constexpr Vec2 kSheetSize{1000, 800};
constexpr Vec2 kChoiceSize{400, 150};

}  // namespace

PhoneScreen::PhoneScreen() { object().Add<Canvas>(Layer::kSystem); }

void PhoneScreen::End(bool finished) {
  if (!finished_) finished_ = finished;
}

void PhoneScreen::OnUpdate() {
  if (input().WentDown(Key::kEscape)) End(false);
}

TestStoreSheet::TestStoreSheet(std::string_view product, std::string_view price) {
  const kit::Box screen(object());
  screen.Blocker()->Add<Sprite>(kNight.WithAlpha(0.75f));
  const auto sheet = screen.Picture("ui/dialog", kSheetSize).At(anchor::kBottom, 0, kSheetSize.y / 2 + 40);
  sheet.Picture("ui/ribbon", {720, 150})
      .At(anchor::kTop, 0, -18)
      .Label(Text("Test store"), 68, 500)
      .At(0, 14);
  sheet.Paragraph(Text("This is a test store. It takes no money."), {840, 130}).At(0, 220);

  const auto row = sheet.Well({860, 220}).At(0, 20);
  row.Icon("icons/gift", 160).At(-320, 0);
  row.Heading(product, 56, 580).At(100, 44);
  row.Label(price, 68, 580).At(100, -42);

  sheet.Button("cancel", Text("Cancel"), {this, [this] { End(false); }}, kit::Tone::kBlue, kChoiceSize)
      .At(-225, -235);
  sheet.Button("buy", Text("Buy"), {this, [this] { End(true); }}, kit::Tone::kGreen, kChoiceSize)
      .At(225, -235);
}

PlaceholderAd::PlaceholderAd(float seconds, std::string_view caption)
    : seconds_(seconds), end_time_(UnscaledTime() + seconds) {
  const kit::Box screen(object());
  screen.Blocker()->Add<Sprite>(kNight);
  screen.Rays(1000).At(0, 200).Faded(0.35f);
  screen.Icon("ui/video", 340).At(0, 200).Pulsing();
  screen.Label(Text("Advertisement"), 84, 940).At(0, -150);
  screen.Label(caption, 48, 940).At(0, -260);
  bar_ = screen.Bar({720, 56}, kit::Tone::kBlue).At(0, -400);
  screen.PictureButton("close", "ui/close", {this, [this] { End(false); }}).At(anchor::kTopRight, -110, -110);
}

void PlaceholderAd::OnUpdate() {
  PhoneScreen::OnUpdate();
  bar_->DirectSetValue(1 - (end_time_ - UnscaledTime()) / seconds_, /*countration=*/true);
  if (HasCome(end_time_, UnscaledTime())) End(true);
}

}  // namespace tilva
