#pragma once

#include <string>
#include <string_view>

#include "foundation/nrbf/binding.h"

/// The packaged form of a table, as `tilva-pack` writes it and the game reads it.
namespace tilva::MyData {

inline constexpr char kTableFolder[] = "tilvadb";
inline constexpr size_t kHeadingLines = 2;

inline constexpr char kTableFileStart[] = "tilva";
inline constexpr char kTableFileEnding[] = ".data";

inline std::string TableFileName(std::string_view table) {
  return kTableFileStart + std::string(table) + kTableFileEnding;
}
/// Among the packaged files, as errors name it.
inline std::string TablePath(std::string_view table) {
  return std::string(kTableFolder) + "/" + TableFileName(table);
}

/// The one object of a table file.
struct DTData {
  /// Two heading lines, then a line of "|"-separated cells for each row.
  std::string data1;
};

}  // namespace tilva::MyData

template <>
struct tilva::nrbf::Layout<tilva::MyData::DTData> {
  static constexpr char kName[] = "MyData+DTData";
  static void Members(auto& self, auto member) { member("data1", self.data1); }
};
