/*
 * Checks how table files are parsed, looked up and turned into text. Most tests replace a table's
 * rows first and only then call its Instance, since the rows are read when the table loads. Faulty
 * rows must end in an exception that names the table or line, while lookups of absent keys differ
 * from table to table. The text tests go on to choose a language, through the store or
 * SetLanguageKey, and compare what Text and the duration helpers return.
 */
#include "foundation/tables/tables.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/bridge/bridge.h"
#include "foundation/tables/chest_tables.h"
#include "foundation/tables/legacy_tables.h"
#include "foundation/tables/my_data.h"
#include "foundation/text/durations.h"
#include "foundation/text/text.h"
#include "foundation/text/text_table.h"
#include "tests/support/mutations.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_tables.h"

namespace tilva {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Calls Instance on the listed tables from left to right; the first one that throws ends the run,
// and the ones after it are not loaded.
template <typename... Tables>
void LoadAll() {
  (Tables::Instance(), ...);
}

TEST(Tables, EveryPackagedOneFitsItsColumns) {
  TestEngine game;
  EXPECT_NO_THROW(
      (LoadAll<DataGameAudio, DataShopProduct, DataProductS, DataKeyBox, DataLevelBox, DataStarBox, DataSign,
               DataCatTask, DataPropsCoin, DataMapConfig, DataMapBtnConf, DataSkelo, DataKey, DataGameObj,
               DataGameTop, DataGameDown, DataGameFloor, DataGameCollect, DataMathLangauge>()));
}

TEST(Tables, AFailedLoadSaysWhyAndIsTriedAgain) {
  TestEngine game;
  const std::pair<const char*, const char*> faults[] = {{"a", "tilvadb/tilvaDataKey.data, line 3: 1 cells"},
                                                        {"a|b\n\nc|d", "line 4: the line is empty"},
                                                        {"a|b\n\n", "line 4: the line is empty"},
                                                        {"a|b\na|c", "line 4: the key is repeated"}};
  for (const auto& [rows, complaint] : faults) {
    // The same game is used for the whole loop. If a failed load were remembered, the next round
    // would report the previous complaint, or none, instead of that of the new rows.
    SetTableRows(game, "DataKey", rows);
    EXPECT_THAT(DataKey::Instance, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
  EXPECT_THAT(
      [] { MyData::LoadGameData("Nothing"); },
      ThrowsMessage<std::runtime_error>(HasSubstr("tilvadb/tilvaNothing.data: the table file is missing")));

  // One line feed ends the last row.
  SetTableRows(game, "DataKey", "a|b\r\nc|d|spare\n");
  // Only the line feed separates rows, so the carriage return stays in the last cell as part of
  // its value. The third row cell, "spare", is one more than the table needs and is accepted.
  EXPECT_EQ(DataKey::Instance().GetKeyAndType("a", DataKeyType::OutKey), "b\r");
  EXPECT_EQ(DataKey::Instance().GetKeyAndType("c", DataKeyType::OutKey), "d");
}

TEST(Tables, LookupsAreStrictOrLenientByTable) {
  TestEngine game;
  SetTableRows(game, "DataKey", "a|x");
  SetTableRows(game, "DataMapBtnConf", "a|x|-4|5\r");
  SetTableRows(game, "DataGameAudio", "a|x");
  // This table is strict in both ways: an absent key throws, and so does reading the cell "x" as a
  // number.
  EXPECT_THROW(DataKey::Instance().GetKeyAndType("b", DataKeyType::OutKey), std::out_of_range);
  EXPECT_THROW(DataKey::Instance().GetKeyAndType_Int("a", DataKeyType::OutKey), std::invalid_argument);

  const DataMapBtnConf& buttons = DataMapBtnConf::Instance();
  EXPECT_THROW(buttons.GetKeyAndType("b", DataMapBtnConfType::x), std::out_of_range);
  // Here the number lookup is lenient although the text lookup throws for the same key. An absent
  // key and a cell that is no number both give 0, and the carriage return after 5 does not spoil
  // the number.
  EXPECT_EQ(buttons.GetKeyAndType_Int("b", DataMapBtnConfType::x), 0);
  EXPECT_EQ(buttons.GetKeyAndType_Int("a", DataMapBtnConfType::mapid), 0);
  EXPECT_EQ(buttons.GetKeyAndType_Int("a", DataMapBtnConfType::y), 5);
  EXPECT_EQ(DataGameAudio::Instance().GetKeyAndType("b", DataGameAudioType::name), "");
}

TEST(Tables, AYesOrNoColumnIsYesOnlyAsItsTableWritesIt) {
  TestEngine game;
  // In row a the two flags are 1 and Y, in row b they are 0 and "1 " with a trailing space. Of
  // these four only the plain 1 is a yes.
  SetTableRows(game, "DataGameDown", "a|1|0|a|1|Y|||\nb|1|0|b|0|1 |||");
  SetTableRows(game, "DataGameFloor", "a|x|0|Y|1|N");
  const DataGameDown& downs = DataGameDown::Instance();
  EXPECT_TRUE(downs.Flag("a", DataGameDownType::b_RemoveByObj));
  EXPECT_FALSE(downs.Flag("a", DataGameDownType::b_AffectByObj)) << "this table's yes is 1";
  EXPECT_FALSE(downs.Flag("b", DataGameDownType::b_RemoveByObj));
  EXPECT_FALSE(downs.Flag("b", DataGameDownType::b_AffectByObj)) << "only the whole cell counts";
  EXPECT_FALSE(downs.Flag("c", DataGameDownType::b_RemoveByObj)) << "a key that the table lacks is no";
  const DataGameFloor& floors = DataGameFloor::Instance();
  EXPECT_TRUE(floors.Flag("a", DataGameFloorType::iseffect)) << "the floor table's yes is Y";
  EXPECT_FALSE(floors.Flag("a", DataGameFloorType::isnull));
  EXPECT_FALSE(floors.Flag("a", DataGameFloorType::ismovedown));
  EXPECT_FALSE(floors.Flag("b", DataGameFloorType::iseffect));
}

TEST(Tables, AProductListsItsItemsInTableOrder) {
  TestEngine game;
  SetTableRows(game, "DataProductS", "9|box|14|500\n2|other|1|1\n1|box|6|2");
  // The order is that of the rows, not of their leading numbers: 9 comes before 1. The row between
  // them belongs to another product and is left out.
  EXPECT_THAT(DataProductS::Instance().GetList("box"),
              testing::ElementsAre(testing::FieldsAre(14, 500), testing::FieldsAre(6, 2)));
}

TEST(Tables, AChestDrawsEachPositionByWeight) {
  TestEngine game;
  // Position 1 has weights 1, 0 and 3, so "rare" is due a quarter of the draws, 500 of 2000. The
  // standard deviation is about 19, which puts the tolerance of 70 at more than three and a half
  // of them.
  SetTableRows(game, "DataKeyBox", "rare|1|n|0|1|1\nnever|1|n|0|1|0\nnothing|2|n|0|1|0\ncommon|1|n|0|1|3");
  const DataKeyBox& chest = DataKeyBox::Instance();
  std::map<std::string, int> draws;
  for (int i = 0; i < 2000; ++i) ++draws[chest.GetDicKey(chest.GetPos("1"))];
  EXPECT_NEAR(draws["rare"], 500, 70);
  // The sum shows that each draw gave one of the two weighted rows, never the one of weight 0 and
  // never an empty key.
  EXPECT_EQ(draws["rare"] + draws["common"], 2000);
  // The only row of position 2 has weight 0, so nothing can be drawn and the key comes back empty.
  EXPECT_EQ(chest.GetDicKey(chest.GetPos("2")), "");
}

TEST(Tables, ADamagedFileLoadsWholeOrNamesItsTable) {
  TestEngine game;
  // The helper returns a reference to the stored file, so assigning to it changes what the next
  // load reads. The sound copy is taken so that damage does not pile up from seed to seed.
  std::string& file = SetTableRows(game, "DataProductS", "1|box|14|500\n2|box|6|2\n3|bag|10|60\n4|bag|1|5");
  const std::string sound = file;
  for (unsigned seed = 0; seed < 3000; ++seed) {
    file = Mutated(sound, seed);
    try {
      // Loads the rows directly instead of through Instance, so no table object is kept between
      // seeds. A mutated file may still be well formed; then each row must have its four cells. An
      // exception of another type than the one caught below fails the test.
      for (const TableRow& row : TableRows::Load("DataProductS", 4)) ASSERT_EQ(row.cells.size(), 4u) << seed;
    } catch (const std::runtime_error& error) {
      ASSERT_THAT(error.what(), HasSubstr("DataProductS")) << seed;
    }
  }
}

TEST(Texts, TheFirstRunTakesTheSystemsLanguageIfItIsAnEarlyColumn) {
  // Japanese, ChineseTraditional and Afrikaans are stored as their own columns, up to 13. Basque
  // and Key both fall back to 1.
  const std::pair<const char*, int> cases[] = {
      {"Japanese", 8}, {"ChineseTraditional", 2}, {"Afrikaans", 13}, {"Basque", 1}, {"Key", 1}};
  for (const auto& [system_language, column] : cases) {
    // A new game for each case, so that no language stored by the case before is found.
    TestEngine game;
    game.device.language = system_language;
    // Loading the text table is what makes the choice and stores it; the result itself is not
    // needed.
    DataMathLangauge::Instance();
    EXPECT_EQ(game.store.GetInt("tilvaLanguageKey"), column) << system_language;
  }
}

/// A row of the text table with these first cells; the other languages are left empty.
std::string TextRow(std::vector<std::string> cells) {
  // Cells that are not given become empty strings, so the row always has one cell for each entry
  // of kLanguageNames, which the loader demands.
  cells.resize(std::size(kLanguageNames));
  return fmt::format("{}", fmt::join(cells, "|"));
}

TEST(Texts, FollowTheChosenLanguage) {
  TestEngine game;
  // The doubled backslash puts a backslash and an n into the file as two characters; the text
  // shown has a real line feed there. The star is the place of the argument.
  SetTableRows(game, kTextTableName,
               fmt::format("{}\n{}\n", TextRow({"level", "Level *\\nGo!", "关卡*", "Niveau *"}),
                           TextRow({"short", "Short"})));
  EXPECT_EQ(Text("level", 12), "Level 12\nGo!");
  DataMathLangauge::Instance().SetLanguageKey(DataLangaugeType::French);
  // The restart shows that the chosen language is kept in the store and not just in the loaded
  // table.
  game.Restart();
  EXPECT_EQ(Text("level", "3"), "Niveau 3");
  // A key whose cell is empty in the chosen language gives empty text, with no fallback to
  // English. A key that has no row at all gives the key itself.
  EXPECT_EQ(Text("short"), "");
  EXPECT_EQ(Text("No such key"), "No such key");
  // The table lookup returns the raw cell, star included, and may ask for another language than
  // the chosen one.
  EXPECT_EQ(DataMathLangauge::Instance().GetKeyAndType("level", DataLangaugeType::Chinese), "关卡*");

  // 99 is no column of the table, so the next load uses the English one.
  game.store.SetInt("tilvaLanguageKey", 99);
  game.Restart();
  EXPECT_EQ(Text("short"), "Short");
}

TEST(Texts, DurationsAndLevelLabelsAreWrittenInEveryLanguage) {
  using enum DataLangaugeType;
  constexpr DataLangaugeType kOtherScripts[] = {Chinese,   Russian, Arabic, Japanese, Korean,   Belarusian,
                                                Bulgarian, Greek,   Hebrew, Thai,     Ukrainian};
  // The parameter is unsigned char because isalpha is undefined for negative values, which the
  // bytes of UTF-8 text beyond ASCII would be where char is signed.
  const auto has_latin = [](const std::string& text) {
    return std::ranges::any_of(text, [](unsigned char letter) { return std::isalpha(letter); });
  };
  TestEngine game;
  for (int column = static_cast<int>(English); column <= static_cast<int>(Vietnamese); ++column) {
    const auto language = static_cast<DataLangaugeType>(column);
    DataMathLangauge::Instance().SetLanguageKey(language);
    // The first duration is 6 days, 23 hours and 59 seconds. Its text must name 6 days, so the
    // nearly complete seventh day is not rounded up.
    const std::pair<std::string, std::string> cases[] = {
        {RoughCountdownText(((6 * 24) + 23) * 3600 + 59), "6"},
        {MinutesText(30), "30"},
        {HoursText(1.5), "1.5"},
        {HoursText(2), "2"},
        {SecondsText(45), "45"},
        {Text("Lv *", "5/10"), "5/10"}};
    for (const auto& [text, number] : cases) {
      SCOPED_TRACE(fmt::format("language {}: {}", column, text));
      EXPECT_THAT(text, HasSubstr(number));
      if (std::ranges::find(kOtherScripts, language) != std::end(kOtherScripts)) {
        EXPECT_FALSE(has_latin(text));
      }
    }
  }
}

/// The notices of a damaged save and the name of a player who has chosen none are seen before any other text.
TEST(Texts, TheSaveNoticesAndTheUnchosenNameAreWrittenInEveryLanguage) {
  using enum DataLangaugeType;
  const std::string keys[] = {"Progress is not being saved. Check your disk.",
                              "Your saved game was damaged. A new one has begun.",
                              "Your saved game was damaged. The copy saved at * is restored.",
                              "Your saved game was damaged. It goes on from the last whole save.",
                              "No copy of your saved game can be kept. Check your disk.",
                              "Player"};
  TestEngine game;
  // Begins after English because the keys are the English wording, and an English text may well
  // equal its key.
  for (int column = static_cast<int>(English) + 1; column <= static_cast<int>(Vietnamese); ++column) {
    DataMathLangauge::Instance().SetLanguageKey(static_cast<DataLangaugeType>(column));
    for (const std::string& key : keys) {
      // Text returns the key when it has no row for it, so equality here would mean a missing or
      // untranslated notice.
      EXPECT_NE(Text(key), key) << "language " << column;
    }
    EXPECT_EQ(tlivamatchAPI::getmyname(), Text("Player")) << "language " << column;
  }
  // Once a name is chosen it is returned as it stands, whatever the language.
  tlivamatchAPI::setmyname("Nemo");
  EXPECT_EQ(tlivamatchAPI::getmyname(), "Nemo");
}

TEST(Texts, AnUntidyTableIsRefusedWithItsLine) {
  // A line of one space is not empty to the loader: it is a row with 1 cell, and is refused for
  // its cell count.
  const std::pair<std::string, const char*> cases[] = {
      {TextRow({"a"}) + "\n \n" + TextRow({"b"}), "tilvadb/tilvaDataLangauge.data, line 4: 1 cells"},
      {TextRow({"a"}) + "\nshort|Short", "line 4: 2 cells"},
      {TextRow({"a"}) + "\n" + TextRow({"a"}), "line 4: the key is repeated"}};
  for (const auto& [rows, complaint] : cases) {
    TestEngine game;
    SetTableRows(game, kTextTableName, rows);
    EXPECT_THAT(DataMathLangauge::Instance, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace tilva
