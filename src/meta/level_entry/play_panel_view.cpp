/*
 * Lays out the play panel. `BuildCommonView` makes the frame, the hints, the booster row and the
 * video button, and returns the dialog so that the caller can add its own pictures and main
 * button. Which parts are seen is settled later by the panel's `Show`, so parts that exclude each
 * other are built on the same spot.
 */
#include <utility>

#include "foundation/kit/dialog.h"
#include "foundation/player/user_data.h"
#include "meta/crowns/victory_gift.h"
#include "meta/level_entry/booster_button.h"
#include "meta/level_entry/play_panel.h"

namespace tilva {
namespace {

constexpr float kWindowY = 190;
constexpr float kMainButtonY = -415;

}  // namespace

void PlayPanel::BuildView() {
  const kit::Dialog dialog = BuildCommonView(Text("Ready to dive?"));
  // `window_` is set by `BuildCommonView`, so that call has to come first.
  const kit::Box window(*window_);
  const auto prize = window.Group("prize", {230, 230}).At(110, 10);
  prize.Rays(300);
  prize.Icon("icons/star", 220).Pulsing();
  // The group holds the rays and the star, so `CheckVictory` hides both with one switch.
  starimg = prize;
  loseimg = window.Icon("panels/whale_friend", 240).At(-130, -5).Turned(6);
  AddMainButton(dialog, "play", Text("Play"), {this, &PlayPanel::ClickPlay});
  dialog.CloseButton({this, &PlayPanel::ClickBack});
}

kit::Dialog PlayPanel::BuildCommonView(std::string_view headline) {
  const kit::Dialog dialog(*this, "", {880, 1110});
  // This is the whole dialog, so the lift for the video offer moves everything on it together.
  panelRect = dialog;
  levelText = dialog.title();
  dialog.Heading(headline).At(0, 405);
  const auto window = dialog.Picture("panels/reef_window").At(0, kWindowY);
  window_ = window;
  // Stands in the same window as the level's pictures; `CheckVictory` shows either the crowns or
  // the pictures.
  VictoryGiftobj = window.Group("crowns")->Add<VictoryGift>();

  RemarkSelectSkill = dialog.Heading(Text("Choose boosters"), 46).At(0, -30);
  locked_hint_ =
      dialog.Heading(Text("Boosters unlock at level *", UserData::GetPlayPropsOpenLevel()), 46).At(0, -30);
  lesson_hint_ = dialog.Heading(Text("Boosters come after the lesson"), 46).At(0, -30);
  for (int i = 0; i < std::ssize(playPropsItems); ++i) {
    Object& place =
        dialog.Group("booster", {200, 190}).At(kit::Spread(i, playPropsItems.size(), 240), -180).object();
    // The place in the row is also the booster type: places 0, 1 and 2 become the enum's values 0,
    // 1 and 2. Reordering the enum reorders the row.
    playPropsItems[i] = place.Add<PlayPropsItem>(static_cast<PlayPropsSkillType>(i));
  }
  BuildUnlockNote(dialog);

  const auto video =
      dialog.VideoButton("video", Text("Play free + bonus"), {this, &PlayPanel::ClickPlay_Ads}, {680, 140});
  adBt = video.At(anchor::kBottom, 0, -90);
  return dialog;
}

void PlayPanel::BuildUnlockNote(const kit::Box& dialog) {
  // The note is itself one large button, so a tap anywhere on it dismisses it. Its height follows
  // the window's: 190 - 2 puts it at 188, over the pictures.
  const auto note = dialog.PictureButton("note", "ui/speech", {this, &PlayPanel::CloseMask}, {760, 340})
                        .At(0, kWindowY - 2);
  note.Icon("icons/gift", 220).At(-240, 6).Pulsing();
  note.Paragraph(Text("Free boosters! Pick some to start the level with."), {460, 270}).At(110, 4);
  maskObj = note;
}

// Also creates `handGuide`, which `OfferVideo` uses without a check, so a view built on
// `BuildCommonView` has to call this before the panel is shown.
void PlayPanel::AddMainButton(const kit::Box& dialog, std::string_view name, std::string_view text,
                              Callback<> pressed) {
  dialog.Button(name, text, std::move(pressed)).At(0, kMainButtonY);
  handGuide = dialog.Picture("ui/pointer").At(255, kMainButtonY - 60).Turned(40);
  // The pointer swings between (255, -475) and (285, -510), half a second each way.
  tween::MoveAnchored(*handGuide, {285, kMainButtonY - 95}, 0.5f)
      .WithEase(Ease::kInOutSine)
      .Repeating(Tween::Repeat::kThereAndBack);
}

}  // namespace tilva
