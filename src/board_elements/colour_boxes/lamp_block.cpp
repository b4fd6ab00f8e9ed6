#include "board_elements/colour_boxes/lamp_block.h"

#include "board/developer.h"
#include "board/pieces/basic_block.h"
#include "board/records/level_data.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"
#include "engine/input/input.h"
#include "foundation/player/configuration.h"

namespace tilva {
namespace {

constexpr BlockType kCycle[] = {BlockType::yellow, BlockType::green, BlockType::blue, BlockType::red};
constexpr int kCycleLength = std::ssize(kCycle);
constexpr float kBulbSpacing = 0.86f;

int InCycle(int index) { return (index % kCycleLength + kCycleLength) % kCycleLength; }
int ColourAt(int index) { return IdOf(kCycle[InCycle(index)]); }

}  // namespace

LampBlock::LampBlock(const PieceKind& kind) : LargeObstacle(kind, "elements/lamp_board") {
  for (int row = 1; row >= -1; --row) {
    for (int column = -1; column <= 1; ++column) {
      bulbs_.emplace_back(AddPart(*this, "", Vec2(column, row) * kBulbSpacing).Get<Sprite>());
    }
  }
  SetFrom(0);
}

void LampBlock::InitStart() { TheBoard().lamps.emplace_back(this); }

void LampBlock::FrameUpdate() {
  LargeObstacle::FrameUpdate();
  // A maker's key: in a player's game, Space would turn every lamp to the colour that the player wants
  // without spending a move.
  if (Configuration::debugmode && input().WentDown(Key::kSpace)) MoveSpent();
}

void LampBlock::SetFrom(int index) {
  currentColor = InCycle(index);
  const Picture picture = ColouredPicture(ColourAt(currentColor), "bulb");
  for (const Ref<Sprite>& bulb : bulbs_) bulb->SetPicture(picture);
}

BlockDtat LampBlock::Record() const {
  BlockDtat record = Block::Record();
  record.form = currentColor;
  return record;
}

void LampBlock::MoveSpent() { SetFrom(currentColor + 1); }

bool LampBlock::ReactsTo(int colour) const {
  // A plain three strikes after its move has been spent, and so after the lamp has turned to its next
  // colour: judged by that colour, a match of the colour that the lamp showed would miss it, and a match of
  // the next colour, which it did not show, would hit it. It is judged by the colour that the player saw.
  const Developer& board = TheBoard();
  const int moves_since_match = board.movesSpent - board.strikingMatchMove.value_or(board.movesSpent);
  return colour == ColourAt(currentColor - moves_since_match);
}

void LampBlock::ColorTrigger(int colour) {
  if (ReactsTo(colour)) Triggered();
}

void LampBlock::Triggered() {
  if (hp <= 0) return;
  Object& bulb = bulbs_.at(bulbs_.size() - hp)->object();
  ShowBreaking(bulb.WorldPosition(), TintOfColour(ColourAt(currentColor)));
  bulb.SetActive(false);
  --hp;
  CountForGoal(*this);
  PlayAnyTake("lightbulb_shatter", 3);
  Animate("Block_Lamp_Three");
  if (hp > 0) return;
  PlayAudio("lightbulb_box_explode");
  Collapse(material::kBrass);
}

}  // namespace tilva
