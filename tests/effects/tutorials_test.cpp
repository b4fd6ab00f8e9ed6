/*
 * Plays the tutorials through the running game, by taps, drags and keys on the screen, mostly with
 * a bot that does what each step asks. The fixture starts a level, waits for its guide and hands
 * out the waiting step. Tests then disturb the tutorial between steps: with wrong input, a booster
 * called off, a piece replaced or another level started. They check that the guide goes on or ends
 * properly and that the level can be played afterwards.
 */
#include <gmock/gmock.h>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "devtools/bot/bot.h"
#include "devtools/bot/moves.h"
#include "effects/booster_bar/booster_bar.h"
#include "effects/booster_bar/booster_button.h"
#include "effects/delivery/booster_chain.h"
#include "effects/tutorials/guide_layer.h"
#include "effects/tutorials/level_guide.h"
#include "effects/tutorials/step_runner.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "foundation/player/user_data.h"
#include "tests/support/screen_test.h"

namespace tilva {
namespace {

using enum TutorialStep::ConditionType;

class Tutorial : public ScreenTest {
 protected:
  // Returns once the guide is running, though not necessarily with a step waiting, so tests call
  // `NextStep` before they act. A failed ASSERT leaves only this method, not the test that called
  // it.
  void Start(int level) {
    game.Boot();
    UserData::DB_PassLevel.Set(level);
    game.Do(fmt::format("level {}", level));
    ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(LevelGuide::running); }));
  }

  /// The step that waits next; null when the tutorial is over.
  const TutorialStep* NextStep() {
    // `running` is tested first, so the step is asked for only while there is a guide. Calling
    // this again without acting gives the step that still waits.
    EXPECT_TRUE(game.RunUntil([] { return !LevelGuide::running || LevelGuideOperate::self->step(); }));
    return LevelGuide::running ? LevelGuideOperate::self->step() : nullptr;
  }

  static Vec2 PointOf(Vec2i square) { return WorldToScreen(TheBoard().cellMatrix->At(square).position()); }
  void TapBooster(int slot) {
    game.Tap(WorldToScreen(Skill_UI::self->skills.at(slot)->object().WorldPosition()));
    game.Run(.2);
  }

  /// Does what no step asks for: with squares that no script uses, a booster that none teaches, and Back.
  void Fumble() {
    const int top = TheBoard().cellMatrix->size.y - 1;
    const int right = TheBoard().cellMatrix->size.x - 1;
    game.Drag(PointOf({right, top}), PointOf({right, top - 1}));
    game.Tap(PointOf({right, top}));
    game.PressKey(Key::kEscape);
    game.Run(.5);
    // Back may have opened the exit panel; staying closes it, so the tutorial can go on.
    if (!PanelNames().empty()) Press("ExitPanel/stay");
  }

  /// The world's rectangle of the speech bubble, if it is shown.
  static std::optional<Rect> Bubble() {
    const Object& text = GuideUIInGame::self->guide_Text->object();
    if (!text.IsActive()) return std::nullopt;
    const Object& bubble = *text.FindDescendant("bubble");
    return bubble.WorldTransform().Bounds(bubble.LocalRect());
  }

  /// The bubble leaves the rows of the lit squares in view, and the arrow lies on none of its words.
  static void ExpectTheBubbleClearOfTheStep() {
    const std::optional<Rect> bubble = Bubble();
    const TutorialArrow& arrow = *GuideUIInGame::self->guideArrow;
    if (bubble && arrow.object().IsActive()) {
      const Rect reach = arrow.Reach();
      // Two rectangles are apart if one lies wholly beyond the other on either axis; touching
      // edges are allowed.
      EXPECT_TRUE(reach.min.y >= bubble->max.y || reach.max.y <= bubble->min.y ||
                  reach.min.x >= bubble->max.x || reach.max.x <= bubble->min.x)
          << "the arrow, " << reach.min.y << " to " << reach.max.y << ", lies on the bubble, "
          << bubble->min.y << " to " << bubble->max.y;
    }
    const Rect lit = LevelGuideOperate::self->LitArea();
    if (!bubble || lit.empty()) return;
    // Only heights are compared: a bubble beside the lit squares but level with them fails as
    // well, since it would hide part of their rows.
    EXPECT_TRUE(bubble->min.y >= lit.max.y || bubble->max.y <= lit.min.y)
        << "the bubble, " << bubble->min.y << " to " << bubble->max.y << ", hides rows " << lit.min.y
        << " to " << lit.max.y;
  }

  Bot bot{[this] { game.Step(); }};
};

class EveryTutorial : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(EveryTutorial, SurvivesFumblingAndHandsTheBoardBack) {
  // Keeps a tutorial that never ends from looping for ever: a ninth step fails the test.
  constexpr int kMostSteps = 8;
  Start(GetParam());
  for (int steps = 0; const TutorialStep* step = NextStep(); ++steps) {
    ASSERT_LT(steps, kMostSteps);
    ASSERT_TRUE(bot.Settle());
    // Those two kinds are left out because they let such input through: any touch answers the one,
    // and the other leaves the board open to moves.
    if (step->conditionType != touchAny && step->conditionType != useSkill) {
      const int spent = TheBoard().movesSpent;
      Fumble();
      // Fumbling must neither spend a move nor use up the step, which the bot still has to follow
      // below.
      ASSERT_EQ(TheBoard().movesSpent, spent);
      ASSERT_TRUE(LevelGuideOperate::self->step());
    }
    ExpectTheBubbleClearOfTheStep();
    bot.FollowTutorial();
  }
  // The board is handed over only when the delivery of boosters is complete as well, so the bot
  // waits for that before it plays on.
  EXPECT_TRUE(game.RunUntil([] { return SendSkill::self->completed; }));
  EXPECT_EQ(bot.PlayLevel().stuck, "");
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryTutorial,
                         testing::Values(1, 2, 3, 4, 5, 6, 8, 11, 13, 14, 17, 19, 21, 23, 31, 41, 51, 61, 71,
                                         81, 91, 101));

TEST_F(Tutorial, TheBubbleLeavesASmallBoardWholeAndGoesUnderAPanel) {
  for (const int height : {1920, 2400}) {
    SCOPED_TRACE(height);
    game.Boot();
    SetWindowSize({1080, height});
    Start(5);
    ASSERT_TRUE(NextStep());
    game.Run(.5);
    const std::optional<Rect> bubble = Bubble();
    ASSERT_TRUE(bubble);
    const CellMatrix& grid = *TheBoard().cellMatrix;
    // Half a square above the middle of the top row, which is the upper edge of the board. The
    // bubble must lie wholly above it at both window heights.
    const float top_row = grid.At({0, grid.size.y - 1}).position().y + .5f;
    EXPECT_GE(bubble->min.y, top_row);

    const std::string said = "Line up five to make a colour ball!";
    ASSERT_THAT(VisibleTexts(), testing::Contains(said));
    game.PressKey(Key::kEscape);
    game.Run(.5);
    EXPECT_THAT(PanelNames(), testing::ElementsAre("ExitPanel"));
    // The text must vanish while the panel is open and return when it closes, without the step
    // being lost.
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains(said)));
    Press("ExitPanel/stay");
    game.Run(.5);
    EXPECT_THAT(VisibleTexts(), testing::Contains(said));
    game.Restart();
  }
}

TEST_F(Tutorial, OneThatIsLeftHalfwayDoesNotHinderTheNext) {
  Start(2);
  ASSERT_TRUE(NextStep());
  for (const int level : {3, 4}) {
    // Starts on top of a tutorial that still has a step waiting, with nothing to tidy up in
    // between.
    Start(level);
    EXPECT_TRUE(bot.PlayLevel().won) << level;
  }
}

TEST_F(Tutorial, ABoosterCalledOffBetweenTwoStepsCanBeChosenAgainAndNoOther) {
  Start(14);
  ASSERT_TRUE(NextStep());
  TapBooster(Skill_UI::kArrow);
  // A tap away from the boosters calls the chosen one off, before the next step has come up.
  game.Tap({540, 1900});
  ASSERT_FALSE(Skill_UI::self->useing);
  TapBooster(Skill_UI::kHammer);
  // The hammer is not what this tutorial teaches, so tapping it must have no effect.
  EXPECT_FALSE(Skill_UI::self->useing);

  ASSERT_EQ(NextStep()->conditionType, useSkill);
  // Two more actions end the tutorial, so calling the booster off has not left it stuck.
  bot.FollowTutorial();
  bot.FollowTutorial();
  EXPECT_FALSE(NextStep());
}

TEST_F(Tutorial, TheStepThatWaitsForABoosterLeavesTheBoardsGatesOpen) {
  // As in the test above, the booster is called off in the pause between the two steps.
  Start(14);
  ASSERT_TRUE(NextStep());
  TapBooster(Skill_UI::kArrow);
  game.Tap({540, 1900});
  TapBooster(Skill_UI::kHammer);
  ASSERT_EQ(NextStep()->conditionType, useSkill);
  ASSERT_FALSE(Skill_UI::self->useing);
  // Both gates must let input through although a step is waiting; otherwise the swap further down
  // could not be made.
  EXPECT_TRUE(TheBoard().lawDirection({0, 0}, {1, 0}));
  EXPECT_TRUE(TheBoard().lawClick({0, 0}));

  ASSERT_TRUE(bot.Settle());
  const std::vector<Move> moves = RankMoves(TheBoard());
  // A swap from one of the squares that the step lights, which are those that take a touch.
  const auto swap = std::ranges::find_if(moves, [](const Move& move) {
    // A move whose two squares are equal is a tap, so it is passed over.
    return move.from != move.to && TheBoard().cellMatrix->At(move.from).bc2d;
  });
  ASSERT_NE(swap, moves.end());
  const int spent = TheBoard().movesSpent;
  game.Drag(PointOf(swap->from), PointOf(swap->to));
  game.Run(1);
  EXPECT_EQ(TheBoard().movesSpent, spent + 1);
  // An ordinary move is spent, but it does not count as the use of the booster.
  EXPECT_EQ(LevelGuideOperate::self->step()->conditionType, useSkill) << "it still waits for the booster";
}

TEST_F(Tutorial, SkipsTheTapOnASpecialThatIsNotThere) {
  Start(2);
  while (NextStep() && NextStep()->conditionType != clickCell) bot.FollowTutorial();
  // The loop above also stops when the tutorial is over, so the step has to be checked before it
  // is used.
  ASSERT_TRUE(NextStep() && bot.Settle());
  // Puts a plain piece where the step expects a special one. The guide must drop that step, or the
  // bot would be stuck on it.
  TheBoard().ReplacePiece(TheBoard().cellMatrix->At(NextStep()->a), BlockType::purple);
  EXPECT_EQ(bot.PlayLevel().stuck, "");
}

TEST_F(Tutorial, EndsWithItsLevel) {
  Start(2);
  ASSERT_TRUE(NextStep());
  TheBoard().SetControls(1);
  const Outcome outcome = bot.PlayLevel();
  EXPECT_EQ(outcome.stuck, "");
  // The guide must not outlast its level, even if steps were still to come when the level ended.
  EXPECT_FALSE(LevelGuide::running);
}

}  // namespace
}  // namespace tilva
