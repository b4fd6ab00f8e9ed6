/*
 * Checks how hand-written table files become packaged text and back. BuildTable turns one source
 * into a named table, and TableSource makes a source from packaged text again; BuildTextTable
 * joins one file per language into a single table, from which LanguageSource writes one language
 * out. Mistakes are thrown as std::runtime_error with a message that leads to the file and, where
 * there is one, the line.
 */
#include "devtools/pack/table_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/tables/data_table.h"
#include "foundation/text/language.h"

namespace tilva::pack {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(TableSource, DropsCommentsAndPaddingAndComesBackFromItsPackagedForm) {
  const Table table = BuildTable({"fish.txt",
                                  "# Who lives here.\nDataFish\nKey | Name\n\n"
                                  "1      | Cod\r\n"
                                  "  # A gap.\n"
                                  "\"#2\" | \" Ray \"\n"
                                  "3      |\n"});
  EXPECT_EQ(table.name, "DataFish");
  // Quotes keep "#2" from being read as a comment and save the spaces around Ray. The empty last
  // cell keeps its separator, so each row still has two cells.
  EXPECT_EQ(table.text, "DataFish\nKey|Name\n1|Cod\n#2| Ray \n3|");
  // The packaged text has no quotes left, so TableSource must protect such cells again or this
  // second build would differ.
  EXPECT_EQ(BuildTable({"again.txt", TableSource(table.text)}).text, table.text);
}

TEST(TableSource, RefusesMistakesWithFileAndLine) {
  // Reported lines count blank ones too: in the first case the short row is the fourth line, after
  // an empty third.
  const std::pair<std::string, const char*> mistakes[] = {
      {"Fish\nKey | Name\n\n1", "fish.txt:4: 1 cells where 2 are needed"},
      {"Fish\nKey | Name\n1 | a|b", "fish.txt:3: 3 cells where 2 fit"},
      {"Fish\nKey | Name\n1 | a\n1 | b", "fish.txt:4: the key \"1\" is already on line 3"},
      {"../Fish\nKey | Name", "fish.txt:1: the table's name"},
      {"# Nothing.", "fish.txt: a table starts"},
  };
  for (const auto& mistake : mistakes) {
    EXPECT_THAT(
        [&] {
          BuildTable({"fish.txt", mistake.first});
        },
        ThrowsMessage<std::runtime_error>(StartsWith(mistake.second)));
  }
}

TEST(TableSource, JoinsLanguagesAndFillsTheirGapsWithEnglish) {
  // French stands before English here, so the gaps have to be filled whatever the order of the
  // files.
  const Source sources[] = {{"texts/french.txt", "Play | Jouer\nbye |"},
                            {"texts/english.txt", "Play\nbye | Goodbye"}};
  const Table table = BuildTextTable(sources);
  // One text column is expected for each language name.
  const auto rows = TableRows::Parse(table.name, table.text, std::size(kLanguageNames));
  EXPECT_EQ(rows.At("Play")[DataLangaugeType::French], "Jouer");
  // No file gives Vietnamese, so it takes the English text, and English gives "Play" no text but
  // the key itself.
  EXPECT_EQ(rows.At("Play")[DataLangaugeType::Vietnamese], "Play");
  EXPECT_EQ(LanguageSource(table.text, "French"), "Play | Jouer\nbye | Goodbye\n");
}

TEST(TableSource, RefusesTextsThatNobodyWouldSee) {
  const std::pair<Source, const char*> mistakes[] = {
      {{"klingon.txt", "Play | x"}, "klingon.txt: not one of"},
      {{"french.txt", "Pley | Jouer"}, "french.txt:1: English has no key"},
      {{"french.txt", "Play"}, "french.txt:1: 1 cells"},
  };
  for (const auto& mistake : mistakes) {
    // English may list a key alone, and its text is then the key. The same line in French is
    // refused, since it translates nothing.
    const Source sources[] = {{"english.txt", "Play"}, mistake.first};
    EXPECT_THAT([&] { BuildTextTable(sources); },
                ThrowsMessage<std::runtime_error>(StartsWith(mistake.second)));
  }
}

}  // namespace
}  // namespace tilva::pack
