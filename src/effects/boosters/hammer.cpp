#include "effects/boosters/hammer.h"

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/specials/cell_hit.h"
#include "effects/looks/blasts.h"
#include "effects/looks/views.h"
#include "engine/animation/rig.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

constexpr float kSecondsToHit = .6f;
constexpr float kSecondsAfterHit = .4f;

}  // namespace

void HammerSkill::Initialize(Cell& square) {
  animator = AddView(object(), "hammer", "swing");
  // It is swung from the middle of the board, so that it stays on the screen.
  if (square.position().x > 0) animator->object().SetScale({-1, 1});
  StartSequence(Swing(square));
}

Sequence HammerSkill::Swing(Ref<Cell> who) {
  TheBoard().AddProtect();
  AudioManager::PlayAudio("hammer_use");
  who->AddOccupy();

  co_await Seconds(kSecondsToHit);
  CellHitter(hit_rule::kHammer).Hit(*who);
  ShowBlast(Blast::kHammerHit, who->position());

  co_await Seconds(kSecondsAfterHit);
  Destroy();
  who->RemoveOccupy();
  TheBoard().RemoveProtect();
}

}  // namespace tilva
