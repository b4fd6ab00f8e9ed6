/*
 * Builds two overlays from kit boxes: the goals shown before play and the celebration of a win.
 * Both get an Entrance, which starts their clip when they become active. The goal banner is built
 * from the live board and removes itself, while the celebration is built hidden and handed to the
 * caller to show.
 */
#include "level/screen/banners.h"

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "engine/animation/animator.h"
#include "engine/draw/particles.h"
#include "foundation/kit/kit.h"
#include "foundation/text/text.h"

namespace tilva {
namespace {

constexpr std::uint32_t kConfettiColours[] = {0xf4463f, 0x58c63a, 0x2aa2f5, 0xffcb2b, 0xb85cf0};

// One emitter's share: five emitters use this style, so a burst of 18 each throws 90 shards
// together.
constexpr ParticleStyle kConfetti{.picture = "effects/shard",
                                  .burst = 18,
                                  .rate = 7,
                                  .area = {500, 100},
                                  .life = {1.6f, 2.6f},
                                  .size = {34, 64},
                                  .speed = {700, 1700},
                                  .direction = {35, 145},
                                  .gravity = {0, -900},
                                  .drag = 1.4f,
                                  .sway = 30,
                                  .angle = {0, 360},
                                  .spin = {-400, 400}};

/// Plays its object's clip from the start whenever the object is shown.
class Entrance final : public Component {
 public:
  explicit Entrance(std::string_view clip)
      : clip_(clip), animator_(object().Add<Animator>("level/banners")) {}

 private:
  // Playing here rather than in the constructor is what lets an object that is hidden and shown
  // again repeat its clip.
  void OnEnable() override { animator_->Play(clip_); }

  std::string_view clip_;
  Ref<Animator> animator_;
};

}  // namespace

// Needs the board's goals and grid to be loaded, because the banner copies pictures and counts
// once and does not follow later changes.
void ShowGoalBanner(Object& screen) {
  const Developer& board = TheBoard();
  const auto& goals = board.collectionNode->cts;
  if (!IsDrawing() || !board.cellMatrix) return;

  const auto banner = kit::Box(screen).Picture("level/goal_panel", {1240, 380}).Named("goal banner");
  banner.Picture("ui/title", {520, 136}).At(0, 190).Label(Text("Goals"), 68, 440).At(0, 6);
  const int count = static_cast<int>(goals.size());
  for (int index = 0; index < count; ++index) {
    const CollectedTarget& goal = *goals[index];
    // A goal whose count is zero or less shows its picture without a number.
    banner.Item(goal.picture(), goal.count > 0 ? std::to_string(goal.count) : "", 180)
        .At(kit::Spread(index, count, 240), -14);
  }
  // A level without collecting goals shows the number of builds instead, so the panel is not left
  // empty.
  if (count == 0) banner.Item("elements/keep", std::to_string(board.buildsCount), 210).At(0, -14);
  banner.object().Add<Entrance>("sweep");
  // The banner lasts for the board's radyGoTime, so its sweep has to fit in that time.
  banner.object().Destroy(board.radyGoTime);
}

Object& AddCelebration(Object& screen) {
  // Hidden before the Entrance is added, so that the clip waits for the first showing.
  const auto stage = kit::Box(screen).Group("celebration").At(0, 80).Hidden();
  stage.Rays(1300).Named("rays").At(0, 120);
  // SetColor tints a whole emitter, so each colour needs an emitter of its own.
  for (const std::uint32_t colour : kConfettiColours) {
    stage.object().AddChild("confetti").Add<Particles>(kConfetti).SetColor(Color::Hex(colour));
  }
  stage.Icon("icons/star", 430).At(0, 220).Named("star");
  stage.Icon("pieces/blue_piece", 230).At(-320, 110).Named("left");
  stage.Icon("pieces/yellow_piece", 230).At(320, 110).Named("right");
  stage.Picture("ui/ribbon", {1000, 240})
      .At(0, -70)
      .Named("ribbon")
      .Label(Text("Well done!"), 104, 700)
      .At(0, 22);
  stage.object().Add<Entrance>("celebrate");
  return stage.object();
}

}  // namespace tilva
