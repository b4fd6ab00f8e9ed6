/*
 * Holds the tutorial scripts as data and picks the one for a level. Small builders turn a swap, a
 * tap, a booster press or a booster use into a step, and each script strings such steps together.
 * The coordinates are tied to the layout of their level, with x to the right and y upward, so a
 * changed layout needs a changed script. A step's place in its script also forms its text key, so
 * inserting a step shifts the texts of those after it.
 */
#include "effects/tutorials/scripts.h"

#include "effects/booster_bar/booster_bar.h"
#include "foundation/player/user_data.h"

namespace tilva {
namespace {

using enum TutorialStep::ConditionType;
using Cells = std::vector<Vec2i>;
using Script = std::vector<TutorialStep>;

/// Squares from a bottom left to a top right one.
struct Box {
  Vec2i from;
  // A box given only one corner is a single square, as in the script for level 101.
  Vec2i to = from;
};

// Both corners are included: (0, 6) to (7, 6) gives eight squares. Boxes that overlap would list a
// square twice.
Cells CellsOf(std::initializer_list<Box> boxes) {
  Cells cells;
  for (const auto& [from, to] : boxes) {
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) cells.emplace_back(x, y);
    }
  }
  return cells;
}

/// `others` are the further squares of the match.
TutorialStep Swap(float delay, Vec2i a, Vec2i b, Cells others, std::optional<float> text_y) {
  // The two swapped squares join the rest, so they are lit and are checked against the size of the
  // board.
  others.insert(others.end(), {a, b});
  return {delay, changePosition, a, b, others, text_y};
}

TutorialStep Tap(Vec2i square, float text_y) { return {1, clickCell, square, square, {square}, text_y}; }

TutorialStep Press(int slot, float text_y) {
  return {.delay = .5f, .conditionType = touchSkillButton, .text_y = text_y, .slot = slot};
}

// With no `cells`, the runner lights every playable square and the booster may be used on any of
// them.
TutorialStep Use(int slot, float delay, Cells cells, float text_y) {
  return {
      .delay = delay, .conditionType = useSkill, .cells = std::move(cells), .text_y = text_y, .slot = slot};
}

Script Guide_First() {
  // Dragging (4, 7) down to (4, 6) completes columns 3 to 5 of row 6.
  return {Swap(.5f, {4, 7}, {4, 6}, {{3, 6}, {5, 6}}, 233),
          {.delay = 1.5f, .conditionType = touchAny, .text_y = 90, .points_at_goals = true}};
}

Script Guide_Rocket() {
  // The swap lines up rows 4 to 7 of column 3. The tap then counts on a special piece at (3, 4);
  // if there is none once the board is still, the runner skips the step after a second.
  return {Swap(.5f, {2, 6}, {3, 6}, {{3, 7}, {3, 5}, {3, 4}}, -155), Tap({3, 4}, 124),
          Swap(1, {4, 2}, {4, 1}, {{2, 1}, {3, 1}, {5, 1}}, 45), Swap(1, {4, 1}, {5, 1}, {}, 0)};
}

Script Guide_Bomb() {
  // The match is a T: columns 0 to 2 of row 7 and rows 5 to 7 of column 1.
  return {Swap(.5f, {1, 8}, {1, 7}, {{0, 7}, {2, 7}, {1, 6}, {1, 5}}, -100), Tap({1, 5}, 180),
          Swap(1, {6, 0}, {6, 1}, {{4, 1}, {5, 1}, {6, 2}, {6, 3}}, 47), Swap(1, {6, 1}, {6, 2}, {}, 0)};
}

Script Guide_Airplane() {
  // The match is the two by two block from (0, 0) to (1, 1).
  return {Swap(.5f, {0, 2}, {0, 1}, {{1, 1}, {0, 0}, {1, 0}}, 13), Tap({0, 0}, -77),
          Swap(1, {6, 2}, {6, 1}, {{7, 1}, {6, 0}, {7, 0}}, 9), Swap(1, {6, 0}, {7, 0}, {}, -80)};
}

Script Guide_Ball() {
  // Five in a row, columns 2 to 6 of row 4. The swap after the tap waits 5 seconds, where the
  // scripts above wait 1.
  return {Swap(.5f, {4, 5}, {4, 4}, {{2, 4}, {3, 4}, {5, 4}, {6, 4}}, 198), Tap({4, 4}, 87),
          Swap(5, {4, 1}, {4, 0}, {{2, 0}, {3, 0}, {5, 0}, {6, 0}}, -37), Swap(1, {4, 0}, {5, 0}, {}, -80)};
}

Script BoosterGuide(int slot) {
  switch (slot) {
    case Skill_UI::kHammer:
      // The two swaps have no bubble, but they still count as steps 3 and 4.
      return {Press(slot, 233), Use(slot, 0, {{4, 5}}, 342), Swap(1.5f, {4, 6}, {4, 5}, {}, std::nullopt),
              Swap(1.5f, {4, 5}, {4, 4}, {}, std::nullopt)};
    case Skill_UI::kArrow:
      return {Press(slot, 233), Use(slot, .5f, CellsOf({{{0, 6}, {7, 6}}}), 342)};
    case Skill_UI::kShuffle:
      return {Press(slot, -175), Use(slot, 0, {}, 378)};
    default:
      return {Press(slot, -173), Use(slot, 0, {}, 350)};
  }
}

Script Guide_NewItem(float text_y, std::initializer_list<Box> boxes) {
  return {{.delay = 1, .conditionType = touchAny, .cells = CellsOf(boxes), .text_y = text_y}};
}

}  // namespace

std::vector<TutorialStep> TutorialOf(int level) {
  // Booster levels are looked up first, so one that shares its number with a case below replaces
  // that script. If two slots open on the same level, the lower slot wins.
  for (int slot = 0; slot < Skill_UI::kSlotCount; ++slot) {
    if (level == UserData::GetPropsOpenLevel_SkillID(slot)) return BoosterGuide(slot);
  }
  // clang-format off
  switch (level) {
    case 1: return Guide_First();
    case 2: return Guide_Rocket();
    case 3: return Guide_Bomb();
    case 4: return Guide_Airplane();
    case 5: return Guide_Ball();
    case 6: return Guide_NewItem(150, {{{1, 0}, {6, 5}}});
    case 11: return Guide_NewItem(220, {{{2, 2}, {6, 6}}, {{1, 3}, {1, 5}}, {{3, 1}, {5, 1}}, {{7, 3}, {7, 5}},
                                        {{3, 7}, {5, 7}}});
    case 13: return Guide_NewItem(180, {{{1, 3}, {2, 4}}, {{5, 3}, {6, 4}}});
    case 21: return Guide_NewItem(260, {{{0, 0}, {8, 0}}, {{0, 1}, {0, 8}}, {{8, 1}, {8, 8}}, {{1, 1}, {1, 5}},
                                        {{7, 1}, {7, 5}}, {{2, 1}, {2, 2}}, {{6, 1}, {6, 2}}});
    case 31: return Guide_NewItem(320, {{{0, 0}, {2, 10}}, {{6, 0}, {8, 10}}, {{3, 0}, {5, 2}}});
    case 41: return Guide_NewItem(220, {{{1, 1}, {2, 2}}, {{5, 1}, {6, 2}}, {{1, 5}, {2, 6}}, {{5, 5}, {6, 6}}});
    case 51: return Guide_NewItem(220, {{{2, 2}, {6, 6}}});
    // Row 6 is split in two to leave (4, 6) unlit.
    case 61: return Guide_NewItem(300, {{{1, 0}, {7, 0}}, {{0, 1}, {8, 5}}, {{0, 6}, {3, 6}}, {{5, 6}, {8, 6}},
                                        {{0, 7}, {8, 8}}, {{1, 9}, {7, 9}}});
    case 71: return Guide_NewItem(180, {{{2, 3}, {3, 4}}, {{5, 3}, {6, 4}}});
    case 81: return Guide_NewItem(300, {{{0, 3}, {8, 9}}});
    case 91: return Guide_NewItem(180, {{{1, 1}, {2, 2}}, {{5, 1}, {6, 2}}, {{3, 4}, {4, 5}}});
    case 101: return Guide_NewItem(80, {{{1, 8}}, {{4, 8}}, {{7, 8}}});
    default: return {};
  }
  // clang-format on
}

}  // namespace tilva
