#include <gmock/gmock.h>

#include "platform/text/markup.h"
#include "platform/text/outline.h"
#include "platform/text/pango_typesetter.h"
#include "platform/text/whole_words.h"

namespace tilva {
namespace {

constexpr Color kRed = Color::Hex(0xff0000);

/// The bounds of the pixels of that colour, y down.
Rect Where(const Bitmap& bitmap, std::array<std::uint8_t, 4> color) {
  Rect found{Vec2(1e6), Vec2(-1e6)};
  for (int index = 0; index < bitmap.width * bitmap.height; ++index) {
    if (std::equal(color.begin(), color.end(), &bitmap.pixels[4 * index])) {
      found = found.Including({index % bitmap.width, index / bitmap.width});
    }
  }
  return found;
}

TEST(MarkupTest, TagsNestAndAnythingElseStaysAsWritten) {
  EXPECT_EQ(
      ParseMarkup("a<color=#ff0000>b<size=9>c</color>d</size><color=#ff000000>e"),
      (std::vector<TextRun>{{"a"}, {"b", kRed}, {"c", kRed, 9}, {"d", {}, 9}, {"e", kRed.WithAlpha(0)}}));
  // As the editor's save warning writes it.
  EXPECT_EQ(ParseMarkup("a<color =\"#FF0000\"><size=70> b </size></color>c"),
            (std::vector<TextRun>{{"a"}, {" b ", kRed, 70}, {"c"}}));
  for (const std::string text : {"1 < 2 > 0 &", "</color>", "<color=#f00>", "<color=\"#ff0000>", "<size=0>",
                                 "<size=99999>", "<size=4"}) {
    EXPECT_EQ(ParseMarkup(text), std::vector<TextRun>{{text}});
  }
}

TEST(PangoTypesetterTest, EveryScriptHasGlyphsAndLinesOfAboutOneHeight) {
  PangoTypesetter typesetter;
  // Two letters that no font has would be boxes of the same size.
  for (const auto& [narrow, wide] :
       {std::pair{"i", "W"}, {"г", "Ш"}, {"ا", "س"}, {"ו", "ש"}, {"เ", "ฒ"}, {"一", "鱼"}}) {
    const auto ink = [&](const char* letter) {
      return Where(typesetter.Rasterise({letter}, 2), {255, 255, 255, 255}).size();
    };
    EXPECT_GT(glm::length(ink(wide) - ink(narrow)), 15) << wide;
    EXPECT_NEAR(typesetter.Measure({wide}).y, 60, 3) << wide;
  }
}

TEST(PangoTypesetterTest, HebrewBeginsOnTheRightAndTheOutlineSurroundsIt) {
  const Bitmap bitmap = PangoTypesetter().Rasterise(
      {"<color=#ff0000>שלום</color> עולם", {.outline = kBlack, .outline_width = 5, .markup = true}}, 2);
  const Rect first_word = Where(bitmap, {255, 0, 0, 255});
  const Rect second_word = Where(bitmap, {255, 255, 255, 255});
  const Rect outline = Where(bitmap, {0, 0, 0, 255});
  EXPECT_GT(first_word.min.x, second_word.max.x);
  EXPECT_NEAR(outline.max.x, first_word.max.x + 10, 2);
  EXPECT_NEAR(outline.min.x, second_word.min.x - 10, 2);
}

TEST(WholeWordsTest, LettersOfAWordInAnUnspacedScriptAreJoined) {
  const std::string join = "\u2060";
  EXPECT_EQ(KeepWordsWhole("ここの"), "こ" + join + "この");
  EXPECT_EQ(KeepWordsWhole("上方的目标"), "上" + join + "方的目" + join + "标");
  for (const std::string spaced : {"Collect the goals", "мой дом", "ก่อนตาเดินหมด", "", "1 < 2"})
    EXPECT_EQ(KeepWordsWhole(spaced), spaced);
}

TEST(PangoTypesetterTest, WrappedJapaneseAndChineseLinesBreakBetweenWords) {
  // At this width, a break between any two letters would split the red word across the lines.
  for (const char* text : {"手数がなくなる前に、<color=#ff0000>ここ</color>の目標を集めよう。",
                           "在步数用完前收集上方的<color=#ff0000>目标</color>。"}) {
    const TextBlock block{text, {.size = 46, .wraps = true, .markup = true}, 1, 620};
    const Bitmap bitmap = PangoTypesetter().Rasterise(block, 1);
    const Rect word = Where(bitmap, {255, 0, 0, 255});
    ASSERT_GT(word.size().x, 0) << text;
    EXPECT_LT(word.size().y, 46 * 1.25f) << text;
    EXPECT_GT(bitmap.height, 2 * 46) << text;
  }
}

TEST(PangoTypesetterTest, JoinersChangeNothingInATextThatDoesNotWrap) {
  // A text without a width is set without its joiners: it must look as it would with them.
  PangoTypesetter typesetter;
  for (const std::string text : {"日本語", "简体中文", "在步数用完前收集上方的目标。"}) {
    const Bitmap plain = typesetter.Rasterise({text}, 1);
    const Bitmap joined = typesetter.Rasterise({KeepWordsWhole(text)}, 1);
    ASSERT_NE(KeepWordsWhole(text), text);
    EXPECT_EQ(plain.width, joined.width) << text;
    EXPECT_EQ(plain.height, joined.height) << text;
    EXPECT_TRUE(plain.pixels == joined.pixels) << text;
  }
}

TEST(OutlineTest, ADotGrowsIntoASoftDiscThatTheEdgesCut) {
  // Rows of 8 bytes hold 7 pixels; the byte beyond is not the image's and must be left out.
  constexpr int kWidth = 7, kHeight = 6, kStride = 8;
  std::vector<std::uint8_t> coverage(kStride * kHeight, 0);
  coverage[1 * kStride + 5] = 255;
  for (int y = 0; y < kHeight; ++y) coverage[y * kStride + kWidth] = 255;
  const std::vector<std::uint8_t> grown = Grown(coverage, kWidth, kHeight, kStride, 2);
  ASSERT_EQ(grown.size(), kWidth * kHeight);
  const auto at = [&](int x, int y) { return static_cast<int>(grown[y * kWidth + x]); };
  // Whole within the radius less a half pixel, half on it, none beyond it and a half, and some between.
  for (const auto& [x, y] : {std::pair{5, 1}, {5, 2}, {4, 1}, {6, 2}, {4, 0}})
    EXPECT_EQ(at(x, y), 255) << x << y;
  for (const auto& [x, y] : {std::pair{3, 1}, {5, 3}}) EXPECT_NEAR(at(x, y), 128, 1) << x << y;
  for (const auto& [x, y] : {std::pair{2, 1}, {5, 4}, {3, 3}, {0, 0}}) EXPECT_EQ(at(x, y), 0) << x << y;
  EXPECT_GT(at(3, 2), 0);
  EXPECT_LT(at(3, 2), 128);
  // What lies beyond a row's end grows into no pixel.
  EXPECT_EQ(at(6, 5), 0);
}

TEST(PangoTypesetterTest, MeasuresWrappingShrinkingAndTextsThatArePlayersOwn) {
  PangoTypesetter typesetter;
  const Vec2 word = typesetter.Measure({"starfish"});
  EXPECT_EQ(typesetter.Measure({.text = "starfish", .wrap_width = 20}), word);
  EXPECT_NEAR(typesetter.Measure({.text = "starfish starfish", .wrap_width = word.x * 1.5f}).y, 2 * word.y,
              1);
  // Broken evenly, rather than leaving the last line with one short word.
  const TextBlock line{"Swap the bomb to set it off."};
  const Vec2 whole = typesetter.Measure(line);
  const Vec2 broken = typesetter.Measure({.text = line.text, .wrap_width = whole.x * .9f});
  EXPECT_NEAR(broken.y, 2 * whole.y, 1);
  EXPECT_LT(broken.x, whole.x * .6f);
  EXPECT_NEAR(typesetter.Measure({.text = "starfish", .shrink = .5f}).x, word.x / 2, 1);
  EXPECT_NEAR(typesetter.Measure({"<size=24>starfish</size>", {.markup = true}}).x, word.x / 2, 1);
  EXPECT_GT(typesetter.Measure({"<size=24>starfish</size>"}).x, word.x * 2);
  EXPECT_EQ(typesetter.Measure({"star\xff"}), typesetter.Measure({"star\ufffd"}));
}

}  // namespace
}  // namespace tilva
