// How the special board objects are made on their pieces, and what they share.

#include "legacy_board/objects/board_objects.h"

#include "engine/core/object.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/spawn.h"
#include "legacy_board/core/specials.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/card_openers.h"
#include "legacy_board/objects/charging_ball.h"
#include "legacy_board/objects/colour_collector.h"
#include "legacy_board/objects/lamp_block.h"
#include "legacy_board/objects/launchers.h"
#include "legacy_board/objects/line_objects.h"
#include "legacy_board/objects/object_table.h"

namespace tilva::legacy {
namespace {

/// How far past one cell the lamp block's middle sits, in world units.
constexpr float kLampNudge = 0.05f;

/// Puts a new object where its kind stands on its piece, whatever the piece's own scale.
void PlaceObject(Object& made, const Obj& piece, Place place) {
  // The piece's scale multiplies a child's offset, so dividing by it cancels that: at a scale of
  // 0.8, half a cell is stored as 0.625 and comes out as 0.5 again. Only x is read, so the piece
  // must be scaled evenly, and not by zero. A place not named below leaves the object where it was
  // spawned.
  const float scale = piece.object().scale().x;
  if (place == Place::kLampCentre) {
    // The gap turns the nudge from world units into cells: a gap of 0.5 would give 0.05 / 0.5 =
    // 0.1, a reach of 1.1.
    const float reach = 1 + kLampNudge / DataManager::gridGap;
    made.SetLocalPosition({reach / scale, -reach / scale});
  } else if (place == Place::kBlockCentre) {
    made.SetLocalPosition({0.5f / scale, -0.5f / scale});
  }
}

}  // namespace

// The first row of the object table that makes this kind decides the outcome. False, for no such
// row, no template or no `otherObj`, leaves the piece its own picture.
bool InitBoardObject(LegacyLevel& level, Obj& piece, const std::string& key, int row, int col) {
  const MyResources* art = level.myResources;
  const ObjKind given = PieceKind(key);
  for (const ObjectRow& kind : ObjectRows()) {
    if (!kind.Makes(given)) continue;
    // Every cell of a lamp block tells the level that it has lamps, the anchor or not.
    if (kind.place == Place::kLampCentre) level.levelManager->isdeng = true;
    // The other cells of a block answer true with nothing made, because the anchor's object draws
    // them too.
    if (kind.anchorOnly && level.levelManager->PiecePartAt(row, col) != CellPart::Anchor) return true;
    const Template& build = art->*kind.art;
    if (!build || !piece.otherObj) return false;
    Object& made = SpawnCopy(*piece.otherObj, key, build);
    PlaceObject(made, piece, kind.place);
    // Stored before `bind`, which gets only the level and the piece and so reaches the new object
    // through the piece.
    piece.carried = made.Get<BoardObject>();
    if (kind.bind != nullptr) kind.bind(level, piece);
    return true;
  }
  return false;
}

void InitBoardLines(ObjGeneration& board) {
  for (int row = 0; row < board.objArray.rows(); ++row) {
    for (int col = 0; col < board.objArray.columns(); ++col) {
      Obj* piece = board.At(row, col);
      if (piece == nullptr) continue;
      if (auto* line = piece->Carried<LineObject>()) line->InitSetKey(*piece);
    }
  }
}

void SetBoardObjectsOrder(Obj& piece, int order) {
  if (piece.carried) piece.carried->SetOrder(order);
}

void GoalFlight(const LegacyLevel& level, const std::string& key, Vec2 position) {
  BoardScreen* screen = level.boardScreen;
  FlyGeneration* flights = level.flyGeneration;
  // Finished goals are passed over: with two items of the key at 0 and 3, the token goes to the
  // second. With none left, nothing flies.
  for (const Ref<GoalItem>& item : screen->Goals()) {
    if (item && item->key == key && item->numberint > 0) {
      flights->NewFlyObj(LevelManager::levelsType, position, {}, key, item.get(), nullptr, 0);
      return;
    }
  }
}

// The copy's removal is arranged at once, so callers keep no handle to it. `unscaled` replaces the
// scale that came with the template by 1.
void ShowEffect(const LegacyLevel& level, const Template& effect, Vec2 position, bool unscaled,
                float seconds) {
  FxGeneration* fx = level.fxGeneration;
  if (!effect || !fx->fxParent) return;
  Object& copy = SpawnCopy(*fx->fxParent, "object effect", effect);
  copy.SetWorldPosition(position);
  if (unscaled) copy.SetScale(1);
  copy.Destroy(seconds);
}

// The caller owns the string, so each object remembers its own blasts. A plain match, or a skill
// id that names no skill, is not noted and answers false each time; a named blast answers false
// once, then true.
bool SeenBlast(std::string& removeIDstr, bool skillRemove, const std::string& skillid) {
  if (!skillRemove || !NamesSkill(skillid)) return false;
  if (Contains(removeIDstr, skillid)) return true;
  removeIDstr += skillid;
  return false;
}

namespace {

/// The board's questions to its objects, answered by the kinds of this folder.
class Answers final : public PieceObjects {
 public:
  bool InitBoardObject(LegacyLevel& level, Obj& piece, const std::string& key, int row, int col) override {
    // The `legacy::` is needed: the bare name would find this member, which would then call itself
    // without end.
    return legacy::InitBoardObject(level, piece, key, row, col);
  }
  void InitBoardLines(ObjGeneration& board) override { legacy::InitBoardLines(board); }
  void SetBoardObjectsOrder(Obj& piece, int order) override { legacy::SetBoardObjectsOrder(piece, order); }

  bool TakesOwnHits(ObjKind kind) const override { return legacy::TakesOwnHits(kind); }
  bool HitsThroughAnchor(ObjKind kind) const override { return legacy::HitsThroughAnchor(kind); }
  void DesBoardObject(LegacyLevel& level, const std::string& mainkey, Obj& piece, SkillType skill,
                      const std::string& skillid) override {
    // The hit is built for this call alone and ends with it.
    legacy::DesBoardObject({level, mainkey, piece, skill, skillid});
  }

  void ChangeLampColours(const std::vector<Ref<obj_deng>>& lamps) override {
    for (const Ref<obj_deng>& lamp : lamps) {
      if (lamp) lamp->changecolor();
    }
  }
  void ChargeBall(Obj& piece) override {
    if (auto* ball = piece.Carried<Obj_MQ>()) ball->Add();
  }
  void ChargeHat(Obj& piece, int crushindex, int addcount) override {
    if (auto* hat = piece.Carried<obj_maozi>()) hat->Add(crushindex, addcount);
  }
  bool OpenBoardCard(Obj& piece, GoalItem* goal) override { return legacy::OpenBoardCard(piece, goal); }
  // True says that a spreader took the call, whatever its `open` then did.
  bool OpenSpreader(Obj& piece, GoalItem* goal) override {
    auto* spreader = piece.Carried<Obj_NG>();
    if (spreader == nullptr) return false;
    spreader->open(piece, goal);
    return true;
  }
  void CloseHats(const std::vector<Ref<obj_maozi>>& hats) override {
    for (const Ref<obj_maozi>& hat : hats) {
      if (hat) hat->closemz();
    }
  }
  Obj_WJJ* ReserveCollector(const std::vector<Ref<Obj_WJJ>>& collectors, const std::string& key) override {
    // The order is the outer loop, so it outweighs the place in the list: with collectors of order
    // 3 and 1 listed, the one of order 1 is taken. Equal orders go to the earlier entry.
    for (int order = 1; order <= Obj_WJJ::kOrders; ++order) {
      for (const Ref<Obj_WJJ>& collector : collectors) {
        if (collector && collector->mykey == key && collector->max > 0 && collector->order == order) {
          collector->ReadRemove();
          return collector.get();
        }
      }
    }
    return nullptr;
  }
};

}  // namespace

PieceObjects& BoardObjectKinds() {
  // One object without state serves every level. It lives until the program ends, so a level may
  // keep a pointer to it.
  static Answers answers;
  return answers;
}

}  // namespace tilva::legacy
