// Every kind of the older board's special objects, drawn at 54 pixels a cell in each of its states: a sheet
// to look at, and a check that each state looks different from the one before it.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/card_openers.h"
#include "legacy_board/objects/charging_ball.h"
#include "legacy_board/objects/colour_collector.h"
#include "legacy_board/objects/launchers.h"
#include "legacy_board/objects/line_objects.h"
#include "platform/graphics/sdl_image_codec.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

constexpr int kCellPixels = 54;
constexpr int kStates = 5;
/// Of 255, averaged over the kind's cells: less than this and two states look the same.
constexpr double kLeastDifference = 2.0;
/// A 9-wide board draws its cells at 54 pixels in a window this size.
constexpr Vec2i kWindow{614, 1092};

/// A kind on the sheet: where it stands (its top-left cell, rows from the top of the level), how many cells
/// it covers, and what takes it from one state to the next.
struct Kind {
  std::string name;
  int top;
  int left;
  int width;
  int height;
  std::function<void(LegacyGame&, int)> step;
  /// How many states it has; the later columns of the sheet show the last again.
  int states = kStates;
};

/// (row, column) of the board from a level row counted from the top.
Obj* Piece(LegacyGame& game, int top, int left) { return game.At(8 - top, left); }

void Hit(LegacyGame& game, int top, int left, const std::string& key, int state, int hits = 1) {
  for (int i = 0; i < hits; ++i) {
    if (Obj* piece = Piece(game, top, left)) {
      legacy::TheLevel().objGeneration->DesObjObj(key, *piece, "", SkillType::H_SKILL,
                                                  fmt::format("sheet{}{}{}-", key, state, i));
    }
  }
}

/// The class of object that `On` acts on.
template <class T>
constexpr std::type_identity<T> Of{};

/// Calls `act` on the `T` that the piece there carries, while it is still on the board.
template <class T, class Act>
std::function<void(LegacyGame&, int)> On(int top, int left, std::type_identity<T> /*of*/, Act act) {
  return [=](LegacyGame& game, int state) {
    Obj* piece = Piece(game, top, left);
    if (T* object = piece != nullptr ? piece->Carried<T>() : nullptr) act(*object, *piece, state);
  };
}

std::function<void(LegacyGame&, int)> Hits(std::string key, int top, int left, int hits = 1) {
  return [=](LegacyGame& game, int state) { Hit(game, top, left, key, state, hits); };
}

nlohmann::ordered_json SheetLevel() {
  // Rows from the top; '.' cells are plain pieces.
  const std::vector<std::vector<std::string>> cells = {
      {"CM#1", "CM#2", "NPANZI#1", "NPANZI#2", "NBQL#1", "NBQL#2", "NTM#1", "NTM#2", "NE"},
      {"CM#3", "CM#4", "NPANZI#3", "NPANZI#4", "NBQL#3", "NBQL#4", "NTM#3", "NTM#4", "NGT"},
      {"NCX#1", "NCX#2", "NYS#1#@#0", "NYS#2#@#1", "NBP#1", "NBP#2", "NNW#1", "NNW#2", "NFEID"},
      {"NCX#3", "NCX#4", "NYS#3#@#2", "NYS#4#@#3", "NBP#3", "NBP#4", "NNW#3", "NNW#4", "NHDJ1"},
      {"NTGH#1", "NTGH#2", "NCD1#1", "NCD1", "NCD1", "NNT", "NNT2", "NBZ", "NBZ2"},
      {"NTGH#3", "NTGH#4", "NCD1", "NCD1", "NCD1", "MQ", "NMAOZI", "NNG", "NYC"},
      {"NDJ0", "NXDJ0", "NCD1", "NCD1", "NCD1", "NWJJB1#1#4#1", ".", ".", "NHDJ2"},
      {"NDJ1", "NXDJ1", ".", ".", ".", "NWJJB1#3#@#@", ".", ".", "."},
      {".", ".", ".", ".", ".", ".", ".", ".", "."},
  };
  auto level = LevelOf({"ABCDEABCD", "BCDEABCDE", "CDEABCDEA", "DEABCDEAB", "EABCDEABC", "ABCDEABCD",
                        "BCDEABCDE", "CDEABCDEA", "DEABCDEAB"});
  for (int top = 0; top < 9; ++top) {
    for (int left = 0; left < 9; ++left) {
      const std::string& cell = cells[top][left];
      if (cell == ".") continue;
      const int fields = static_cast<int>(std::ranges::count(cell, '#'));
      level["board"]["obj"][top][left] = cell + std::string(fields == 0   ? "#@#@#@"
                                                            : fields == 1 ? "#@#@"
                                                                          : "");
    }
  }
  level["Objective"]["target"] =
      nlohmann::ordered_json::array({{{"NE", 9}}, {{"NGT", 9}}, {{"NFEID", 9}}, {{"NHDJ1", 9}}});
  return level;
}

std::vector<Kind> Kinds() {
  return {
      {"basket", 0, 0, 2, 2, [](LegacyGame& game, int) { Hit(game, 0, 0, "CM", 0, 2); }},
      {"plates", 0, 2, 2, 2, Hits("NPANZI", 0, 2, 3)},
      {"glass", 0, 4, 2, 2, Hits("NBQL", 0, 4, 3)},
      {"piggy", 0, 6, 2, 2, Hits("NTM", 0, 6)},
      {"mail box", 0, 8, 1, 1,
       On(0, 8, Of<Obj_EScript>, [](Obj_EScript& box, Obj&, int) { box.closestate(); }), 2},
      {"gift box", 1, 8, 1, 1, On(1, 8, Of<obj_GT>, [](obj_GT& box, Obj&, int) { box.closestate(); }), 2},
      {"crate", 2, 0, 2, 2, Hits("NCX", 2, 0)},
      {"slot box", 2, 2, 2, 2, Hits("NYS", 2, 2)},
      {"dynamite box", 2, 4, 2, 2, Hits("NBP", 2, 4, 2)},
      {"potion rack", 2, 6, 2, 2, Hits("NNW", 2, 6)},
      // Its card flies off and it stays as it was: one look.
      {"UFO box", 2, 8, 1, 1, [](LegacyGame&, int) {}, 1},
      {"bow tie", 3, 8, 1, 1, On(3, 8, Of<Obj_HDJ>, [](Obj_HDJ& bow, Obj&, int) { bow.MoveChange(); })},
      {"three-stage", 4, 0, 2, 2, Hits("NTGH", 4, 0)},
      {"lamp", 4, 2, 3, 3, Hits("NCD1", 4, 2, 2)},
      {"pan", 4, 5, 1, 1, Hits("NNT", 4, 5)},
      {"copper pan", 4, 6, 1, 1, Hits("NNT2", 4, 6)},
      {"oyster", 4, 7, 1, 1, Hits("NBZ", 4, 7), 2},
      {"pink oyster", 4, 8, 1, 1, Hits("NBZ2", 4, 8), 2},
      {"charging ball", 5, 5, 1, 1, On(5, 5, Of<Obj_MQ>, [](Obj_MQ& ball, Obj&, int) { ball.Add(); })},
      {"hat", 5, 6, 1, 1,
       On(5, 6, Of<obj_maozi>,
          [](obj_maozi& hat, Obj&, int state) { state < 3 ? hat.Add(0, 1) : hat.closemz(); })},
      {"spreader", 5, 7, 1, 1,
       On(5, 7, Of<Obj_NG>, [](Obj_NG& spreader, Obj& piece, int) { spreader.open(piece, nullptr); })},
      {"grass grower", 5, 8, 1, 1,
       On(5, 8, Of<Obj_YC>, [](Obj_YC& grower, Obj& piece, int) { grower.open(piece); })},
      {"crusher", 6, 0, 1, 2, On(7, 0, Of<Obj_DJ>, [](Obj_DJ& line, Obj&, int) { line.Remove(); })},
      {"pipe", 6, 1, 1, 2,
       On(7, 1, Of<Obj_XDJ>,
          [](Obj_XDJ& line, Obj&, int state) { line.Remove(true, fmt::format("sheetpipe{}-", state)); })},
      {"collector", 6, 5, 1, 2,
       On(6, 5, Of<Obj_WJJ>,
          [](Obj_WJJ& collector, Obj&, int state) {
            constexpr int kCounts[] = {12, 345};
            if (state < 2) {
              collector.initnumber(kCounts[state]);
            } else if (state == 2) {
              collector.initKey("NWJJE1");
            } else {
              collector.initnumber(0);
              collector.Remove();
            }
          })},
      {"closed bow tie", 6, 8, 1, 1,
       On(6, 8, Of<Obj_HDJ>, [](Obj_HDJ& bow, Obj&, int) { bow.MoveChange(); })},
  };
}

/// The pixels of a kind's cells in a shot.
Bitmap Crop(const Bitmap& shot, const Kind& kind) {
  const Vec2 centre = WorldToScreen(legacy::TheLevel().objGeneration->object().WorldTransform().Point(
      DataManager::GetPositionByRowCol(legacy::TheLevel(), 8 - kind.top, kind.left)));
  const float scale = static_cast<float>(shot.width) / ScreenSize().x;
  const int x0 = static_cast<int>(centre.x * scale) - kCellPixels / 2;
  const int y0 = static_cast<int>((ScreenSize().y - centre.y) * scale) - kCellPixels / 2;
  Bitmap crop{kind.width * kCellPixels, kind.height * kCellPixels, {}};
  crop.pixels.resize(static_cast<size_t>(crop.width * crop.height * 4));
  for (int y = 0; y < crop.height; ++y) {
    for (int x = 0; x < crop.width; ++x) {
      const int sx = std::clamp(x0 + x, 0, shot.width - 1);
      const int sy = std::clamp(y0 + y, 0, shot.height - 1);
      for (int c = 0; c < 4; ++c) {
        crop.pixels[static_cast<size_t>((y * crop.width + x) * 4 + c)] =
            shot.pixels[static_cast<size_t>((sy * shot.width + sx) * 4 + c)];
      }
    }
  }
  return crop;
}

double Difference(const Bitmap& a, const Bitmap& b) {
  double sum = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i] - b.pixels[i]);
  return sum / static_cast<double>(a.pixels.size());
}

void Paste(Bitmap& sheet, const Bitmap& crop, int x0, int y0) {
  for (int y = 0; y < crop.height; ++y) {
    for (int x = 0; x < crop.width; ++x) {
      for (int c = 0; c < 4; ++c) {
        sheet.pixels[static_cast<size_t>(((y0 + y) * sheet.width + x0 + x) * 4 + c)] =
            crop.pixels[static_cast<size_t>((y * crop.width + x) * 4 + c)];
      }
    }
  }
}

TEST(LegacyObjectSheet, EveryKindInEachOfItsStatesLooksDifferentAtFiftyFourPixels) {
  LegacyGame game(SheetLevel(), {.size = kWindow, .drawing = true});
  game.Do("settle");
  const std::vector<Kind> kinds = Kinds();
  std::vector<std::vector<Bitmap>> states(kinds.size());
  for (int state = 0; state < kStates; ++state) {
    if (state > 0) {
      for (const Kind& kind : kinds) kind.step(game, state - 1);
    }
    game.Run(0.2);
    const Bitmap shot = game.Shot();
    for (size_t k = 0; k < kinds.size(); ++k) states[k].push_back(Crop(shot, kinds[k]));
  }
  // The sheet: a row a kind, a column a state.
  constexpr int kRowPixels = 3 * kCellPixels + 6;
  Bitmap sheet{kStates * kRowPixels, static_cast<int>(kinds.size()) * kRowPixels, {}};
  sheet.pixels.assign(static_cast<size_t>(sheet.width * sheet.height * 4), 255);
  for (size_t k = 0; k < kinds.size(); ++k) {
    for (int state = 0; state < kStates; ++state) {
      Paste(sheet, states[k][state], state * kRowPixels, static_cast<int>(k) * kRowPixels);
      if (state > 0 && state < kinds[k].states) {
        EXPECT_GT(Difference(states[k][state - 1], states[k][state]), kLeastDifference)
            << kinds[k].name << ", state " << state;
      }
    }
  }
  const auto file = std::filesystem::temp_directory_path() / "legacy_object_sheet.png";
  SdlImageCodec codec;
  std::ofstream(file, std::ios::binary) << codec.Encode(sheet, ImageCodec::Format::kPng);
  std::cout << "The sheet: " << file.string() << "\n";
}

}  // namespace
}  // namespace tilva::legacy
