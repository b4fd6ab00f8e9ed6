/*
 * Guards the pictures that show each language's name. One test sets every name again with the
 * Pango typesetter and compares the result with the packaged picture, pixel for pixel; the other
 * feeds small index texts through in-memory files to the reader and to the completeness check.
 */
#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/draw/draw_list.h"
#include "engine/services/packaged_files.h"
#include "foundation/tables/data_table.h"
#include "foundation/tables/my_data.h"
#include "meta/language/language_names.h"
#include "platform/desktop/folders.h"
#include "platform/graphics/sdl_image_codec.h"
#include "platform/text/pango_typesetter.h"
#include "tests/support/fake_services.h"

namespace tilva {
namespace {

using testing::HasSubstr;

TEST(LanguageNamesTest, ThePackagedPicturesAreTheNamesAsTheTypesetterSetsThemAtEachDensity) {
  const FolderFiles files({ContentFolder()});
  const auto names = ReadLanguageNames(files);
  ASSERT_EQ(names.size(), std::size(kLanguageNames));
  const TableRows table =
      TableRows::Parse(kTextTableName, MyData::ReadTable(files, kTextTableName), std::size(kLanguageNames));
  const TableRow& texts = table.At("Language1");
  PangoTypesetter typesetter;
  SdlImageCodec images;
  // Column 0 is skipped because the languages start at 1, with English. The same number picks the
  // name, its table column and its drawing.
  for (std::size_t column = 1; column < std::size(kLanguageNames); ++column) {
    SCOPED_TRACE(kLanguageNames[column]);
    const DrawnText& drawn = *names.at(column);
    const FittedText fitted = FitText(typesetter, {.text = texts[column], .style = NameStyle()}, kNameBox);
    EXPECT_EQ(drawn.box, kNameBox);
    EXPECT_EQ(drawn.size, fitted.size);
    EXPECT_EQ(drawn.shrink, fitted.block.shrink);
    ASSERT_EQ(drawn.drawings.size(), std::size(kNameDensities));
    for (const DrawnText::Drawing& drawing : drawn.drawings) {
      // Set afresh at the drawing's own density instead of being scaled, since scaled pixels would
      // not match exactly.
      const Bitmap set = typesetter.Rasterise(fitted.block, drawing.density);
      const std::optional<Bitmap> packaged =
          images.Decode(files.Read(fmt::format("art/{}.png", drawing.picture.name())).value_or(""));
      // Stops the test here if the picture could not be decoded, because packaged is dereferenced
      // below.
      ASSERT_TRUE(packaged) << drawing.picture.name();
      EXPECT_EQ(drawing.picture.texture()->size, Vec2i(set.width, set.height)) << drawing.density;
      // Compared as one truth value, so a mismatch reports the density and not whole pixel
      // buffers.
      EXPECT_TRUE(packaged->width == set.width && packaged->height == set.height &&
                  packaged->pixels == set.pixels)
          << drawing.density;
    }
  }
}

TEST(LanguageNamesTest, AFaultyIndexIsRefusedByItsLine) {
  // Nine pairs of width and height, one pair for each density.
  const std::string pictures = " 10 4 12 5 15 6 17 7 20 8 25 10 30 12 35 14 40 16";
  const std::pair<std::string, const char*> cases[] = {
      {"English 520 0 100 62.5 1" + pictures + "\nKlingon 520 0 100 62.5 1" + pictures, "line 2: not a"},
      {"English 520 0 100 62.5 1" + pictures + "\n\n", "line 2: not a"},
      {"English 520 0 100 62.5 1 10 4\n", "line 1: not a"},
      {"English 520 0 100 62.5 1" + pictures + " 9", "line 1: not a"},
      {"Key 520 0 100 62.5 1" + pictures, "line 1: not a"},
      {"Thai 520 0 100 62.5 1" + pictures + "\nThai 520 0 100 62.5 1" + pictures,
       "line 2: the language is repeated"},
  };
  // A blank line counts as a line and is refused, as are too few numbers, one too many, an unknown
  // language and the heading "Key". A repeated language is reported at its second line.
  for (const auto& [index, complaint] : cases) {
    TestFiles files;
    files.extra[NamesIndexPath()] = index;
    EXPECT_THAT([&] { ReadLanguageNames(files); },
                testing::ThrowsMessage<std::exception>(HasSubstr(complaint)))
        << index;
  }
  TestFiles files;
  files.extra[NamesIndexPath()] = "English 520 0 100 62.5 1" + pictures + "\n";
  // Index 2 is the third pair of sizes, 15 by 6.
  EXPECT_EQ(ReadLanguageNames(files).at(1)->drawings.at(2).picture.texture()->size, Vec2i(15, 6));
  // Reading accepts an index with English alone; it is the check that insists on the other
  // languages, and it names Chinese as missing.
  EXPECT_THAT([&] { CheckLanguageNames(files); },
              testing::ThrowsMessage<std::exception>(HasSubstr("Chinese has no line")));
}

}  // namespace
}  // namespace tilva
