/*
 * Lays out two screens, a test purchase and a timed placeholder, and records how each ends.
 * Buttons, the Back key and the timer all go through `End`, which stores the outcome that
 * `finished()` reports. `End` does not close anything itself.
 */
#include "platform/phone/phone_screen.h"

#include "engine/draw/canvas.h"
#include "engine/input/input.h"
#include "engine/time/game_time.h"
#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/store/product_cards.h"
#include "foundation/tables/tables.h"
#include "foundation/text/text.h"

namespace tilva {
namespace {

constexpr Color kNight = Color::Hex(0x04163a);
constexpr Vec2 kSheetSize{1000, 800};
/// Room for two rows of what a product holds, when it holds more than one thing.
constexpr float kContentsHeight = 290;
constexpr int kContentsColumns = 5;
constexpr float kContentsIcon = 110;
constexpr Vec2 kChoiceSize{400, 150};

}  // namespace

PhoneScreen::PhoneScreen() { object().Add<Canvas>(Layer::kSystem); }

void PhoneScreen::End(bool finished) {
  // The first answer stands: once the player has closed the screen, a timer that runs out later
  // cannot turn false into true.
  if (!finished_) finished_ = finished;
}

void PhoneScreen::OnUpdate() {
  if (input().WentDown(Key::kEscape)) End(false);
}

TestStoreSheet::TestStoreSheet(std::string_view product_key, std::string_view name, std::string_view price) {
  const std::vector<ProDuctS> contents = DataProductS::Instance().GetList(product_key);
  // A product that pays what it has saved up, as the piggy bank, holds nothing that the table knows; one
  // thing is shown by its amount under the picture.
  const float extra = contents.size() > 1 ? kContentsHeight : 0;
  // With two or more things inside, the sheet grows from 800 to 1090.
  const Vec2 size = kSheetSize + Vec2{0, extra};

  const kit::Box screen(object());
  screen.Blocker()->Add<Sprite>(kNight.WithAlpha(0.75f));
  // The offset follows half the height, 440 for the plain sheet and 585 for the tall one.
  const auto sheet = screen.Picture("ui/dialog", size).At(anchor::kBottom, 0, size.y / 2 + 40);
  sheet.Picture("ui/ribbon", {720, 150})
      .At(anchor::kTop, 0, -18)
      .Label(Text("Test store"), 68, 500)
      .At(0, 14);
  // What stands above moves up by half of `extra` and the buttons move down by as much, 145 each
  // way, which opens the gap that the shelf fills.
  sheet.Paragraph(Text("This is a test store. It takes no money."), {840, 130}).At(0, 220 + extra / 2);

  const auto row = sheet.Well({860, 220}).At(0, 20 + extra / 2);
  // A single thing lifts the picture by 20, since its amount goes underneath.
  const auto picture =
      row.Icon(kit::ProductPicture(product_key), 160).At(-290, contents.size() == 1 ? 20 : 0);
  row.Heading(name, 56, 580).At(100, 44);
  row.Label(price, 68, 580).At(100, -42);
  if (contents.size() == 1) {
    picture.Counter(newImagereward::GetRewardSprite(contents[0].ID), kit::ItemAmount(contents[0]), 220)
        .At(0, -85);
  } else if (extra > 0) {
    const auto shelf = sheet.Well({860, kContentsHeight - 20}).At(0, -125);
    kit::ItemGrid(shelf, contents, kContentsColumns, kContentsIcon);
  }

  // Cancelling gives the same result as the Back key.
  sheet.Button("cancel", Text("Cancel"), {this, [this] { End(false); }}, kit::Tone::kBlue, kChoiceSize)
      .At(-225, -235 - extra / 2);
  sheet.Button("buy", Text("Buy"), {this, [this] { End(true); }}, kit::Tone::kGreen, kChoiceSize)
      .At(225, -235 - extra / 2);
}

PlaceholderAd::PlaceholderAd(float seconds, std::string_view caption, std::string_view title,
                             std::string_view picture)
    : seconds_(seconds), end_time_(UnscaledTime() + seconds) {
  const kit::Box screen(object());
  screen.Blocker()->Add<Sprite>(kNight);
  screen.Rays(1000).At(0, 200).Faded(0.35f);
  screen.Icon(std::string(picture), 340).At(0, 200).Pulsing();
  // Only the title has a fallback here; an empty caption is passed on as it is.
  screen.Label(title.empty() ? Text("Advertisement") : std::string(title), 84, 940).At(0, -150);
  screen.Label(caption, 48, 940).At(0, -260);
  bar_ = screen.Bar({720, 56}, kit::Tone::kBlue).At(0, -400);
  screen.PictureButton("close", "ui/close", {this, [this] { End(false); }}).At(anchor::kTopRight, -110, -110);
}

void PlaceholderAd::OnUpdate() {
  // The base handles Back before the timer is looked at, so when both fall in one frame the screen
  // ends unfinished.
  PhoneScreen::OnUpdate();
  // The share of time gone by: with 2 of 5 seconds left, 1 - 2 / 5 fills the bar to 0.6.
  bar_->DirectSetValue(1 - (end_time_ - UnscaledTime()) / seconds_, /*countration=*/true);
  if (HasCome(end_time_, UnscaledTime())) End(true);
}

}  // namespace tilva
