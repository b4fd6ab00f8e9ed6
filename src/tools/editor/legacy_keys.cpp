#include "tools/editor/legacy_keys.h"

#include <string>

#include "legacy_board/core/level_manager.h"

namespace tilva::legacy_keys {
namespace {

using legacy::LevelManager;

bool Has(std::string_view key, std::string_view part) { return key.find(part) != key.npos; }

struct KeyRule {
  std::string_view text;
  bool whole;
  int id;
};

/// In order: the first that holds gives the id.
constexpr KeyRule kPieceKeys[] = {
    {"A", true, 1},       {"B", true, 4},       {"C", true, 3},        {"D", true, 2},
    {"E", true, 5},       {"G", true, 13},      {"NMB1", false, 6},    {"NMB2", false, 6},
    {"NMB3", false, 6},   {"NMB4", false, 6},   {"NMBA", false, 25},   {"NMBB", false, 28},
    {"NMBC", false, 27},  {"NMBD", false, 26},  {"NMBE", false, 29},   {"NCD", false, 55},
    {"NQW", false, 56},   {"NDC1", true, 7},    {"NDC2", true, 7},     {"NZC1", true, 40},
    {"NDD", false, 70},   {"NHTOP", true, 20},  {"NWK", true, 66},     {"NTS", true, 62},
    {"NTS1", true, 62},   {"NJD", true, 14},    {"NST", false, 18},    {"NBS", false, 48},
    {"NPIG", false, 31},  {"NZHUA", false, 39}, {"NE", false, 9},      {"NBP", false, 45},
    {"NPANZI", false, 8}, {"NCX", false, 22},   {"NTM", false, 23},    {"NYS", false, 15},
    {"NTGH", false, 68},  {"NGB", false, 0},    {"NMAOZI", false, 38}, {"NZZ", false, 37},
    {"NDJ", false, 30},   {"NXDJ", false, 57},  {"NGT", false, 58},    {"NHDJ", false, 59},
    {"NNG", false, 61},   {"NFD", false, 63},   {"NDL", false, 64},    {"NBQL", false, 65},
    {"NYC", false, 67},   {"NFEID", false, 69}, {"NYZ", false, 71},    {"NNW", false, 47},
    {"NXN", false, 24},   {"NHP", false, 16},
};

constexpr std::pair<std::string_view, int> kForms[] = {{"NMB1", 1}, {"NMB2", 2}, {"NMB3", 3},
                                                       {"NMB4", 4}, {"NDC1", 1}, {"NDC2", 2}};

int DirectionOf(std::string_view key, std::string_view stem) {
  if (key == std::string(stem) + "1") return 3;
  if (key == std::string(stem) + "4") return 1;
  if (key == std::string(stem) + "2") return 4;
  return 2;
}

int BodyLength(std::string_view body, int direction, int row, int column, int width, int height) {
  int row_step = 0;
  int column_step = 0;
  switch (direction) {
    case 1:
      column_step = 1;
      break;
    case 2:
      column_step = -1;
      break;
    case 3:
      row_step = 1;
      break;
    case 4:
      row_step = -1;
      break;
    default:
      return 0;
  }
  int length = 0;
  for (int r = row + row_step, c = column + column_step; r >= 0 && r < height && c >= 0 && c < width;
       r += row_step, c += column_step) {
    if (LevelManager::GetObjKey_0(r, c) != body) break;
    ++length;
  }
  return length;
}

}  // namespace

int getidforKey(std::string_view key) {
  for (const KeyRule& rule : kPieceKeys) {
    if (rule.whole ? key == rule.text : Has(key, rule.text)) return rule.id;
  }
  return 0;
}

int getformforkey(std::string_view key) {
  for (const auto& [part, form] : kForms) {
    if (Has(key, part)) return form;
  }
  return 0;
}

bool checktop(int row, int column, int height) {
  if (row == height - 1) return true;
  for (int above = row + 1; above < height; ++above) {
    if (LevelManager::GetfloorKey_0(above, column) == "X") return false;
  }
  return true;
}

int getdowntype(std::string_view floor_key, int row, int column, int height) {
  if (floor_key == "X") return checktop(row, column, height) ? 1 : 0;
  if (floor_key == "D") return 1;
  if (floor_key == "N") return 3;
  return 2;
}

int geticelfx(std::string_view key) { return DirectionOf(key, "NDJ"); }

int geticemaxlfx(std::string_view key) { return DirectionOf(key, "NXDJ"); }

int geticelen(int direction, int row, int column, int width, int height) {
  return BodyLength("NDJ0", direction, row, column, width, height);
}

int geticelenmax(int direction, int row, int column, int width, int height) {
  return BodyLength("NXDJ0", direction, row, column, width, height);
}

}  // namespace tilva::legacy_keys
