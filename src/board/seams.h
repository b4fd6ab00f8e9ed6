#pragma once

#include <optional>
#include <string_view>

#include "board/pieces/block_type.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

// What the board needs of the floors above it. Each filler hands itself to `Developer`.
namespace tilva {

class Cell;
class CellMatrix;
class SkillBlock;

enum class RocketDirection { up, down, left, right };

/// Starts the effects of special pieces and boosters. `position` is where the effect appears, and `from` the
/// coordinate that it works from, which for a carried piece may be off the grid.
class EffectFactory : public Component {
 public:
  virtual void Propeller(Vec2 position, Vec2i from) = 0;
  /// One half of a rocket.
  virtual void Rocket(Vec2 position, Vec2i from, RocketDirection direction) = 0;
  virtual void Bomb(Vec2 position, Vec2i from) = 0;
  /// `partner` is the propeller, rocket or bomb that the pieces of `colour` are turned into first.
  virtual void ColourBall(Vec2 position, Vec2i from, std::optional<BlockType> partner, int colour) = 0;

  // Two special pieces; one was dragged from `from` onto the other on `onto`.
  virtual void DoubleBomb(Cell& onto) = 0;
  virtual void DoubleBall(Cell& onto) = 0;
  virtual void RocketWithBomb(Cell& from, Cell& onto) = 0;
  /// `carried` is protected, frozen, in no square, and has the coordinate of `onto`.
  virtual void Carrier(Cell& from, Cell& onto, SkillBlock& carried) = 0;

  virtual void Mystery(Vec2 position, Vec2i from, int colour) = 0;
  virtual void Dynamite(Vec2 position) = 0;

  virtual void Hammer(Cell& square) = 0;
  virtual void Arrow(int row) = 0;
  virtual void Cannon(int column) = 0;
};

/// The idle hint, which also knows whether the board is quiet.
class BoardHint : public Component {
 public:
  /// Whenever the board has got a new grid.
  virtual void Init(CellMatrix& grid) = 0;
  virtual void SetOn(bool on) = 0;
  /// Starts afresh, as after a change on the board.
  virtual void CellEvent() = 0;
  virtual bool Shuffle() = 0;
  /// No square has changed its piece for a second.
  virtual bool IsQuiet() const = 0;
};

/// Takes removed colour pieces before the goals do: a curtain's counter, or a drill. Mix it into a component.
class ColourReceiver {
 public:
  enum class Side { kLeft, kRight, kStraight };

  virtual bool Wants(int colour) const = 0;
  /// A piece has set out for it.
  virtual void Expect() = 0;
  /// What the piece flies to.
  virtual Object& FlightTarget() = 0;
  /// The piece has arrived, from that side.
  virtual void Receive(Side from) = 0;

 protected:
  ~ColourReceiver() = default;
};

/// Fires a bullet at the buildings for each colour piece that leaves a building level.
class Artillery : public Component {
 public:
  virtual void Fire(Vec2 from, int colour, float wait) = 0;
  virtual bool HasBulletsInFlight() const = 0;
};

/// The level editor, whose presence makes the board its test board.
class BoardEditor : public Component {
 public:
  virtual bool IsTestPlaying() const = 0;
  virtual void LogFailure(std::string_view message) = 0;
};

}  // namespace tilva
