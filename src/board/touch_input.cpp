// How the board reads the player's touch: a press selects, a drag swaps, a tap fires a special piece.

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/seams.h"
#include "board/specials/skill_blocks.h"
#include "board/swap/switches.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/input/input.h"
#include "engine/time/game_time.h"
#include "engine/ui/ui_queries.h"
#include "foundation/player/configuration.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

// The values are those of `selectedSkillId`, so they must keep their numbers.
enum ArmedBooster { kHammer = 1, kArrow, kCannon, kShuffle };

constexpr float kSlowMotion = 0.02f;
/// After a move into an empty square, both squares stay reserved at least this long.
constexpr float kEmptySwapHold = 0.1f;

/// 50 pixels on a screen that is 1920 high.
float DragThreshold() { return ScreenSize().y * 50 / 1920; }

// The longer axis decides: a drag of (-40, 60) goes up. Equal lengths count as horizontal.
Vec2i DirectionOf(Vec2 drag) {
  if (std::abs(drag.y) > std::abs(drag.x)) return drag.y > 0 ? step::kUp : step::kDown;
  return drag.x > 0 ? step::kRight : step::kLeft;
}

bool TakesSwap(const Cell& square) {
  if (!square.IsPlayable() || square.IsOccupied() || square.top) return false;
  // An empty square is a valid target, so a piece can be moved into a gap.
  return !square.block || (Developer::IsBlock(square) && square.block->Falls());
}

}  // namespace

Cell* Developer::CellUnderPointer() const {
  return cellMatrix ? cellMatrix->Touched(ScreenToWorld(input().pointer())) : nullptr;
}

void Developer::ReadDebugKeys() {
  // Switches between slow motion and normal speed.
  if (input().WentDown(KeyOf('T'))) SetTimeScale(TimeScale() > kSlowMotion ? kSlowMotion : 1);
  for (const char digit : {'1', '2', '3', '4', '5'}) {
    Cell* square = input().WentDown(KeyOf(digit)) && !editor ? CellUnderPointer() : nullptr;
    if (square) DeveloperCreateBlock(digit - '0', *square);
  }
}

void Developer::DeveloperCreateBlock(int n, Cell& square) {
  constexpr BlockType kByKey[] = {BlockType::airplane, BlockType::rocket, BlockType::rocket, BlockType::bomb,
                                  BlockType::colorball};
  if (n < 1 || n > std::ssize(kByKey) || !square.IsPlayable() || square.IsOccupied()) return;
  if (Block* old = square.block) {
    // Only a colour piece at rest is replaced. An empty square skips this test and is simply
    // filled.
    if (!old->IsColour() || old->triggered || old->working > 0) return;
    old->object().DestroyNow();
  }
  // Keys 2 and 3 both make a rocket: 2 a horizontal one, 3 a vertical one.
  if (auto* rocket = ReplacePiece(square, kByKey[n - 1]).As<RocketBlock>()) rocket->Initialize(n != 2);
}

void Developer::ReadTouch() {
  if (Configuration::editor && input().IsHeld(PointerButton::kSecondary)) {
    if (Cell* square = CellUnderPointer()) square->Down();
  }
  if (input().WentDown() && !Press()) return;
  // Runs before the release is read, so a fast swipe that starts and ends within one frame can
  // still swap. `Drag` then drops the press, and `Release` finds no piece to treat as tapped.
  if (mouseInCell) Drag();
  if (input().WentUp()) Release();
}

bool Developer::Press() {
  if (protect > 0 || (editor && !editor->IsTestPlaying())) return false;
  // Forgets the last press before the checks below can refuse this one, so no old selection is
  // left for a later drag.
  DropPress();
  Cell* square = CellUnderPointer();
  // Some panels take no lock, and a tap on one must not reach the piece beneath.
  if (!square || IsPointerOverUi()) return false;
  if (selectedSkill) {
    FireArmedBooster(*square);
    // False although the touch was used: the press belongs to the booster and must not start a
    // drag or a tap.
    return false;
  }
  mouseInCell = square;
  mouseSelectBlock = MouseSelectBlock(*square);
  if (mouseSelectBlock) began = input().pointer();
  return true;
}

void Developer::FireArmedBooster(Cell& square) {
  // Disarmed first, so one press spends one booster. The arrow is given the row of the square and
  // the cannon its column.
  selectedSkill = false;
  switch (selectedSkillId) {
    case kHammer:
      effects->Hammer(square);
      break;
    case kArrow:
      effects->Arrow(square.coordinate.y);
      break;
    case kCannon:
      effects->Cannon(square.coordinate.x);
      break;
    case kShuffle:
      hint->Shuffle();
      break;
  }
}

void Developer::Drag() {
  const Vec2 drag = input().pointer() - began;
  // On a screen 960 pixels high the threshold is 25 pixels; a shorter movement keeps the press
  // open and can still end as a tap.
  if (glm::length(drag) < DragThreshold()) return;
  if (!TrySwap(DirectionOf(drag))) AudioManager::PlayAudio("impossible_move");
  // Dropped whether or not the swap was made, so one press gives one attempt and one sound at
  // most.
  DropPress();
}

bool Developer::TrySwap(Vec2i direction) {
  Cell& from = *mouseInCell;
  Cell* onto = from.Neighbour(direction);
  // The square is read again because its piece may have fallen, changed or gone since the press.
  if (!mouseSelectBlock || MouseSelectBlock(from) != mouseSelectBlock || !mouseSelectBlock->Falls())
    return false;
  // The gate comes last: a tutorial takes being asked as the swap being made.
  if (!onto || !TakesSwap(*onto) || !lawDirection(from.coordinate, onto->coordinate)) return false;

  // Has to be tested before `Switches` is made, whose constructor already puts the dragged piece
  // into `onto`.
  if (!onto->block) {
    HoldCell(from, kEmptySwapHold);
    HoldCell(*onto, kEmptySwapHold);
  }
  TrackWork(object().Add<Switches>(from, *onto));
  return true;
}

void Developer::Release() {
  // Read before `DropPress` clears the square. It counts as a tap only if the piece that was
  // pressed is still there.
  Block* piece = mouseInCell ? MouseSelectBlock(*mouseInCell) : nullptr;
  const bool tapped = piece && piece == mouseSelectBlock;
  DropPress();
  // `lawClick` is asked last, so only for a tap on a special piece.
  if (!tapped || !piece->IsSpecial() || !lawClick(piece->coordinate)) return;
  // A colour ball ignores `Triggered` until the level is completed, so a tap needs this call. The
  // `Triggered` below then does no harm, because the ball is already set off.
  if (auto* ball = piece->As<ColorBallBlock>()) ball->SpecialTrigger();
  piece->Triggered();
  SubControls();
}

void Developer::DropPress() {
  mouseInCell = nullptr;
  mouseSelectBlock = nullptr;
}

}  // namespace tilva
