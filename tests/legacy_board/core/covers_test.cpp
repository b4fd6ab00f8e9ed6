/*
 * Checks the covers that lie over the pieces: how a hit wears one down, what becomes of the piece
 * it frees, the locks that count and open by letter, and the curtains that shrink from the bottom.
 * Most tests call DesTopObj on the cover layer of packaged level 8 or of a board made for the
 * case. Given a list of covers it is a side hit, given a row and column a direct one. Its text
 * argument names the wave: a cover of several levels loses only one to a wave, until Clear forgets
 * the waves.
 */
#include <gmock/gmock.h>

#include "engine/animation/rig.h"
#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/tables/legacy_tables.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/curtain.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/legacy_level.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

using Json = nlohmann::ordered_json;

// Null once a cover has broken: the layer lets go of its cell in the same call.
TopObj* Cover(int row, int col) { return legacy::TheLevel().topGeneration->At(row, col); }

/// Gives a piece another plain colour, for a test that needs a line.
void Paint(Obj& piece, char key) {
  // Key and type are kept in step: 'C' goes with type 2.
  piece.data.SetKey(std::string(1, key));
  piece.data.type = key - 'A';
}

/// A colour that none of the given cells has.
char ColourApartFrom(std::initializer_list<const Obj*> pieces) {
  // Null cells are passed over. With five letters and the three cells given below, a free letter
  // is found before the fallback.
  for (const char key : std::string_view("ABCDE")) {
    if (std::ranges::none_of(pieces,
                             [key](const Obj* piece) { return piece && piece->data.type == key - 'A'; }))
      return key;
  }
  return 'A';
}

// Counts direct children only, not the whole tree below the parent.
int Children(const Object& parent, std::string_view name) {
  return static_cast<int>(std::ranges::count(parent.children(), name, &Object::name));
}

TEST(LegacyCovers, Lv8SideHitsTakeOneLevelAWave) {
  LegacyGame game(8, HeadlessOptions{});
  game.Do("settle");
  TopGeneration& layer = *legacy::TheLevel().topGeneration;
  ASSERT_EQ(Cover(0, 2)->top.Key, "B1");
  const auto beside = layer.IsTopGround(1, 2);
  ASSERT_EQ(beside.size(), 1u);
  layer.DesTopObj(beside, "1", false);
  // The cover is asked for again, as for a second match beside it, but with the same wave id, so
  // it stays at B.
  layer.DesTopObj(layer.IsTopGround(1, 2), "1", false);
  ASSERT_NE(Cover(0, 2), nullptr);
  EXPECT_EQ(Cover(0, 2)->top.Key, "B") << "a wave takes one level however often it comes by";
  layer.DesTopObj(layer.IsTopGround(1, 2), "2", false);
  EXPECT_EQ(Cover(0, 2), nullptr) << "the next wave breaks it";
  // After the move the same ids hit again.
  ASSERT_EQ(Cover(0, 7)->top.Key, "NTS1");
  layer.DesTopObj(layer.IsTopGround(1, 7), "1", false);
  // Without Clear the id 1 would still count as spent on this cover, and the second hit would do
  // nothing.
  layer.Clear();
  layer.DesTopObj(layer.IsTopGround(1, 7), "1", false);
  EXPECT_EQ(Cover(0, 7), nullptr);
  // A lock never takes a side hit.
  TopObj* lock = Cover(0, 8);
  ASSERT_EQ(lock->top.Key, "NSUOXB");
  layer.DesTopObj({lock}, "3", false);
  EXPECT_EQ(lock->clearcount, 6);
}

TEST(LegacyCovers, Lv8ABrokenCoversPieceIsTestedAtOnce) {
  LegacyGame game(8, HeadlessOptions{});
  game.Do("settle");
  ASSERT_EQ(Cover(0, 0)->top.Key, "B");
  Obj* freed = game.At(0, 0);
  // The two above it take its colour: a line, held back while it is covered.
  const char colour = ColourApartFrom({game.At(1, 1), game.At(2, 1), game.At(3, 0)});
  Paint(*freed, colour);
  Paint(*game.At(1, 0), colour);
  Paint(*game.At(2, 0), colour);
  // A whole move passes and the line stays, since the covered piece takes no part in it.
  legacy::TheLevel().gameManager->ObjWait();
  game.Do("settle");
  EXPECT_EQ(game.At(0, 0), freed);
  EXPECT_EQ(freed->data.objState, ObjState::None);
  legacy::TheLevel().topGeneration->DesTopObj(legacy::TheLevel().topGeneration->IsTopGround(1, 0), "1",
                                              false);
  EXPECT_EQ(Cover(0, 0), nullptr);
  EXPECT_NE(freed->data.objState, ObjState::None) << "marked by the line in the same call";
  game.Do("settle");
  EXPECT_NE(game.At(0, 0), freed);
  game.ExpectWholeBoard();
}

TEST(LegacyCovers, Lv8ALockCountsDownAndOpensWithEveryLockOfItsLetter) {
  LegacyGame game(8, HeadlessOptions{});
  game.Do("settle");
  TopGeneration& layer = *legacy::TheLevel().topGeneration;
  TopObj* lock = Cover(1, 4);
  TopObj* other = Cover(0, 8);
  ASSERT_EQ(lock->top.Key, "NSUOXA8");
  EXPECT_EQ(lock->clearkey, "A");
  EXPECT_EQ(lock->clearcount, 12);
  EXPECT_EQ(lock->ShownNumber(), "12");
  EXPECT_EQ(Cover(0, 5)->clearcount, 0) << "the rest of the block has no count of its own";
  EXPECT_EQ(other->ShownNumber(), "6");
  // Its picture sits in the middle of the block of four, and flights aim there.
  EXPECT_FLOAT_EQ(lock->myTopSuoAddVectore.x, 0.38f);
  EXPECT_FLOAT_EQ(lock->myTopSuoAddVectore.y, -0.38f);
  // The block's border runs round its top and left; the digits in the keys join its cells.
  const auto border = [](int row, int col) {
    const Object* edge = Cover(row, col)->object().Find("Img3");
    return edge ? std::string(edge->Get<Sprite>()->picture().name()) : std::string();
  };
  EXPECT_EQ(border(1, 4), "legacy/lock_corner_a");
  EXPECT_EQ(border(1, 5), "legacy/lock_top_a");
  EXPECT_EQ(border(0, 4), "legacy/lock_left_a");
  EXPECT_EQ(border(0, 5), "");
  EXPECT_EQ(border(0, 8), "legacy/lock_corner_b");
  EXPECT_EQ(layer.clearTopSuo("A"), lock);
  EXPECT_EQ(layer.clearTopSuo("C"), nullptr);

  // A piece flies in, and a direct hit counts too.
  layer.topflytop("A", 6, 2);
  game.Run(4);
  EXPECT_EQ(lock->clearcount, 11);
  EXPECT_EQ(lock->ShownNumber(), "11");
  layer.DesTopObj(1, 4, "1", false);
  EXPECT_EQ(lock->ShownNumber(), "10");
  // A flight from an empty cell never leaves.
  Obj* piece = game.At(6, 3);
  legacy::TheLevel().objGeneration->ClearCell(*piece);
  piece->object().Destroy();
  layer.topflytop("A", 6, 3);
  game.Run(4);
  EXPECT_EQ(lock->clearcount, 10);

  // The last one opens all four cells of the letter at once; the lock of "B" stays.
  lock->clearcount = 1;
  // Set to false by hand, so the check below shows that opening turns drop back on.
  for (const auto& [row, col] : {std::pair{0, 4}, {0, 5}, {1, 4}, {1, 5}})
    game.At(row, col)->data.drop = false;
  const Object& effects = *legacy::TheLevel().fxGeneration->fxParent;
  // show takes the last one off the count and opens the letter.
  lock->show();
  for (const auto& [row, col] : {std::pair{0, 4}, {0, 5}, {1, 4}, {1, 5}}) {
    EXPECT_EQ(Cover(row, col), nullptr) << row << ", " << col;
    EXPECT_TRUE(game.At(row, col)->data.drop);
  }
  // Four cells of A and the one lock of B make five.
  EXPECT_EQ(Children(effects, "lock opening"), 5) << "on every lock, opened or not";
  EXPECT_EQ(Cover(0, 8), other);
  EXPECT_EQ(other->clearcount, 6);
  EXPECT_EQ(layer.clearTopSuo("A"), nullptr);
}

TEST(LegacyCovers, Lv8AHitOnACellOfABlockWithoutACountOpensItsLetter) {
  LegacyGame game(8, HeadlessOptions{});
  game.Do("settle");
  TopGeneration& layer = *legacy::TheLevel().topGeneration;
  TopObj* other = Cover(0, 8);
  ASSERT_EQ(Cover(1, 4)->clearcount, 12);
  ASSERT_EQ(Cover(0, 5)->clearcount, 0);
  // This cell has no count to run down, so one hit opens the whole letter while the lock still
  // stands at 12.
  layer.DesTopObj(0, 5, "1", false);
  for (const auto& [row, col] : {std::pair{0, 4}, {0, 5}, {1, 4}, {1, 5}})
    EXPECT_EQ(Cover(row, col), nullptr) << row << ", " << col;
  EXPECT_EQ(Cover(0, 8), other);
  EXPECT_EQ(other->clearcount, 6);
}

TEST(LegacyCovers, ALockShowsUpToThreeDigitsAndKeepsItsLastOne) {
  LegacyGame game(8, HeadlessOptions{});
  game.Do("settle");
  TopObj& lock = *Cover(0, 8);
  // setNumber changes only the shown digits; clearcount, the lock's real count, stays at 6
  // throughout.
  lock.setNumber(7);
  EXPECT_EQ(lock.ShownNumber(), "7");
  lock.setNumber(305);
  EXPECT_EQ(lock.ShownNumber(), "305");
  lock.setNumber(1234);
  EXPECT_EQ(lock.ShownNumber(), "999") << "a larger count shows the most it can";
  lock.setNumber(1);
  lock.setNumber(0);
  EXPECT_EQ(lock.ShownNumber(), "1") << "a count run out leaves the last one shown";
  EXPECT_EQ(lock.clearcount, 6);
}

TEST(LegacyCovers, ALockFamilyCoverWithoutALetterOpensNothing) {
  auto level = LevelOf({"ABCDE", "BCDEA", "CDEAB"});
  // A direct hit on NSUOX or NSUOA opens nothing, but NSUOA still goes when the lock NSUOXA has
  // run down from 3.
  level["board"]["top"][2][0] = "NSUOXA";
  level["board"]["top"][2][2] = "NSUOX";
  level["board"]["top"][2][4] = "NSUOA";
  level["Objective"]["suodata"] = Json::parse(R"([{"NSUOXA": "3-0-0"}])");
  LegacyGame game(level);
  game.Do("settle");
  TopGeneration& layer = *legacy::TheLevel().topGeneration;
  layer.DesTopObj(0, 2, "1", false);
  layer.DesTopObj(0, 4, "1", false);
  for (const int col : {0, 2, 4}) EXPECT_NE(Cover(0, col), nullptr) << col;
  EXPECT_EQ(Cover(0, 0)->clearcount, 3);
  // Its own letter opens it, with the lock of that letter.
  layer.DesTopObj(0, 0, "1", false);
  layer.DesTopObj(0, 0, "2", false);
  layer.DesTopObj(0, 0, "3", false);
  EXPECT_EQ(Cover(0, 0), nullptr);
  EXPECT_EQ(Cover(0, 4), nullptr);
  EXPECT_NE(Cover(0, 2), nullptr);
}

TEST(LegacyCovers, ACherryFreedInItsLevelTypeLeavesForItsGoal) {
  auto level = LevelOf({"ABCDE", "BCDEA", "CDJAB"}, 3);
  level["board"]["top"][2][2] = "B";
  level["Objective"]["target"] = Json::parse(R"([{"J": 1}])");
  LegacyGame game(level);
  game.Do("settle");
  Obj* cherry = game.At(0, 2);
  ASSERT_EQ(cherry->data.key(), "J");
  // Breaking the cover frees the cell in the same call; the cherry's object is still there to be
  // read, already marked RemoveOK.
  legacy::TheLevel().topGeneration->DesTopObj(0, 2, "1", false);
  EXPECT_EQ(Cover(0, 2), nullptr);
  EXPECT_NE(game.At(0, 2), cherry);
  EXPECT_EQ(cherry->data.objState, ObjState::RemoveOK);
  game.Do("settle");
  game.ExpectWholeBoard();
}

TEST(LegacyCovers, Lv8AJumperUnderAChainStays) {
  LegacyGame game(8, HeadlessOptions{});
  game.Do("settle");
  Obj* chained = game.At(0, 1);
  ASSERT_EQ(chained->data.key(), "NQW");
  ASSERT_EQ(Cover(0, 1)->top.Key, "NTS");
  // Under the chain two ended moves do not stir it; once freed, one is enough.
  for (int move = 0; move < 2; ++move) {
    legacy::TheLevel().gameManager->ObjWait();
    game.Run(1.5);
    game.Do("settle");
  }
  EXPECT_EQ(game.At(0, 1), chained);
  // Freed, it jumps at the next move.
  legacy::TheLevel().topGeneration->DesTopObj(legacy::TheLevel().topGeneration->IsTopGround(1, 1), "1",
                                              false);
  ASSERT_EQ(Cover(0, 1), nullptr);
  legacy::TheLevel().gameManager->ObjWait();
  game.Run(1.5);
  game.Do("settle");
  EXPECT_GT(chained->data.row(), 0);
  game.ExpectWholeBoard();
}

TEST(LegacyCurtain, LosesItsLowestPartOnceAWaveAndItsHeadLast) {
  LegacyGame game(LegacyFixture("curtain.txt"));
  game.Do("settle");
  TopGeneration& layer = *legacy::TheLevel().topGeneration;
  TopObj* head = Cover(3, 2);
  ASSERT_EQ(head->top.Key, "CL1");
  Fx_ChuangLian* curtain = head->Curtain();
  ASSERT_NE(curtain, nullptr);
  // The curtain hangs from its head at row 3 down to row 0, which makes four parts.
  EXPECT_EQ(curtain->length, 4);
  EXPECT_EQ(curtain->skeletonAnimation->Current(0), "04_static");
  EXPECT_EQ(Fx_ChuangLian::RestName(10), "10_static");
  EXPECT_EQ(Fx_ChuangLian::TakeName(3), "03");
  ASSERT_NE(Cover(0, 4)->Curtain(), nullptr) << "a head on the bottom row";
  EXPECT_EQ(Cover(0, 4)->Curtain()->length, 1);

  // One wave beside two of its parts takes one, from the bottom; the piece there completes a line at once.
  Obj* freed = game.At(0, 2);
  // Two parts are hit and another side hit follows, all with the same wave id, so only the lowest
  // part goes and the length falls from 4 to 3.
  layer.DesTopObj({Cover(1, 2), Cover(2, 2)}, "side", false);
  layer.DesTopObj(layer.IsTopGround(2, 1), "side", false);
  EXPECT_EQ(Cover(0, 2), nullptr);
  EXPECT_NE(Cover(1, 2), nullptr);
  EXPECT_EQ(curtain->length, 3);
  EXPECT_EQ(curtain->skeletonAnimation->Current(0), "04");
  EXPECT_NE(freed->data.objState, ObjState::None) << "the freed piece matched with its row";
  // The take-away of part 4 plays first, and the rest pose for 3 follows when it has ended.
  game.Run(0.6);
  EXPECT_EQ(curtain->skeletonAnimation->Current(0), "03_static");

  // A hit on a part higher up, or on the head, still takes the lowest part.
  layer.DesTopObj(2, 2, "direct", false);
  EXPECT_EQ(Cover(1, 2), nullptr);
  EXPECT_NE(Cover(2, 2), nullptr);
  layer.DesTopObj(3, 2, "head", false);
  EXPECT_EQ(Cover(2, 2), nullptr);
  EXPECT_EQ(Cover(3, 2), head);
  EXPECT_EQ(curtain->length, 1);
  // With a length of 1 only the head is left, so this hit takes the head itself.
  layer.DesTopObj(3, 2, "last", false);
  EXPECT_EQ(Cover(3, 2), nullptr) << "the head's cell is free at once";
  // The layer has dropped the cover, but its object lives on; the Ref turns empty when that is
  // destroyed.
  const Ref<TopObj> going = *head;
  EXPECT_TRUE(going);
  game.Run(1.1);
  EXPECT_FALSE(going) << "and the head goes once its last take-away has played";
}

TEST(LegacyCovers, EveryCoverKindHasItsPicture) {
  LegacyGame game(LevelOf({"ABCDE"}));
  const MyResources& art = *legacy::TheLevel().myResources;
  for (const TableRow& row : DataGameTop::Instance().dDataObj()) {
    // A curtain is drawn by its rig.
    if (Contains(row.Key(), "CL")) continue;
    // The picture is looked up by the type number in the table, not by the key.
    EXPECT_TRUE(art.GetTopImg(ParseInt(row[DataGameTopType::type]))) << row.Key();
  }
  EXPECT_EQ(art.Number09.size(), 10u);
}

}  // namespace
}  // namespace tilva::legacy
