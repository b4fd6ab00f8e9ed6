/*
 * Builds the win panel's objects and plays the entrance of its star. `BuildView` keeps references
 * to the parts that the panel's other methods fill or switch, so the amounts start out empty and
 * `Show` writes them. The star animation works on the star and the sparkles group built here, so
 * the view has to exist before it runs.
 */
#include "engine/animation/animator.h"
#include "foundation/kit/dialog.h"
#include "foundation/kit/sparkles.h"
#include "meta/level_end/win_panel.h"

namespace tilva {
namespace {

constexpr float kStarDelay = 0.2f;
constexpr float kStarTime = 0.6f;

constexpr Color kConfettiColours[] = {Color::Hex(0xffcb2b), Color::Hex(0xff6f91), Color::Hex(0x7fe65a),
                                      Color::Hex(0x6fd3ff)};

void AddConfetti(const kit::Box& screen) {
  // A particle style carries one colour, so each colour gets its own emitter. Their rates add up:
  // four at 6 make 24, and a fifth colour would make it 30.
  for (const Color& colour : kConfettiColours) {
    screen.Group("confetti")
        ->Add<Particles>(ParticleStyle{.picture = "panels/confetti",
                                       .rate = 6,
                                       .area = {1080, 2000},
                                       .life = {2.5f, 4},
                                       .size = {14, 26},
                                       .speed = {140, 300},
                                       .direction = {255, 285},
                                       .sway = 30,
                                       .angle = {0, 360},
                                       .spin = {-260, 260},
                                       .color = colour,
                                       .fade_in = .1f,
                                       .warm = true});
  }
}

}  // namespace

void WINUIPanel::BuildView() {
  const kit::Dialog dialog(*this, "", {880, 1080});
  AddConfetti(*bg);
  title_ = dialog.title();
  const auto purse = dialog.Counter("icons/coin").At(anchor::kTop, 20, 130);
  MyGoldText = purse;
  getCoin = purse.object().Add<Animator>("home/counter");
  dialog.Heading(Text("Well done!"), 76).At(0, 375);

  dialog.Rays(620).At(0, 105);
  const auto star = dialog.Icon("icons/star", 400).At(0, 105);
  star.Group("sparkles")->Add<Particles>(kit::kSparkles);
  starAni = star;
  // Both badges are always built; `checkhuodong` decides at each show which of them can be seen.
  jieriobj = dialog.Item("events/festival_icon", "+1", 140).At(-305, 60);
  zhoumoobj = dialog.Item("events/weekend_icon", "+1", 140).At(305, 60);

  const auto coins = dialog.Well({480, 150}).At(0, -200);
  coins.Icon("icons/coins_2", 150).At(-125, 8);
  AddGoldText = coins.Label("", 80, 260).At(80, 0);
  // The whole well is kept, so that hiding it takes the icon and the amount away together.
  coinItem = coins;

  continuewbtn =
      dialog.Button("continue", Text("Continue"), {this, &WINUIPanel::clickwincountiue}).At(0, -395);
  const auto video =
      dialog.VideoButton("video", "", {this, &WINUIPanel::clickAdsReward}).At(anchor::kBottom, 0, -95);
  // The button is built without a text because its label is the doubled amount: a win of 150 coins
  // makes `Show` write "+300" here.
  AddGoldTextX2 = video.label();
  video.Icon("ui/tag", 120).At(anchor::kTopRight, -20, -25).Turned(-12).Pulsing().Label("×2", 52);
  adsbtn = video;
}

void WINUIPanel::PlayStarAnimation() {
  // Tweens left from an earlier showing would go on pulling at the scale and the rotation set
  // below.
  tween::Kill(*starAni);
  starAni->SetScale(0).SetRotation(-200);
  tween::Rotate(*starAni, 0, kStarTime).WithDelay(kStarDelay);
  // The ease carries the star a little past full size before it settles. The sparkles belong to
  // the star and would be scaled with it, so they wait until it is done.
  tween::Scale(*starAni, 1, kStarTime)
      .WithDelay(kStarDelay)
      .WithEase(Ease::kOutBack)
      .OnComplete({starAni->Find("sparkles")->Get<Particles>(), &Particles::Play});
}

}  // namespace tilva
