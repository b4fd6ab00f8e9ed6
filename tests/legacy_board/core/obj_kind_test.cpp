/*
 * Checks how KindOf turns a piece's text key into a value of family, letter, form and layer. One
 * test runs over the keys of the tables and shows that no two of a layer fall together; the other
 * pins chosen keys to exact kinds, among them keys that must stay unknown. Both compare kinds
 * through the text that Describe makes.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <map>

#include "foundation/tables/legacy_tables.h"
#include "legacy_board/core/obj_kind.h"
#include "tests/support/test_engine.h"

namespace tilva::legacy {
namespace {

// Holds all four fields, so equal texts mean equal kinds, and a failed check prints something
// readable.
std::string Describe(const ObjKind& kind) {
  return fmt::format("family {} letter '{}' form {} layer {}", static_cast<int>(kind.family), kind.letter,
                     kind.form, static_cast<int>(kind.layer));
}

/// Every key of a table is read into a kind of its own: no key is unknown, and no two keys share a kind,
/// so comparing kinds is comparing keys.
template <class Table>
void ExpectOneKindEach(KeyLayer layer, std::vector<std::string> extra = {}) {
  std::map<std::string, std::string> owners;
  // `extra` is a copy, so the table's keys can be added to it and both sets go through one loop.
  for (const TableRow& row : Table::Instance().dDataObj()) extra.push_back(row[0]);
  for (const std::string& key : extra) {
    const ObjKind kind = KindOf(key, layer);
    EXPECT_NE(kind.family, Family::Unknown) << key;
    EXPECT_EQ(kind.layer, layer) << key;
    // emplace keeps the first owner of a kind. A key listed twice meets itself and passes; a
    // different key with the same kind fails and names the owner.
    const auto [owner, fresh] = owners.emplace(Describe(kind), key);
    EXPECT_TRUE(fresh || owner->second == key) << key << " reads as " << owner->second;
  }
}

TEST(ObjKind, EveryKeyOfTheTablesHasAKindOfItsOwn) {
  TestEngine game;
  ExpectOneKindEach<DataGameObj>(
      KeyLayer::Piece, {"@", "N", "NFDA", "NFDE", "SKILL", "SKILLX", "SKILLHV", "SKILL_1", "SKILL_4"});
  ExpectOneKindEach<DataGameTop>(KeyLayer::Cover, {"N"});
  ExpectOneKindEach<DataGameDown>(KeyLayer::Under, {"N"});
  ExpectOneKindEach<DataGameFloor>(KeyLayer::Floor);
  ExpectOneKindEach<DataGameCollect>(KeyLayer::Collect, {"N"});
}

TEST(ObjKind, ReadsFamilyLetterAndForm) {
  struct Case {
    std::string_view key;
    KeyLayer layer;
    ObjKind kind;
  };
  // The layer is part of the question: "D" is sand under a piece but a spawn hole in the floor.
  // Form 0, as in "NDJ0", is a real form and not the same as kNoForm. Numbers with a leading zero
  // are not read, and an unknown key still keeps the layer it was asked for.
  const Case cases[] = {
      {"A", KeyLayer::Piece, {Family::Colour, 'A'}},
      {"F_B", KeyLayer::Piece, {Family::LikeColour, 'F'}},
      {"NWJJC3", KeyLayer::Piece, {Family::Collector, 'C', 3}},
      {"NDJ0", KeyLayer::Piece, {Family::Crusher, 0, 0}},
      {"SJ10", KeyLayer::Piece, {Family::Seashell, 0, 10}},
      {"NMB", KeyLayer::Piece, {Family::ColourCrate}},
      {"NSUOXB9", KeyLayer::Cover, {Family::Lock, 'B', 9, KeyLayer::Cover}},
      {"NSUOXB", KeyLayer::Cover, {Family::Lock, 'B', ObjKind::kNoForm, KeyLayer::Cover}},
      {"NSUOD", KeyLayer::Cover, {Family::PlainLock, 'D', ObjKind::kNoForm, KeyLayer::Cover}},
      {"C6V", KeyLayer::Collect, {Family::Animal, 'V', 6, KeyLayer::Collect}},
      {"D", KeyLayer::Under, {Family::Sand, 0, ObjKind::kNoForm, KeyLayer::Under}},
      {"D", KeyLayer::Floor, {Family::SpawnHole, 0, ObjKind::kNoForm, KeyLayer::Floor}},
      {"SKILL_3", KeyLayer::Piece, {Family::SpecialOfForm, 0, 3}},
      {"SKILLHV", KeyLayer::Piece, {Family::AnyLine}},
      // Keys that no rule reads.
      {"SKILL_03", KeyLayer::Piece, {}},
      {"", KeyLayer::Piece, {}},
      {"NDJ07", KeyLayer::Piece, {}},
      {"NWJJ1", KeyLayer::Piece, {}},
      {"NSUOXZ8", KeyLayer::Cover, {.layer = KeyLayer::Cover}},
      {"NXN", KeyLayer::Cover, {.layer = KeyLayer::Cover}},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(KindOf(c.key, c.layer)), Describe(c.kind)) << c.key;
}

}  // namespace
}  // namespace tilva::legacy
