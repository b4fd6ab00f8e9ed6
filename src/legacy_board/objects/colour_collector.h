#pragma once

#include <array>
#include <string>

#include "engine/core/scene.h"
#include "legacy_board/core/board_object.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Animator;
class Sprite;
}  // namespace tilva

namespace tilva::legacy {

class LevelManager;
struct CollectorFlight;

/// "NWJJ", a colour letter and a direction digit: a drill over two cells that collects removed pieces of its
/// colour. When the last piece it needs has arrived it fires along its direction, hitting every piece there
/// as a collector hit, and leaves the board.
class Obj_WJJ final : public BoardObject, public LevelPart<Obj_WJJ> {
 public:
  /// The most a count shows.
  static constexpr int kMostCount = 999;
  static constexpr int kOrders = 5;

  void initKey(const std::string& key);
  void initnumber(int n);
  /// Reserves one piece.
  void ReadRemove();
  /// A reserved piece has arrived.
  void Remove();
  /// The second cell, beside the anchor: below it for directions 1 and 2, to its right for 3 and 4.
  Vec2i SecondCell() const;

  std::string mykey = "A";
  int max = 1;
  int order = 1;
  int mydir = 1;
  int x = 0;
  int y = 0;
  /// Pieces reserved that have not landed yet.
  int inFlight = 0;
  bool fired = false;

  std::array<Ref<Sprite>, 5> sp;
  Ref<Object> TSp;
  Ref<Object> TNumber;
  Ref<Sprite> a1, b1, b2, c1, c2, c3;
  Template wjjhit;
  Ref<Animator> wjjani;
  Ref<Sprite> r, rr;

 private:
  void SetKey(const std::string& key);
  void SetLocation(const std::string& key);
  void setNumber(int n);
  Sequence Line();
  Sequence SelfRemoval();
};

/// The colour letter of a collector key, searched in the order A to E; empty when there is none.
std::string CollectorColour(const std::string& key);

/// Whether every collector of the level has a colour, a direction 1 to 4, a count up to 999 and an order 1
/// to 5.
bool CollectorValuesValid(const LevelManager& level);

void BuildCollector(Object& made);

/// A piece's flight into `collector` ends at its count, or at the collector itself without one, and counts
/// the piece there on landing (the flights' `collectorFlight`).
CollectorFlight CollectorFlightOf(Obj_WJJ& collector);

}  // namespace tilva::legacy
