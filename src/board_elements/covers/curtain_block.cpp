/*
 * Opens a curtain over a rectangle of squares once its token has counted down to zero. ApplyRecord
 * sets the hit points first, then draws the sheet and builds the token, which copies them into its
 * own countdown. Receive lowers that number, and at zero Explode runs as board work and ends in
 * CurtainBlock::Open. The token is a child of the curtain's object and goes with it.
 */
#include "board_elements/covers/curtain_block.h"

#include <fmt/format.h>

#include <array>

#include "board/grid/cell.h"
#include "board/pieces/basic_block.h"
#include "board/records/level_data.h"
#include "board_elements/common/board_work.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"
#include "engine/animation/animator.h"
#include "engine/draw/label.h"

namespace tilva {
namespace {

constexpr float kOpeningDelay = 1.26f;

/// Where the token's chain is fixed, above the middle of the top row.
constexpr float kHookHeight = 0.43f;
constexpr float kChainLinkLength = 0.32f;
/// From the end of the chain to the middle of the medallion, and from there to its colour and its number.
constexpr float kMedallionDrop = 0.62f;
constexpr Vec2 kColourOffset{0, 0.08f};
constexpr Vec2 kNumberOffset{0, -0.54f};
constexpr float kColourScale = 0.62f;

std::string_view Third(int index, int count, const std::array<std::string_view, 3>& names) {
  // A single row or column gets the first name, since index 0 is tested first; of four, the inner
  // two share the middle name.
  return names[index == 0 ? 0 : index == count - 1 ? 2 : 1];
}

/// A chain that reaches to the middle of a curtain `height` squares high; returns the medallion at its end.
Object& HangMedallion(Object& hook, int height) {
  // For a height of 4, (2 - 0.62) / 0.32 is 4.3, so 4 links; the medallion then hangs 1.9 below
  // the hook, close to the curtain's middle. A height of 1 gives no links.
  const int links = static_cast<int>((height / 2.f - kMedallionDrop) / kChainLinkLength);
  for (int link = 0; link < links; ++link) {
    AddSprite(hook, "link", "elements/curtain_chain").object().At(0, -(link + 0.5f) * kChainLinkLength);
  }
  return AddSprite(hook, "medallion", "elements/curtain_token")
      .object()
      .At(0, -links * kChainLinkLength - kMedallionDrop);
}

}  // namespace

// Relies on the curtain ids running in the order of the colour ids, so the distance from
// redcurtain is the distance from red.
CurtainBlock::CurtainBlock(const PieceKind& kind)
    : TopBlock(kind), targetID(kind.id() - IdOf(BlockType::redcurtain) + IdOf(BlockType::red)) {}

void CurtainBlock::ApplyRecord(const BlockDtat& record) {
  hp = setHP = record.l;
  DrawSheet();
  // The squares of the top row have their middles at 0, 1, 2, so a width of 3 puts the hook at 1.
  token = object().AddChild("token").At((size.x - 1) / 2.f, kHookHeight).Add<CurtainToken>(*this);
}

BlockDtat CurtainBlock::Record() const {
  BlockDtat record = Block::Record();
  record.w = size.x;
  record.h = size.y;
  record.l = setHP;
  return record;
}

void CurtainBlock::Register() { TheBoard().AddCurtainToken(*token); }

void CurtainBlock::DrawSheet() {
  sprite->SetEnabled(false);
  for (int row = 0; row < size.y; ++row) {
    for (int column = 0; column < size.x; ++column) {
      const std::string tile = fmt::format("curtain_{}_{}", Third(row, size.y, {"top", "middle", "bottom"}),
                                           Third(column, size.x, {"left", "centre", "right"}));
      AddPart(*this, ColouredPicture(targetID, tile), {column, -row});
    }
  }
}

std::vector<Cell*> CurtainBlock::Area() const {
  std::vector<Cell*> area;
  for (int row = 0; row < size.y; ++row) {
    for (int column = 0; column < size.x; ++column) area.push_back(cell()->Neighbour({column, -row}));
  }
  return area;
}

void CurtainBlock::Open() {
  const std::vector<Cell*> area = Area();
  for (Cell* square : area) {
    square->SetTop(nullptr);
    ShowSplash(square->position(), TintOfColour(targetID));
  }
  // A second pass, so that no piece gets MoveEnd while part of the area is still covered.
  for (Cell* square : area) {
    if (square->block && square->block->IsColour()) square->block->As<BasicBlock>()->MoveEnd(false);
  }
  object().Destroy();
}

CurtainToken::CurtainToken(CurtainBlock& curtain)
    : id(curtain.targetID), count(curtain.hp), master(curtain), textCount(curtain.hp) {
  Object& medallion = HangMedallion(object(), curtain.size.y);
  sr = AddSprite(medallion, "colour", TheBoard().KindOf(id)->art).object();
  sr->SetLocalPosition(kColourOffset).SetScale(kColourScale);
  countText = AddNumber(medallion, kNumberOffset, 0.6f);
  countText->SetNumber(textCount);
  animator = object().Add<Animator>("elements/curtain_token");
}

void CurtainToken::Receive(Side from) {
  // Arrivals after zero are dropped, which keeps Explode from starting twice.
  if (textCount <= 0) return;
  countText->SetNumber(--textCount);
  ShowSparkles(sr->WorldPosition(), TintOfColour(id));
  if (textCount == 0) return RunAsWork(object(), Explode());
  animator->Play(from == Side::kLeft ? "TokenLeft" : "TokenRight");
  PlayAudio("curtain_collect");
}

Sequence CurtainToken::Explode() {
  animator->Play("TokenExplode");
  PlayAudio("curtain_chain_break");
  co_await Seconds(kOpeningDelay);
  ShowBreaking(sr->WorldPosition(), material::kBrass, 2);
  // Destroys the token's own object along with the curtain, so it has to come last.
  master->Open();
}

}  // namespace tilva
