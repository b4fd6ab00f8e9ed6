#include "board_elements/common/board_work.h"

namespace tilva {
namespace {

/// Exists for as long as its sequence runs.
class Work final : public Component {
 public:
  Sequence Run(Sequence sequence) {
    co_await sequence;
    DestroyComponent();
  }
};

}  // namespace

void RunAsWork(Object& owner, Sequence sequence) {
  Work& work = owner.Add<Work>();
  TheBoard().TrackWork(work);
  work.StartSequence(work.Run(std::move(sequence)));
}

bool IsBoardDisturbed() { return TheBoard().protect > 0 || TheBoard().rocketHAndBombSkill > 0; }

}  // namespace tilva
