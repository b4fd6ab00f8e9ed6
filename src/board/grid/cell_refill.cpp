// How a generator square chooses and makes its next piece.

#include <algorithm>

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/fall_route.h"
#include "board/match/magician.h"
#include "board/specials/skill_blocks.h"
#include "engine/time/random.h"

namespace tilva {
namespace {

constexpr int kNone = -1;
constexpr int kAllColours[kColourCount] = {0, 1, 2, 3, 4};
constexpr float kFirstWait = 0.02f;
/// The length of a run of one colour.
constexpr int kContinuous = 3;

/// The index of a kind that a generator can drop; `kNone` for any other id.
int DroppableIndex(int id) {
  const int index = TheBoard().IndexOf(id);
  return index >= 0 && TheBoard().blocks[index]->Falls() ? index : kNone;
}

bool IsBudgetSpent(int id) {
  const CollectionNode::Budget* budget = TheBoard().collectionNode->BudgetOf(id);
  return budget && budget->remaining <= 0;
}

int AnyColourInPlay() {
  const std::vector<int>& colours = TheBoard().generateIDs;
  return colours.empty() ? RulesRandom().Pick(kAllColours) : RulesRandom().Pick(colours);
}

int DrawFromDropList() {
  Developer& board = TheBoard();
  const int index =
      board.probabilityIDs.empty() ? kNone : DroppableIndex(RulesRandom().Pick(board.probabilityIDs));
  return index != kNone ? index : AnyColourInPlay();
}

/// Where a piece made on `generator` would come to rest.
const Cell& FindTargetCoordinate(const Cell& generator) {
  const Cell* square = &generator;
  while (const Cell* next = NextInFall(*square, Sliding::kIgnoringChains)) square = next;
  return *square;
}

}  // namespace

void Cell::RemoveBlock(Block* before) {
  block = nullptr;
  FallsMayHaveChanged();
  if (generator) {
    GravityBlock& piece = *Generate().As<GravityBlock>();
    block = piece;
    piece.SetSkillProtect(true);
    piece.SetSkillH(position_.y);
    piece.waitTimer = kFirstWait;
    if (before && before->Falls()) piece.Follow(*before->As<GravityBlock>(), position_.y);
  }
  cellBlockChange();
}

Block& Cell::Generate() {
  if (TheBoard().completed) return CreateBlock(ColourForWonLevel(), true);
  if (const int index = NextFixedKind(); index != kNone) return CreateBlock(index, true);
  if (const int index = NextListedKind(); index != kNone) return CreateBlock(index, true);
  return CreateBlock(DrawFromDropList(), false);
}

// Once the level is won, no new piece starts a cascade that would keep the player waiting.
int Cell::ColourForWonLevel() const {
  const Cell& target = FindTargetCoordinate(*this);
  std::vector<int> harmless;
  for (const int index : kAllColours) {
    if (!Magician::CompletesMatch(target, index + 1, Developer::IsBlockForGenerate))
      harmless.push_back(index);
  }
  return harmless.empty() ? RulesRandom().Pick(kAllColours) : RulesRandom().Pick(harmless);
}

int Cell::NextFixedKind() {
  if (!isFixedGenerate) return kNone;
  if (isfixedTargetCount) {
    if (fixedCount <= 0) return kNone;
    --fixedCount;
  }
  return DroppableIndex(fixedGenerateType);
}

int Cell::NextListedKind() {
  const int length = static_cast<int>(generateList.size());
  if (length == 0 || (once && onceCount >= length)) return kNone;
  if (onceCount >= length) onceCount = 0;
  const bool in_order = once || loop;
  const int entry = in_order ? onceCount : RulesRandom().Int(0, length);
  const int kind_id = generateList[entry];
  generateForm.resize(length);

  if (IsBudgetSpent(kind_id)) {
    for (int i = length - 1; i >= 0; --i) {
      if (generateList[i] == kind_id) generateForm.erase(generateForm.begin() + i);
    }
    std::erase(generateList, kind_id);
    onceCount = 0;
    return kNone;
  }
  if (kind_id == BlockType::rocket) rocketVertical = generateForm[entry] != 0;
  if (in_order) ++onceCount;
  return DroppableIndex(kind_id);
}

Block& Cell::CreateBlock(int index, bool fix) {
  if (onContinuous) {
    index = continuousId;
    if (++continueCount >= kContinuous) {
      onContinuous = false;
      continueCount = numberK = 0;
      currentContinuous = 1;
      lastId = kNone;
    }
  }
  Developer& board = TheBoard();
  const PieceKind& kind = *board.blocks[index];
  // The last piece that a goal's budget allows takes its kind out of the drop list. A budget that the pieces
  // on the board have already spent when the level starts leaves it there, so such a kind keeps dropping.
  if (auto* budget = board.collectionNode->BudgetOf(kind.id()); budget && budget->remaining > 0) {
    if (--budget->remaining == 0) std::erase(board.probabilityIDs, kind.id());
  }

  Block& piece = board.MakePiece(kind);
  if (kind.type == BlockType::rocket) piece.As<RocketBlock>()->Initialize(rocketVertical);
  piece.PlaceAt(*this);
  piece.object().SetWorldPosition(position_ + Vec2{0, 1});
  if (!fix) DropInSuccession(index);
  return piece;
}

void Cell::DropInSuccession(int index) {
  if (onContinuous) return;
  const Developer& board = TheBoard();
  if (std::exchange(lastId, index) == index) {
    if (++currentContinuous >= kContinuous) numberK = 0;
    return;
  }
  currentContinuous = 1;
  if (++numberK < board.k || board.m <= 0) return;
  if (RulesRandom().Int(0, 100) < board.m && !board.generateIDs.empty()) {
    onContinuous = true;
    continuousId = RulesRandom().Pick(board.generateIDs);
  }
}

}  // namespace tilva
