#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "legacy_board/core/obj.h"

namespace tilva::legacy {

class GoalItem;
class ObjGeneration;
class Obj_WJJ;
class obj_deng;
class obj_maozi;

/// What the board asks of the special objects that its pieces carry. The kinds stand above the board, one
/// family a file of `objects/`, which answers for them all (`BoardObjectKinds`); the level holds that answer
/// in `LegacyLevel::pieceObjects` from the scene's set-up on.
class PieceObjects {
 public:
  virtual ~PieceObjects() = default;

  // Making them.
  /// Creates the object that `key` names on `piece`, as the piece is given its key. True when the object
  /// draws the piece, whose own picture then gives way.
  virtual bool InitBoardObject(LegacyLevel& level, Obj& piece, const std::string& key, int row, int col) = 0;
  /// The line objects gather their segments, once every piece of the board exists.
  virtual void InitBoardLines(ObjGeneration& board) = 0;
  /// Gives the objects that the piece carries its sorting order.
  virtual void SetBoardObjectsOrder(Obj& piece, int order) = 0;

  // Hits.
  /// Whether the hits on a piece of `kind` go to the object it carries, as `DesBoardObject` sends them.
  virtual bool TakesOwnHits(ObjKind kind) const = 0;
  /// Whether a wave beside a block of `kind` is sent to the block's anchor first.
  virtual bool HitsThroughAnchor(ObjKind kind) const = 0;
  /// A removal wave reaches a piece whose key has an object of its own: the hit goes to that object.
  /// `mainkey` is the key of the group whose removal hit it.
  virtual void DesBoardObject(LegacyLevel& level, const std::string& mainkey, Obj& piece, SkillType skill,
                              const std::string& skillid) = 0;

  // The moments of play that reach some kinds.
  /// A move has settled: each lamp block turns to its next colour, in the order of `lamps`.
  virtual void ChangeLampColours(const std::vector<Ref<obj_deng>>& lamps) = 0;
  /// The removal of a ball's piece ("MQ") charges its ball, when it has one.
  virtual void ChargeBall(Obj& piece) = 0;
  /// The removal of a hat's piece ("NMAOZI") charges its hat by `addcount`, when it has one.
  virtual void ChargeHat(Obj& piece, int crushindex, int addcount) = 0;
  /// A removed piece's goal token for `goal` is a card of its object: true when the object took it.
  virtual bool OpenBoardCard(Obj& piece, GoalItem* goal) = 0;
  /// The goal flight of a spreader's piece ("NNG") charges its spreader: true when it has one.
  virtual bool OpenSpreader(Obj& piece, GoalItem* goal) = 0;
  /// Every hat of `hats` closes for good.
  virtual void CloseHats(const std::vector<Ref<obj_maozi>>& hats) = 0;
  /// Of `collectors`, the one that takes the next piece of `key`, by their orders, with that piece
  /// reserved; null when none wants it.
  virtual Obj_WJJ* ReserveCollector(const std::vector<Ref<Obj_WJJ>>& collectors, const std::string& key) = 0;
};

}  // namespace tilva::legacy
