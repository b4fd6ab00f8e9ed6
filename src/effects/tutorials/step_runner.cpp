#include "effects/tutorials/step_runner.h"

#include <algorithm>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"
#include "board/rest_check.h"
#include "effects/booster_bar/booster_bar.h"
#include "effects/booster_bar/booster_button.h"
#include "effects/hint/prompt.h"
#include "effects/tutorials/guide_layer.h"
#include "engine/animation/rig.h"
#include "engine/draw/line.h"
#include "engine/input/input.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

using enum TutorialStep::ConditionType;

constexpr std::string_view kLiftedTag = "NoHideUI";
/// A step that any tap ends ignores taps for this long.
constexpr float protectTime = .5f;
/// A step that cannot be done is skipped after this long; a board can be still for a moment in mid-cascade.
constexpr float kPatience = 1;

// The hand: where it is from the square that it points at, and the parts of its gestures.
constexpr Vec2 offset{.2f, -.61f};
constexpr float kTapTime = .5f;
constexpr float kGripTime = .5f;
constexpr float setMoveTime = .3f;
constexpr float kRestTime = 1.1f;

Cell& Square(Vec2i at) { return TheBoard().cellMatrix->At(at); }

/// Only a special takes a tap, and a damaged level may not have made the one that its tutorial counts on.
bool AsksForImpossibleTap(const TutorialStep& step) {
  if (step.conditionType != clickCell) return false;
  const Block* piece = Square(step.a).block;
  return !(piece && piece->IsSpecial()) && IsStill(TheBoard());
}

}  // namespace

void LevelGuideOperate::OnCreate() {
  self = this;
  Prompt::prompt->tutorial = this;
  SetEnabled(false);
}

void LevelGuideOperate::Begin(const TutorialStep& step, std::vector<Ref<Object>> items) {
  step_ = step;
  for (const Vec2i& square : step.cells) highCells.emplace_back(Square(square));
  protectTimer = impossible_for_ = 0;
  TheBoard().showMaskLoad();
  Skill_UI::self->OffButton();
  // The shuffle waits for a quiet board, and none becomes quiet while this is enabled.
  SetEnabled(step.conditionType != useSkill);
  switch (step.conditionType) {
    case changePosition:
      SetChange();
      break;
    case clickCell:
      SetClickCell();
      break;
    case touchSkillButton:
      SetTouchSkillButton();
      break;
    case useSkill:
      SetReleaseSkill();
      break;
    case touchAny:
      break;
  }
  for (Cell* square : highCells) square->SetGuideHighLight(true);
  displayItems = std::move(items);
  ShowItems();
}

Rect LevelGuideOperate::LitArea() const {
  if (highCells.empty()) return {};
  Rect centres{highCells.front()->position(), highCells.front()->position()};
  for (const Cell* square : highCells) centres = centres.Including(square->position());
  return {centres.min - .5f, centres.max + .5f};
}

void LevelGuideOperate::SetChange() {
  Square(step_->a).bc2d = Square(step_->b).bc2d = true;
  TheBoard().lawDirection.Replace({this, &LevelGuideOperate::LawDirection});
  TheBoard().lawClick.Replace([](Vec2i) { return false; });
  StartSequence(ShowDrag(Square(step_->a).position(), Square(step_->b).position()));
}

void LevelGuideOperate::SetClickCell() {
  Square(step_->a).bc2d = true;
  TheBoard().lawClick.Replace({this, &LevelGuideOperate::ClickCell});
  TheBoard().lawDirection.Replace([](Vec2i, Vec2i) { return false; });
  StartSequence(ShowTap(Square(step_->a).position()));
}

void LevelGuideOperate::SetTouchSkillButton() {
  Skill_UI& bar = *Skill_UI::self;
  bar.SetEnabled(true);
  bar.taught = step_->slot;
  bar.skills.at(step_->slot)->SetInteractable(true);
  bar.radioClick = {this, [this](int) { Completed(); }};
}

void LevelGuideOperate::SetReleaseSkill() {
  Skill_UI& bar = *Skill_UI::self;
  bar.Durk();
  // A tap in the pause before this step may have called the booster off; it must then be chosen again.
  bar.skills.at(step_->slot)->SetInteractable(!bar.useing);
  if (highCells.empty()) {
    for (Cell* square : TheBoard().cellMatrix->cells()) {
      if (square->IsPlayable()) highCells.emplace_back(square);
    }
  }
  for (Cell* square : highCells) square->bc2d = true;
  // Leaving target mode has opened the board's gates: while the booster is chosen its lock holds the board,
  // and a player who calls it off may play a move meanwhile.
  bar.radioReleaseSkill = {this, [this](int) { Completed(); }};
}

void LevelGuideOperate::OnUpdate() {
  impossible_for_ = AsksForImpossibleTap(*step_) ? impossible_for_ + DeltaTime() : 0;
  if (impossible_for_ > kPatience) return Completed();
  if (step_->conditionType != touchAny) return;
  if (protectTimer < protectTime) {
    protectTimer += DeltaTime();
  } else if (input().WentDown()) {
    Completed();
  }
}

bool LevelGuideOperate::LawDirection(Vec2i from, Vec2i to) {
  const bool asked_for = (from == step_->a && to == step_->b) || (from == step_->b && to == step_->a);
  if (asked_for) Completed();
  return asked_for;
}

bool LevelGuideOperate::ClickCell(Vec2i square) {
  const bool asked_for = square == step_->a;
  if (asked_for) Completed();
  return asked_for;
}

void LevelGuideOperate::Completed() {
  End();
  okay();
}

void LevelGuideOperate::End() {
  if (!step_) return;
  Developer& board = TheBoard();
  Skill_UI& bar = *Skill_UI::self;
  board.guideMask->SetActive(false);
  for (Cell* square : highCells) {
    square->SetGuideHighLight(false);
    square->bc2d = false;
  }
  board.lawClick.Open();
  board.lawDirection.Open();
  bar.radioClick = {};
  bar.radioReleaseSkill = {};
  if (step_->conditionType == useSkill) bar.SetEnabled(false);
  HideItems();
  StopSequences();
  GuideUIInGame::self->hand->object().SetActive(false);
  GuideUIInGame::self->tr->object().SetActive(false);
  SetEnabled(false);
  highCells.clear();
  step_.reset();
}

void LevelGuideOperate::ShowItems() {
  beforeParents.clear();
  for (Object* item : displayItems) {
    beforeParents.emplace_back(item->parent());
    if (item->tag() == kLiftedTag) {
      item->SetParent(GuideUIInGame::self->object()).SetSiblingIndex(0);
    } else {
      item->SetActive(true);
    }
  }
}

void LevelGuideOperate::HideItems() {
  for (std::size_t index = 0; index < displayItems.size(); ++index) {
    Object& item = *displayItems[index];
    item.tag() == kLiftedTag ? item.SetParent(*beforeParents[index]) : item.SetActive(false);
  }
  displayItems.clear();
}

Sequence LevelGuideOperate::ShowDrag(Vec2 from, Vec2 to) {
  const Ref<Rig> hand = GuideUIInGame::self->hand;
  const Ref<Trail> tr = GuideUIInGame::self->tr;
  const auto move_to = [hand, tr](Vec2 point) {
    tr->object().SetActive(true).SetWorldPosition(point);
    hand->object().SetActive(true).SetWorldPosition(point + offset);
  };
  while (true) {
    move_to(from);
    tr->Clear();
    hand->Set(0, "shouzhi_dianji", false);
    co_await Seconds(kTapTime);
    hand->Set(0, "shouzhi_yidong", false);
    co_await Seconds(kGripTime);
    for (float moved = 0; moved < setMoveTime;) {
      co_await NextFrame();
      moved = std::min(moved + DeltaTime(), setMoveTime);
      move_to(Lerp(from, to, moved / setMoveTime));
    }
    hand->Set(0, "shouzhi_yidong_xiaoshi", false);
    co_await Seconds(kRestTime);
  }
}

Sequence LevelGuideOperate::ShowTap(Vec2 square) {
  co_await Seconds(kRestTime);
  Rig& hand = *GuideUIInGame::self->hand;
  hand.object().SetActive(true).SetWorldPosition(square + offset);
  hand.Set(0, "shouzhi_dianji", true);
}

}  // namespace tilva
