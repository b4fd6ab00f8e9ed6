// The table of the special objects of the older board: one row a kind.

#include "legacy_board/objects/object_table.h"

#include "engine/core/object.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/objects/berry_boxes.h"
#include "legacy_board/objects/bubble_box.h"
#include "legacy_board/objects/card_openers.h"
#include "legacy_board/objects/charging_ball.h"
#include "legacy_board/objects/colour_collector.h"
#include "legacy_board/objects/lamp_block.h"
#include "legacy_board/objects/launchers.h"
#include "legacy_board/objects/layer_stacks.h"
#include "legacy_board/objects/layered_pan.h"
#include "legacy_board/objects/line_objects.h"
#include "legacy_board/objects/obj_strawberry.h"
#include "legacy_board/objects/object_hits.h"
#include "legacy_board/objects/potion_bottle.h"
#include "legacy_board/objects/slot_boxes.h"

namespace tilva::legacy {
namespace {

/// A line's anchor: a direction 1 to 4.
constexpr KeyRange AnchorsOf(Family family) { return {family, 1, 4}; }
/// A lamp block of any colour: one digit.
constexpr KeyRange kLampColours{Family::Lamp, 0, 9};

/// The number in a cell's fourth field, or -1.
int SlotColour(const LegacyLevel& level, int row, int col) {
  // The cell's text is split at "#" and counted from 0, so the fourth field is fields[3]: a 2
  // there gives 2. A missing cell, a text with fewer fields or one that holds no number there
  // gives -1, which Obj_YS::InitSetKey turns away, leaving that slot as it was built.
  const auto* cell = level.levelManager->obj.Find(row, col);
  if (cell == nullptr) return -1;
  const auto fields = Split(*cell, "#");
  return fields.size() > 3 ? TryParseInt(fields[3]).value_or(-1) : -1;
}

/// A collector's count and order, from its anchor cell's third and fourth fields.
struct CollectorFields {
  // Stands when the cell is missing or has no third field; ReadCollector also puts 10 in place of
  // a 0 or of a text that is no number.
  int count = 10;
  // Stands when there is no fourth field, or when CollectorOrderOf finds no order in it.
  int order = 1;
};

// Each field falls back on its own, so a short cell still gives a usable collector: a third field
// of 7 with no fourth gives count 7 and order 1, and a missing cell gives 10 and 1.
CollectorFields ReadCollector(const LegacyLevel& level, int row, int col) {
  CollectorFields read;
  const auto* cell = level.levelManager->obj.Find(row, col);
  if (cell == nullptr) return read;
  const auto fields = Split(*cell, "#");
  if (fields.size() > 2) {
    // An unreadable number becomes 0 here, so the single test for 0 on the next line covers both
    // that and a written 0. Without it such a collector would start with a count of 0.
    const int count = TryParseInt(fields[2]).value_or(0);
    read.count = count == 0 ? 10 : count;
  }
  if (fields.size() > 3) read.order = CollectorOrderOf(fields[3]).value_or(1);
  return read;
}

// What some kinds do once their object is made.

/// The kinds that keep their own cell.
template <class T>
void AtCell(LegacyLevel& /*level*/, Obj& piece) {
  // The object is used without a null test, so this may run only once the piece carries a T. The
  // type in the row's `bind` must therefore fit what the row's `build` adds; both pan rows bind as
  // Obj_NT.
  T* object = piece.Carried<T>();
  // In these objects x is the row and y the column, not a horizontal and a vertical position.
  // BindCollector and BindLamp keep the same convention.
  object->x = piece.data.row();
  object->y = piece.data.col();
}

// Shared by both oyster rows, whose objects are both reached as Obj_BZ. Besides storing the cell
// it raises a flag on the level, which stays a single flag however many oysters are bound.
void BindOyster(LegacyLevel& level, Obj& piece) {
  AtCell<Obj_BZ>(level, piece);
  level.levelManager->isBz = true;
}

// The hat learns its position before it joins the list of hats, so no entry of AllMaozi made here
// lacks one.
void BindHat(LegacyLevel& level, Obj& piece) {
  obj_maozi* hat = piece.Carried<obj_maozi>();
  hat->Init(piece.data.pos);
  level.objGeneration->AllMaozi.emplace_back(hat);
}

// The piece is left unnamed because nothing is set on the object itself; making a spreader only
// marks the level as having one.
void BindSpreader(LegacyLevel& level, Obj& /*piece*/) { level.levelManager->isNG = true; }

void BindBall(LegacyLevel& /*level*/, Obj& piece) { piece.Carried<Obj_MQ>()->Init(piece.data.pos); }

// Joins two sources: the key and the cell come from the piece, the count and the order from the
// level's text for that cell. The row is anchorOnly, so the text read is the anchor's. The
// collector enters allwjj last, when its fields are set.
void BindCollector(LegacyLevel& level, Obj& piece) {
  Obj_WJJ* collector = piece.Carried<Obj_WJJ>();
  const CollectorFields read = ReadCollector(level, piece.data.row(), piece.data.col());
  collector->initKey(piece.data.key());
  collector->initnumber(read.count);
  collector->order = read.order;
  collector->x = piece.data.row();
  collector->y = piece.data.col();
  level.levelManager->isWJJ = true;
  level.gameManager->allwjj.emplace_back(collector);
}

// Each slot's colour comes from the level cell under it, not from the anchor's alone, so all four
// cells need a fourth field.
void BindSlotBox(LegacyLevel& level, Obj& piece) {
  Obj_YS* box = piece.Carried<Obj_YS>();
  const int row = piece.data.row();
  const int col = piece.data.col();
  // The order must match the slot numbers of Obj_YS: anchor, right, below, below right. Rows count
  // upwards, so the lower cells are at row - 1: an anchor at row 5, column 2 reads (5, 2), (5, 3),
  // (4, 2) and (4, 3).
  const Vec2i cells[] = {{row, col}, {row, col + 1}, {row - 1, col}, {row - 1, col + 1}};
  for (int i = 0; i < 4; ++i) box->InitSetKey(i, SlotColour(level, cells[i].x, cells[i].y));
}

void BindBubbleBox(LegacyLevel& /*level*/, Obj& piece) {
  piece.Carried<Obj_BP>()->IntiFishBoboBp(piece.data.row(), piece.data.col());
}

// One row takes the whole bow tie family, so the kind is compared here to tell SetInit whether
// this box is the open one. The piece itself is handed over too, unlike in the other binds.
void BindBowTie(LegacyLevel& level, Obj& piece) {
  piece.Carried<Obj_HDJ>()->SetInit(piece.data.kind() == kinds::kOpenBowTieBox, piece.data.row(),
                                    piece.data.col(), piece);
  level.levelManager->isHDJ = true;
}

// The row takes every colour of lamp with one template, so the colour has to reach the lamp
// through the piece's key. Like the collector, the lamp is added to its list only after its key
// and cell are set.
void BindLamp(LegacyLevel& level, Obj& piece) {
  obj_deng* lamp = piece.Carried<obj_deng>();
  lamp->initData(piece.data.key());
  lamp->x = piece.data.row();
  lamp->y = piece.data.col();
  level.gameManager->alldeng.emplace_back(lamp);
}

// In the order in which a key is matched against them. The keys of two rows never meet.
constexpr ObjectRow kRows[] = {
    {.keys = Exactly(kinds::kHat), .art = &MyResources::objMAOZI, .build = BuildHat, .bind = BindHat},
    {.keys = Exactly(kinds::kSpreader),
     .art = &MyResources::Obj_NG,
     .build = BuildSpreader,
     .bind = BindSpreader},
    {.keys = Exactly(kinds::kGrower),
     .art = &MyResources::Obj_YC,
     .build = BuildGrower,
     .reach = OwnPiece<Obj_YC>},
    {.keys = Exactly(kinds::kBall),
     .art = &MyResources::obj_MQ,
     .build = BuildChargingBall,
     .bind = BindBall},
    {.keys = AnyOf(Family::Collector),
     .art = &MyResources::obj_WJJ,
     .build = BuildCollector,
     .anchorOnly = true,
     .bind = BindCollector},
    {.keys = Exactly(kinds::kBasket),
     .art = &MyResources::obj_Strawberry,
     .build = BuildStrawberryBasket,
     .anchorOnly = true,
     .place = Place::kBlockCentre,
     .reach = OwnPiece<Obj_Strawberry>,
     .viaAnchor = true},
    {.keys = Exactly(kinds::kPlates),
     .art = &MyResources::obj_Panzi,
     .build = BuildPlateStack,
     .anchorOnly = true,
     .place = Place::kBlockCentre,
     .reach = Block<LayerStack>,
     .viaAnchor = true},
    {.keys = Exactly(kinds::kGlass),
     .art = &MyResources::obj_BLQ,
     .build = BuildGlassStack,
     .anchorOnly = true,
     .place = Place::kBlockCentre,
     .reach = Block<LayerStack>},
    {.keys = Exactly(kinds::kPiggy),
     .art = &MyResources::obj_TM,
     .build = BuildPiggy,
     .anchorOnly = true,
     .place = Place::kBlockCentre,
     .reach = Block<Obj_TM>,
     .viaAnchor = true},
    {.keys = Exactly(kinds::kGrassCrate),
     .art = &MyResources::obj_CX,
     .build = BuildGrassCrate,
     .anchorOnly = true,
     .place = Place::kBlockCentre,
     .bind = AtCell<Obj_CX>,
     .reach = Block<Obj_CX>,
     .viaAnchor = true},
    {.keys = Exactly(kinds::kPan),
     .art = &MyResources::obj_NT,
     .build = BuildPan,
     .bind = AtCell<Obj_NT>,
     .reach = OwnPiece<Obj_NT>,
     .viaAnchor = true},
    {.keys = Exactly(kinds::kCopperPan),
     .art = &MyResources::obj_NT2,
     .build = BuildPan2,
     .bind = AtCell<Obj_NT>,
     .reach = OwnPiece<Obj_NT>},
    {.keys = Exactly(kinds::kOyster),
     .art = &MyResources::obj_BZ,
     .build = BuildOyster,
     .bind = BindOyster,
     .reach = OwnPiece<Obj_BZ>,
     .viaAnchor = true},
    {.keys = Exactly(kinds::kOyster2),
     .art = &MyResources::obj_BZ2,
     .build = BuildOyster2,
     .bind = BindOyster,
     .reach = OwnPiece<Obj_BZ>,
     .viaAnchor = true},
    {.keys = AnyOf(Family::Crusher),
     .anchors = AnchorsOf(Family::Crusher),
     .art = &MyResources::obj_DJ,
     .build = BuildCrusher,
     .reach = Line<Obj_DJ>},
    {.keys = AnyOf(Family::Pipe),
     .anchors = AnchorsOf(Family::Pipe),
     .art = &MyResources::obj_XDJ,
     .build = BuildPipe,
     .reach = Line<Obj_XDJ>},
    {.keys = Exactly(kinds::kSlotBox),
     .art = &MyResources::obj_YS,
     .build = BuildSlotBox,
     .anchorOnly = true,
     .place = Place::kBlockCentre,
     .bind = BindSlotBox,
     .reach = Block<Obj_YS>,
     .viaAnchor = true},
    {.keys = Exactly(kinds::kDynamiteBox),
     .art = &MyResources::obj_BP,
     .build = BuildBubbleBox,
     .anchorOnly = true,
     .place = Place::kBlockCentre,
     .bind = BindBubbleBox,
     .reach = Block<Obj_BP>,
     .viaAnchor = true},
    {.keys = Exactly(kinds::kPotion),
     .art = &MyResources::obj_NW,
     .build = BuildPotionRack,
     .anchorOnly = true,
     .place = Place::kBlockCentre,
     .reach = Block<Obj_NW>,
     .viaAnchor = true},
    {.keys = Exactly(kinds::kThreeStage),
     .art = &MyResources::obj_TGH,
     .build = BuildThreeStage,
     .anchorOnly = true,
     .place = Place::kBlockCentre,
     .reach = Block<obj_tgh>},
    {.keys = Exactly(kinds::kUfo),
     .art = &MyResources::Obj_feid,
     .build = BuildUfoBox,
     .reach = OwnPiece<ob_feid>},
    {.keys = Exactly(kinds::kMail), .art = &MyResources::Obj_E, .build = BuildMailBox},
    {.keys = Exactly(kinds::kGift), .art = &MyResources::Obj_GT, .build = BuildGiftBox},
    {.keys = AnyOf(Family::BowTieBox),
     .art = &MyResources::Obj_Hdj,
     .build = BuildBowTie,
     .bind = BindBowTie},
    {.keys = AnyOf(Family::Lamp),
     .anchors = kLampColours,
     .art = &MyResources::obj_D,
     .build = BuildLampBlock,
     .anchorOnly = true,
     .place = Place::kLampCentre,
     .bind = BindLamp,
     .reach = LampBlock<obj_deng>},
};

}  // namespace

// The span views a constant table that lasts as long as the program, so callers may keep it and
// the pointers into it.
std::span<const ObjectRow> ObjectRows() { return kRows; }

// Matches against `keys`, not `anchors`, so a segment finds the row of its line: a crusher piece
// whose form lies outside 1 to 4 gets the crusher's row, although Makes refuses it. The first
// match wins, which is why the keys of two rows must not overlap. Null means that the kind has no
// row, and a row found may still have a null `reach`, so callers test both.
const ObjectRow* RowTaking(ObjKind kind) {
  for (const ObjectRow& row : kRows) {
    if (row.keys.Takes(kind)) return &row;
  }
  return nullptr;
}

// Each row names, by a pointer to member, the field of the catalogue that its builder goes into;
// the hat's row, for one, puts BuildHat into objMAOZI. A new row must therefore set `art`, since
// writing through a null member pointer is undefined, and two rows that named the same field would
// leave only the later builder there.
void FillObjectTemplates(MyResources& art) {
  for (const ObjectRow& row : kRows) art.*row.art = row.build;
}

}  // namespace tilva::legacy
