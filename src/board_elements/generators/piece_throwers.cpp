/*
 * Throws a group of falling pieces, of the kind that the generator's goal names, onto squares
 * drawn and reserved in advance. A temporary component launches them one after another, places the
 * real pieces hidden, and counts the landings. When the last picture has landed, it frees the
 * squares, lets the surviving pieces loose together and removes itself.
 */
#include "board_elements/generators/piece_throwers.h"

#include "board/grid/cell.h"
#include "board/pieces/gravity_block.h"
#include "board_elements/common/board_work.h"
#include "board_elements/common/sounds.h"
#include "board_elements/generators/thrown_item.h"
#include "engine/core/log.h"

namespace tilva {
namespace {

// The states are indexed by the hit points left, so they play from last to first: hat_1_to_2 at 2,
// hat_2_to_3 at 1 and hat_3_to_throw at 0. The throw itself comes 0.43 + 0.216 = 0.646 seconds
// after the third hit.
constexpr GeneratorBlock::Style kHat{.hit_states = {"hat_3_to_throw", "hat_2_to_3", "hat_1_to_2"},
                                     .closing_state = "hat_disable",
                                     .wind_up_time = 0.43f,
                                     .throw_time = 0.216f,
                                     .recovery_time = 0.614f};
constexpr GeneratorBlock::Style kJar{
    .hit_states = {"PumpkinJar_Fire", "PumpkinJar_Trigger", "PumpkinJar_Trigger"},
    .closing_state = "Change",
    .wind_up_time = kHat.wind_up_time,
    .throw_time = kHat.throw_time,
    .recovery_time = kHat.recovery_time};

constexpr float kLaunchInterval = 0.04f;
/// The flight curves towards a point this far above its square.
constexpr float kArcHeight = 4;

/// One throw. Its pieces lie hidden in their squares, and join the board together when the last one lands.
class Volley final : public Component {
 public:
  Volley(const PieceKind& thrown, std::vector<Ref<Cell>> squares)
      : thrown_(thrown), targets(std::move(squares)) {}

  Sequence Launch() {
    for (auto square = targets.rbegin(); square != targets.rend(); ++square) {
      // No piece has been launched before the first square, so only the later ones wait.
      co_await Seconds(blocks.empty() ? 0 : kLaunchInterval);
      LaunchOnto(**square);
    }
  }

 private:
  void LaunchOnto(Cell& square) {
    PlayAnyTake("magic_hat_state_", 2);
    const Vec2 from = object().WorldPosition();
    // The capture reads the square's old piece, or null, before AddBlock below puts the new one
    // there. It has to stay ahead of that call, or Land would destroy the wrong piece.
    ThrowItem(thrown_.art, from, {from.x, square.position().y + kArcHeight}, square,
              {this, [this, replaced = square.block] { Land(replaced); }});

    Block& piece = TheBoard().MakePiece(thrown_);
    piece.PlaceAt(square);
    SetInFlight(piece, true);
    square.AddBlock(&piece);
    blocks.emplace_back(piece.As<GravityBlock>());
  }

  void Land(Block* replaced) {
    if (replaced != nullptr) replaced->object().Destroy();
    // Compared with the squares, not with the pieces launched so far, so an early landing cannot
    // end the volley while others are still to be launched.
    if (++landed_ < targets.size()) return;

    for (const Ref<Cell>& square : targets) square->RemoveOccupy();
    // A piece may have gone or been triggered while the others were in the air.
    std::erase_if(blocks, [](const Ref<GravityBlock>& piece) { return !piece || piece->triggered; });
    for (const Ref<GravityBlock>& piece : blocks) SetInFlight(*piece, false);
    // A separate loop, so that no piece ends its move while another of the volley is still held in
    // flight.
    for (const Ref<GravityBlock>& piece : blocks) piece->MoveEnd(false);
    DestroyComponent();
  }

  const PieceKind& thrown_;
  std::vector<Ref<Cell>> targets;
  std::vector<Ref<GravityBlock>> blocks;
  std::size_t landed_ = 0;
};

}  // namespace

// All or nothing: with two squares for three pieces, nothing is reserved and 0 is returned, which
// leaves the shared count as it was.
int PieceThrower::Throw(int count) {
  std::vector<Cell*> free = LandingSquares();
  if (std::ssize(free) < count) {
    OnNoRoom();
    return 0;
  }
  std::vector<Ref<Cell>> squares;
  while (std::ssize(squares) < count) ReserveForLanding(*squares.emplace_back(DrawSquare(free)));

  Volley& volley = object().Add<Volley>(*TheBoard().KindOf(GoalId()), std::move(squares));
  TheBoard().TrackWork(volley);
  volley.StartSequence(volley.Launch());
  return count;
}

HatBlock::HatBlock(const PieceKind& kind) : PieceThrower(kind, kHat) {}

GeneratorTarget& HatBlock::Target() const { return BoardWide<HatTarget>(); }

PumpkinJarBlock::PumpkinJarBlock(const PieceKind& kind) : PieceThrower(kind, kJar) {}

GeneratorTarget& PumpkinJarBlock::Target() const { return BoardWide<PumpkinTarget>(); }

void PumpkinJarBlock::OnNoRoom() { LogDebug("南瓜发不了"); }

}  // namespace tilva
