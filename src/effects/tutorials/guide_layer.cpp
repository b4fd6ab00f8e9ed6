/*
 * Builds the overlay that tutorials draw on: the speech bubble, a bobbing arrow, a continue
 * button, a hand and its trail. The overlay's constructor makes each of them hidden, and a
 * tutorial step switches on what it needs. The bubble is placed in the layer's own coordinates,
 * while the rectangles it must avoid come in world coordinates and are converted first.
 * SetPosition chooses its height, and KeepBelow may then lower it.
 */
#include "effects/tutorials/guide_layer.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/draw/line.h"
#include "engine/time/game_time.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/tables/tables.h"
#include "foundation/text/text.h"

namespace tilva {
namespace {

constexpr Vec2 kBubbleSize{720, 250};
/// Room between the bubble and what it talks about. The hand hangs below the squares.
constexpr float kGapAbove = 24;
constexpr float kGapBelow = 110;
/// The booster bar and its arrow stay in view, and so do the moves and the goals.
constexpr float kBottomMargin = 330;
constexpr float kTopMargin = 260;

// Radians a second, so one bob takes about 0.63 seconds.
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

void Guide_Text::SetPosition(float y, const Rect& subject, const Rect& board) {
  const Object& layer = *object().parent();
  const Rect screen = layer.LocalRect();
  const float half = kBubbleSize.y / 2;
  // Heights are of the bubble's centre, so half its height counts on both sides. On a layer from
  // -960 to 960 the centre may lie from -505 to 575.
  const auto fits = [&](float at) {
    return at + half <= screen.max.y - kTopMargin && at - half >= screen.min.y + kBottomMargin;
  };
  // Where it would stand just above or just below a rectangle of the world, and whether it stands clear.
  struct Sides {
    float above;
    float below;
    bool Clear(float at) const { return at >= above || at <= below; }
  };
  const auto sides_of = [&](const Rect& world) {
    const Rect avoided = layer.WorldTransform().Inverse().Bounds(world);
    // If the rectangle spans -400 to 300 in the layer, the bubble stands clear at 449 or higher,
    // or at -635 or lower.
    return Sides{avoided.max.y + kGapAbove + half, avoided.min.y - kGapBelow - half};
  };

  // The wanted height is tried first, then the nearer side of the board, then the farther. With
  // sides at 449 and -635, a wanted height of 100 tries 449 first.
  if (!board.empty()) {
    const Sides clear_of_board = sides_of(board);
    if (clear_of_board.Clear(y) && fits(y)) return void(object().At(0, y));
    const bool above_is_nearer = std::abs(clear_of_board.above - y) < std::abs(clear_of_board.below - y);
    const float nearer = above_is_nearer ? clear_of_board.above : clear_of_board.below;
    const float farther = above_is_nearer ? clear_of_board.below : clear_of_board.above;
    for (const float at : {nearer, farther}) {
      if (fits(at)) return void(object().At(0, at));
    }
  }
  if (!subject.empty()) {
    // The board leaves no room: only the squares that the step is about stay in view.
    const Sides clear_of_step = sides_of(subject);
    if (!clear_of_step.Clear(y)) {
      const bool fits_below = clear_of_step.below - half > screen.min.y + kBottomMargin;
      // Below is taken only if it fits and is nearer; otherwise the bubble goes above, with no
      // test for room there. With sides at 149 and -335, a wanted height of -200 gives -335, as
      // 135 is less than 349.
      y = fits_below && y - clear_of_step.below < clear_of_step.above - y ? clear_of_step.below
                                                                          : clear_of_step.above;
    }
  }
  object().At(0, y);
}

void Guide_Text::KeepBelow(const Rect& above) {
  const Object& layer = *object().parent();
  const float bottom = layer.WorldTransform().Inverse().Bounds(above).min.y;
  const float highest = bottom - kGapAbove - kBubbleSize.y / 2;
  // Only ever lowers the bubble from where it stands, so SetPosition has to come first.
  if (object().LocalPosition().y > highest) object().At(0, highest);
}

// The picture sits 50 above the object's origin, so turning the object by 180 degrees puts it
// below the point, facing the other way.
TutorialArrow::TutorialArrow() { kit::Box(object()).Icon("ui/arrow", 150).Turned(-90).At(0, 50); }

void TutorialArrow::Init(Vec2 position, bool turned) {
  h = 0;
  origin_ = position;
  object().SetRotation(turned ? 180 : 0).SetWorldPosition(position);
}

// Correct only straight after Init, because the bob is added to the present position of the
// picture, which is the object's first child.
Rect TutorialArrow::Reach() const {
  Rect reach = object().children().front()->WorldRect();
  // Init leaves it in the middle of its bob.
  reach.min.y -= kBobHeight;
  reach.max.y += kBobHeight;
  return reach;
}

void TutorialArrow::OnUpdate() {
  h += DeltaTime() * kBobSpeed;
  object().SetWorldPosition(origin_ + Vec2{0, std::sin(h) * kBobHeight});
}

// Fading the whole layer leaves alone which items the present step has switched on, so they are
// back as soon as the panel closes.
void GuideUIInGame::OnUpdate() { object().SetAlpha(MyUiManager::GetUICount() > 0 ? 0 : 1); }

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
