#include "effects/tutorials/guide_layer.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/draw/line.h"
#include "engine/time/game_time.h"
#include "foundation/kit/kit.h"
#include "foundation/tables/tables.h"
#include "foundation/text/text.h"

namespace tilva {
namespace {

constexpr Vec2 kBubbleSize{720, 250};
/// Room between the bubble and what it talks about. The hand hangs below the squares.
constexpr float kGapAbove = 24;
constexpr float kGapBelow = 110;
/// The booster bar and its arrow stay in view.
constexpr float kBottomMargin = 330;

constexpr float kBobSpeed = 10;
constexpr float kBobHeight = .3f;

}  // namespace

std::string GuideText(std::string_view key) {
  const DataKey& keys = DataKey::Instance();
  return keys.HasRow(key) ? Text(keys.GetKeyAndType(key, DataKeyType::OutKey)) : std::string(key);
}

Guide_Text::Guide_Text() {
  const auto bubble = kit::Box(object()).Picture("ui/speech", kBubbleSize).Named("bubble").At(70, 0);
  text = bubble.Paragraph("", kBubbleSize - Vec2{100, 56}, 46).At(10, 2);
  bubble.Icon("pieces/green_piece", 210).At(-420, -20).Named("speaker");
  object().Add<Animator>("tutorial/bubble");
}

void Guide_Text::SetText(int level, int number) {
  text->SetText(GuideText(fmt::format("{}.{}", level, number)));
  object().Get<Animator>()->Play("pop");
}

void Guide_Text::SetPosition(float y, const Rect& subject) {
  const Object& layer = *object().parent();
  const Rect avoided = layer.WorldTransform().Inverse().Bounds(subject);
  const float above = avoided.max.y + kGapAbove + kBubbleSize.y / 2;
  const float below = avoided.min.y - kGapBelow - kBubbleSize.y / 2;
  if (!subject.empty() && y > below && y < above) {
    const bool fits_below = below - kBubbleSize.y / 2 > layer.LocalRect().min.y + kBottomMargin;
    y = fits_below && y - below < above - y ? below : above;
  }
  object().At(0, y);
}

TutorialArrow::TutorialArrow() { kit::Box(object()).Icon("ui/arrow", 150).Turned(-90).At(0, 50); }

void TutorialArrow::Init(Vec2 position, bool turned) {
  h = 0;
  origin_ = position;
  object().SetRotation(turned ? 180 : 0).SetWorldPosition(position);
}

void TutorialArrow::OnUpdate() {
  h += DeltaTime() * kBobSpeed;
  object().SetWorldPosition(origin_ + Vec2{0, std::sin(h) * kBobHeight});
}

GuideUIInGame::GuideUIInGame() {
  const auto hidden = [this](std::string_view name) -> Object& {
    return object().AddChild(name).SetActive(false);
  };
  guide_Text = hidden("text").Add<Guide_Text>();
  guideArrow = hidden("arrow").Add<TutorialArrow>();
  continueButton = hidden("continue").At(0, -190);
  kit::Box(*continueButton)
      .Picture("ui/button_green", kit::kButtonSize)
      .Pulsing()
      .Label(Text("Continue"), 64, 400)
      .At(0, 6);
  const BandStyle band{.picture = "effects/beam", .start_width = .55f, .end_width = .3f, .end_color = kClear};
  tr = hidden("trail").Add<Trail>(band, .6f);
  hand = hidden("hand").Add<Rig>("tutorial/hand");
}

}  // namespace tilva
