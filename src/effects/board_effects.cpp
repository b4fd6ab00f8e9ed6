/*
 * Turns each request from the board into a new effect on an object of its own. MakeEffect places
 * and constructs it, and the Initialize or Init call that follows hands over the grid or squares
 * and the details of the shot. The grid is looked up afresh for each request and never stored,
 * which is why AddEffects can run before the board has one.
 */
#include "effects/board_effects.h"

#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/seams.h"
#include "effects/base/make_effect.h"
#include "effects/base/object_pools.h"
#include "effects/boosters/hammer.h"
#include "effects/boosters/line_boosters.h"
#include "effects/hint/prompt.h"
#include "effects/propellers/carrier.h"
#include "effects/propellers/propeller.h"
#include "effects/specials/bombs.h"
#include "effects/specials/colour_sweeps.h"
#include "effects/specials/rockets.h"
#include "effects/specials/waves.h"

namespace tilva {
namespace {

/// Makes each effect that the board asks for, and starts it on the board's grid.
class BoardEffects final : public EffectFactory {
 public:
  void Propeller(Vec2 position, Vec2i from) override {
    MakeEffect<AirplaneSkill>("propeller", position).Initialize(Grid(), from);
  }

  void Rocket(Vec2 position, Vec2i from, RocketDirection direction) override {
    MakeEffect<RocketSkill>("rocket", position).Initialize(Grid(), from, direction);
  }

  void Bomb(Vec2 position, Vec2i from) override {
    MakeEffect<BombSkill>("bomb", position).Initialize(Grid(), from);
  }

  void ColourBall(Vec2 position, Vec2i from, std::optional<BlockType> partner, int colour) override {
    MakeEffect<ColorBallSkill>("colour ball", position).Initialize(Grid(), from, partner, colour);
  }

  void DoubleBomb(Cell& onto) override {
    // Placed on the square moved onto, which is also the centre handed over.
    MakeEffect<SuperBombSkill>("double bomb", onto.position()).Initialize(Grid(), onto.coordinate);
  }

  void DoubleBall(Cell& onto) override {
    MakeEffect<SuperColorballSkill>("double ball", onto.position()).Initialize(Grid());
  }

  void RocketWithBomb(Cell& from, Cell& onto) override {
    // Takes the two squares themselves, where most of the others take the grid and a coordinate.
    MakeEffect<SuperRocketSkill>("rocket with bomb", onto.position()).Init(from, onto);
  }

  void Carrier(Cell& from, Cell& onto, SkillBlock& carried) override {
    // The effect starts at `from`, and the last argument points back from the destination: from
    // {3, 4} onto {4, 4} gives {-1, 0}.
    MakeEffect<AirPlayAndOrOther>("carrier", from.position())
        .Initialize(Grid(), onto.coordinate, carried, from.coordinate - onto.coordinate);
  }

  void Mystery(Vec2 position, Vec2i from, int colour) override {
    MakeEffect<MysterySkill>("mystery", position).Initialize(Grid(), from, colour);
  }

  void Dynamite(Vec2 position) override {
    // Knows only its place in the world, as no square is passed along.
    MakeEffect<DynamiteSkill>("dynamite", position).Initialize(Grid());
  }

  void Hammer(Cell& square) override {
    MakeEffect<HammerSkill>("hammer", square.position()).Initialize(square);
  }

  void Arrow(int row) override {
    // A square's position is its centre and a square is one unit wide, so half a unit to the left
    // is the edge: a centre at -4 starts the arrow at -4.5.
    const Vec2 left_edge = Grid().At({0, row}).position() - Vec2{.5f, 0};
    MakeEffect<ArrowSkill>("arrow", left_edge).Initialize(Grid(), row);
  }

  void Cannon(int column) override {
    // The same half unit, downwards from the lowest square of the column.
    const Vec2 bottom_edge = Grid().At({column, 0}).position() - Vec2{0, .5f};
    MakeEffect<CannonSkill>("cannon", bottom_edge).Initialize(Grid(), column);
  }

 private:
  // Needs a grid on the board, so no effect may be asked for before there is one.
  static CellMatrix& Grid() { return *TheBoard().cellMatrix; }
};

}  // namespace

void AddEffects(Developer& board) {
  board.effects = board.object().Add<BoardEffects>();
  board.object().AddChild("pools").Add<ObjectPools>();
  board.hint = board.object().AddChild("hint").Add<Prompt>();
}

}  // namespace tilva
