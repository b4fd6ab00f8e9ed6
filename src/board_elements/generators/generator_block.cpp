/*
 * Spends hit points one hit at a time, then runs a timed coroutine that refills them, throws, and
 * draws down a count shared by the generators of one kind. Hits are refused while that cycle runs.
 * When the shared count is used up, the listed generators are closed together, so Register has to
 * fill in both count and list beforehand.
 */
#include "board_elements/generators/generator_block.h"

#include <algorithm>

#include "board/goals/collection_node.h"
#include "board_elements/common/board_work.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"

namespace tilva {

void GeneratorBlock::Register() {
  const CollectedTarget* goal = TheBoard().collectionNode->Find(GoalId());
  Target().count = goal != nullptr ? goal->count : 0;
  std::erase_if(Target().generators,
                [this](const Ref<GeneratorBlock>& listed) { return !listed || listed == this; });
  Target().generators.emplace_back(this);
}

void GeneratorBlock::Triggered() {
  if (gengrating || triggered || hp <= 0) return;
  --hp;
  ShowSparkles(position());
  ShowStage(*this);
  Animate(style_.hit_states.at(hp));
  if (hp == 0) RunAsWork(object(), ThrowCycle());
}

Sequence GeneratorBlock::ThrowCycle() {
  gengrating = true;
  co_await Seconds(style_.wind_up_time);
  if (!triggered) Animate("hat_throw");
  co_await Seconds(style_.throw_time);
  GenerateOrOff();
  co_await Seconds(style_.recovery_time);
  gengrating = false;
}

void GeneratorBlock::GenerateOrOff() {
  if (Target().count <= 0) return OnExhausted();
  hp = setHP;
  propellerLocking.clear();
  ShowStage(*this);
  // Three grass tiles worth 2 units each take a count of 8 to 2, and two more take it to -2, hence
  // the test for <= 0. A throw that returns 0 leaves the count for a later cycle.
  Target().count -= Throw(std::min(Target().count, kThrowSize));
  if (Target().count <= 0) End();
}

void GeneratorBlock::End() {
  RideoEnd();
  for (const Ref<GeneratorBlock>& generator : Target().generators) {
    if (generator) generator->RideoEnd();
  }
}

void GeneratorBlock::RideoEnd() {
  if (triggered) return;
  Retire(*this);
  ShowVariant(*this, "closed");
  Animate(style_.closing_state);
}

}  // namespace tilva
