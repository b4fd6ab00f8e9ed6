/*
 * Finds the two rarest colours on the board and replaces the pieces of the second, one at a time,
 * with pieces of the first. The board is locked from the start until the last piece is done; then
 * the new pieces are told that their move has ended, the effect goes and `end` is called.
 */
#include "effects/boosters/shuffle_booster.h"

#include <algorithm>

#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/basic_block.h"
#include "effects/base/make_effect.h"
#include "effects/looks/blasts.h"
#include "engine/core/log.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

constexpr float kSecondsPerPiece = .1f;

/// An effect that was still pending may have taken or moved a piece since it was listed.
bool IsStillIdle(const Block* piece) {
  return piece != nullptr && piece->cell()->block == piece && Developer::IsBasicBlock(*piece->cell());
}

}  // namespace

ShuffleSkill* ShuffleSkill::Release() {
  std::vector<Group> groups(IdOf(BlockType::yellow));
  for (const Cell* square : TheBoard().cellMatrix->cells()) {
    if (Developer::IsBasicBlock(*square) && square->block->id != BlockType::purple) {
      groups[square->block->id - 1].push_back(square->block);
    }
  }
  // The indexes stand for colours only until the empty groups are removed, and after that there
  // may be fewer than four.
  LogDebug("{} {} {} {}", groups[0].size(), groups[1].size(), groups[2].size(), groups[3].size());
  std::erase_if(groups, [](const Group& group) { return group.empty(); });
  if (groups.size() < 2) return nullptr;
  // Sizes 5, 0, 12 and 8 have become 5, 12 and 8 and are now sorted to 5, 8, 12, so the group of 8
  // takes the colour of the 5. Equal sizes keep the order of their ids.
  std::ranges::stable_sort(groups, {}, [](const Group& group) { return group.size(); });

  ShuffleSkill& shuffle = MakeEffect<ShuffleSkill>("shuffle", {});
  shuffle.Init(groups);
  // The sequence waits before its first piece, so the caller still has time to set `end`.
  return &shuffle;
}

void ShuffleSkill::Init(const std::vector<Group>& lists) {
  TheBoard().AddProtect();
  // The group is copied into the sequence, which outlives the caller's lists.
  StartSequence(Run(lists[1], lists[0].front()->id));
}

Sequence ShuffleSkill::Run(Group pieces, int colour) {
  LogDebug("tar id {}", colour);
  for (const Ref<Block>& piece : pieces) {
    co_await Seconds(kSecondsPerPiece);
    if (IsStillIdle(piece)) Turn(*piece, colour);
  }

  TheBoard().RemoveProtect();
  for (GravityBlock* piece : newblocks) {
    if (piece != nullptr && !piece->triggered) piece->MoveEnd(false);
  }
  object().Destroy();
  end();
}

// The old piece just vanishes, so it counts for no goal.
void ShuffleSkill::Turn(Block& piece, int colour) {
  Cell& square = *piece.cell();
  GravityBlock& turned = *TheBoard().MakePiece(TypeOf(colour)).As<GravityBlock>();
  turned.PlaceAt(square);
  piece.object().Destroy();
  square.AddBlock(&turned);
  newblocks.emplace_back(turned);
  AudioManager::PlayAudio("match_explode1");
  ShowBlast(Blast::kTransformation, square.position(), Lerp(TintOfColour(colour), kWhite, .5f));
}

}  // namespace tilva
