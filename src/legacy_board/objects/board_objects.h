#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "legacy_board/core/board_object.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/piece_objects.h"

namespace tilva::legacy {

class MyResources;
class ObjGeneration;

/// Takes the pieces of a 2×2 block, those that still carry the key of `anchor`, off the board, and lets the
/// emptied cells fill from above.
void EndBlock(LegacyLevel& level, Obj& anchor);

/// An object over a 2×2 block that leaves with its block once it is used up.
class BlockObject : public BoardObject {
 public:
  void Count(LegacyLevel& level, Obj& holder) override {
    if (Finished()) EndBlock(level, holder);
  }
};

/// What the kinds of board object answer to the board, for the level's `pieceObjects`.
PieceObjects& BoardObjectKinds();

/// Gives the catalogue the templates of the special board objects.
void FillObjectTemplates(MyResources& art);

/// Creates the special board object that `key` names on `piece`, as the piece is given its key. True when
/// the object draws the piece, whose own picture then gives way.
bool InitBoardObject(LegacyLevel& level, Obj& piece, const std::string& key, int row, int col);

/// A removal wave reaches a piece whose kind has an object of its own: the hit goes to that object.
void DesBoardObject(const ObjectHit& hit);
/// Whether the hits on a piece of `kind` go to the object it carries, as `DesBoardObject` sends them.
bool TakesOwnHits(ObjKind kind);
/// Whether a wave beside a block of `kind` is sent to the block's anchor first.
bool HitsThroughAnchor(ObjKind kind);

/// The line objects gather their segments, once every piece of the board exists.
void InitBoardLines(ObjGeneration& board);

/// Gives the objects that the piece carries its sorting order.
void SetBoardObjectsOrder(Obj& piece, int order);

/// A goal token for `key` from `position` to the first goal item of that key that still counts.
void GoalFlight(const LegacyLevel& level, const std::string& key, Vec2 position);

/// A copy of `effect` at a world position under the board's effects, gone after two seconds.
void ShowEffect(const LegacyLevel& level, const Template& effect, Vec2 position, bool unscaled = false,
                float seconds = 2);

/// Shared by the objects that one blast may reach through several cells: true when the blast with this id has
/// been seen already; otherwise it is noted.
bool SeenBlast(std::string& removeIDstr, bool skillRemove, const std::string& skillid);

}  // namespace tilva::legacy
