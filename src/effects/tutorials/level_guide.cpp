/*
 * Runs a level's tutorial from its first step to its last. SetCurrentLevel attaches the guide if
 * the level has a script; the guide then closes the board and the booster bar, and hands one step
 * at a time to the runner. The runner's `okay` callback brings control back for the next step.
 * OffGuide undoes the takeover, whether the steps ran out, the level ended or the board did not
 * suit the script.
 */
#include "effects/tutorials/level_guide.h"

#include <algorithm>
#include <optional>

#include "board/developer.h"
#include "board/ending/complete_or_failure.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/seams.h"
#include "effects/booster_bar/booster_bar.h"
#include "effects/booster_bar/booster_button.h"
#include "effects/delivery/booster_chain.h"
#include "effects/tutorials/guide_layer.h"
#include "effects/tutorials/step_runner.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace tilva {
namespace {

using enum TutorialStep::ConditionType;

constexpr Vec2 kArrowOverButton{0, 1};
constexpr Vec2 kArrowUnderGoals{0, -1.3f};

/// Of the squares that pieces can rest in, in the world.
Rect BoardArea() {
  // Starts empty so that the first playable square sets the rectangle, rather than the origin
  // stretching it. Centres from (0, 0) to (7, 8) give an area from (-.5, -.5) to (7.5, 8.5).
  std::optional<Rect> centres;
  for (const Cell* square : TheBoard().cellMatrix->cells()) {
    if (!square->IsPlayable()) continue;
    const Vec2 centre = square->position();
    centres = centres ? centres->Including(centre) : Rect{centre, centre};
  }
  return centres ? Rect{centres->min - .5f, centres->max + .5f} : Rect{};
}

void SetCellsTouchable(bool touchable) {
  for (Cell* square : TheBoard().cellMatrix->cells()) square->bc2d = touchable;
}

}  // namespace

bool LevelGuide::SetCurrentLevel(int level) {
  Developer& board = TheBoard();
  // Set before the script is looked up, so a level without a tutorial is recorded too.
  board.currentLevel = level;
  std::vector<TutorialStep> steps = TutorialOf(level);
  if (steps.empty()) return false;
  board.component = board.object().Add<LevelGuide>(level, std::move(steps));
  return true;
}

LevelGuide::LevelGuide(int level_number, std::vector<TutorialStep> steps)
    : level(level_number), steps_(std::move(steps)) {}

void LevelGuide::OnCreate() {
  running = this;
  if (!LevelGuideOperate::self) object().Add<LevelGuideOperate>();
  LevelGuideOperate::self->okay = {this, &LevelGuide::SetGuideOperate};
  // A level that ends locks the board, on which a waiting step could never be done.
  CompleteOrFailure::self->goalsMet.Connect(this, &LevelGuide::OffGuide);
  TheBoard().radioControls.Connect(this, [this](int moves) {
    if (moves <= 0) OffGuide();
  });
  // Everything is closed first; each step then opens only what it asks for.
  OpenGuide();
  SetGuideOperate();
}

void LevelGuide::OpenGuide() {
  TheBoard().hint->SetOn(false);
  Skill_UI::self->OffButton();
  Skill_UI::self->SetEnabled(false);
  SetCellsTouchable(false);
}

void LevelGuide::SetGuideOperate() {
  if (times == std::ssize(steps_)) return OffGuide();
  // The count goes up before the step is shown, so the first step of level 3 has index 0 but the
  // text key "3.1".
  const TutorialStep& step = steps_[times++];
  if (step.delay == 0) return ShowStep(step);
  // The step is held by reference, so `steps_` must not change while the guide lives.
  After(step.delay, [this, &step] { ShowStep(step); });
}

void LevelGuide::ShowStep(const TutorialStep& step) {
  const Developer& board = TheBoard();
  // Only `cells` is checked, while the runner also looks up `a` and `b`; a swap or tap must
  // therefore list those squares in `cells` as well.
  if (!std::ranges::all_of(step.cells, [&board](Vec2i square) { return board.cellMatrix->Find(square); })) {
    LogWarning("the board of level {} is too small for its tutorial", level);
    return OffGuide();
  }

  const GuideUIInGame& layer = *GuideUIInGame::self;
  std::vector<Ref<Object>> items;
  if (step.text_y) items.emplace_back(layer.guide_Text->object());
  if (step.conditionType == touchSkillButton || step.conditionType == useSkill) {
    Object& button = Skill_UI::self->skills.at(step.slot)->object();
    items.emplace_back(button);
    layer.guideArrow->Init(button.WorldPosition() + kArrowOverButton, false);
  }
  if (step.points_at_goals) {
    items.insert(items.end(), {board.collectionTarget, layer.continueButton});
    layer.guideArrow->Init(board.collectionTarget->WorldPosition() + kArrowUnderGoals, true);
  }
  if (step.points_at_goals || step.conditionType == touchSkillButton)
    items.emplace_back(layer.guideArrow->object());

  LevelGuideOperate& runner = *LevelGuideOperate::self;
  // Begin has to come before LitArea, which measures the squares that Begin has just collected.
  runner.Begin(step, std::move(items));
  if (!step.text_y) return;
  layer.guide_Text->SetText(level, times);
  layer.guide_Text->SetPosition(*step.text_y, runner.LitArea(), BoardArea());
  if (step.points_at_goals) layer.guide_Text->KeepBelow(layer.guideArrow->Reach());
}

void LevelGuide::OffGuide() {
  LevelGuideOperate::self->End();
  // The component is gone after this, so the rest may use only globals and locals, no members.
  DestroyComponentNow();
  TheBoard().hint->SetOn(true);
  Skill_UI& bar = *Skill_UI::self;
  bar.taught.reset();
  bar.SetEnabled(true);
  bar.OpenButton();
  // Comes after the runner's End, which makes the step's lit squares untouchable again.
  SetCellsTouchable(true);
  SendSkill::self->Enabled();
}

}  // namespace tilva
