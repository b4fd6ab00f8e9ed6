// The table of the older board's objects: each row makes one object of its own, the rows never take the same
// key, and the object's calls answer as the kind does.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/object.h"
#include "legacy_board/core/spawn.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/object_table.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

/// The kinds that draw in their piece's sorting order, by their templates; the others keep their own.
constexpr Template MyResources::*kLayered[] = {
    &MyResources::obj_DJ,         &MyResources::Obj_E,     &MyResources::Obj_GT,  &MyResources::Obj_Hdj,
    &MyResources::obj_Strawberry, &MyResources::obj_Panzi, &MyResources::obj_BLQ, &MyResources::obj_TM,
    &MyResources::obj_CX,         &MyResources::obj_YS,    &MyResources::obj_BP,  &MyResources::obj_NW,
    &MyResources::obj_NT,         &MyResources::obj_NT2,   &MyResources::obj_BZ,  &MyResources::obj_BZ2,
};

// An order that DrawsIn looks for after SetOrder. The check needs a number that a fresh copy does
// not already draw at, or a kind outside kLayered would seem to follow its piece.
constexpr int kProbeOrder = 4321;

// Searches the whole tree under the object and compares the effective order. One component at that
// order is enough, so a layered kind may keep other parts at orders of their own.
bool DrawsIn(const Object& made, int order) {
  return std::ranges::any_of(made.GetAllInTree<Component>(), [order](const Component* component) {
    return component->object().EffectiveSorting().order == order;
  });
}

TEST(ObjectTable, EveryRowMakesOneObjectOfItsOwn) {
  LegacyGame game(LevelOf({"ABCDE", "BCDEA", "CDEAB"}));
  const MyResources& art = *TheLevel().myResources;
  Object& parent = *TheLevel().fxGeneration->fxParent;
  const auto rows = ObjectRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const ObjectRow& row = rows[i];
    SCOPED_TRACE(testing::Message() << "row " << i);
    ASSERT_NE(row.build, nullptr);
    EXPECT_TRUE(art.*row.art) << "the catalogue has its template";
    // Comparing with the earlier rows only still meets each pair once: row 3 is held against rows
    // 0, 1 and 2, and row 0 against none.
    for (size_t j = 0; j < i; ++j) EXPECT_NE(rows[j].art, row.art) << "rows " << j << " and " << i;

    Object& made = SpawnCopy(parent, "table row", row.build);
    // One BoardObject in the whole tree, together with the Get on the root below, proves that the
    // object is neither doubled nor sitting on a child.
    EXPECT_EQ(made.GetAllInTree<BoardObject>().size(), 1u);
    BoardObject* object = made.Get<BoardObject>();
    ASSERT_NE(object, nullptr) << "the object stands on the template's own object";
    EXPECT_FALSE(object->Finished()) << "a fresh object is whole";
    object->SetOrder(kProbeOrder);
    const bool layered = std::ranges::find(kLayered, row.art) != std::end(kLayered);
    // Checked both ways: a kind in kLayered must take the probe order, and a kind outside it must
    // not. A new row that follows its piece's order therefore needs its template in kLayered.
    EXPECT_EQ(DrawsIn(made, kProbeOrder), layered);
    made.Destroy();
  }
}

TEST(ObjectTable, NoKeyBelongsToTwoRowsAndEveryAnchorToItsOwn) {
  const auto rows = ObjectRows();
  // The loop ends at Family::Animal, so a family placed after it in the enumeration would go
  // untested.
  for (int family = 0; family <= static_cast<int>(Family::Animal); ++family) {
    for (int form = ObjKind::kNoForm; form <= key_rules::kMostForm; ++form) {
      const ObjKind kind{.family = static_cast<Family>(family), .form = static_cast<int8_t>(form)};
      const auto takes =
          std::ranges::count_if(rows, [kind](const ObjectRow& row) { return row.keys.Takes(kind); });
      // No taker at all is allowed, since many kinds need no object. Two takers would make the
      // answer of RowTaking depend on the order of the rows, so the test stops there.
      ASSERT_LE(takes, 1) << "family " << family << " form " << form;
      for (const ObjectRow& row : rows) {
        // Makes is narrower than Takes: a row can take the key of a segment and yet make nothing
        // for it, as NDJ0 shows below.
        if (row.Makes(kind)) {
          EXPECT_EQ(RowTaking(kind), &row) << "family " << family << " form " << form;
        }
      }
    }
  }
  // The keys as the levels give them.
  EXPECT_TRUE(RowTaking(kinds::kCopperPan) != RowTaking(kinds::kPan));
  EXPECT_TRUE(RowTaking(PieceKind("NDJ0")) == RowTaking(PieceKind("NDJ1")));
  EXPECT_FALSE(RowTaking(PieceKind("NDJ0"))->Makes(PieceKind("NDJ0"))) << "a segment makes no crusher";
  // A key that resembles those of a known kind must still find no row, and the lookup answers null
  // for it.
  EXPECT_EQ(RowTaking(PieceKind("NNT3")), nullptr);
}

}  // namespace
}  // namespace tilva::legacy
