#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/label.h"
#include "foundation/text/language.h"

namespace tilva {

class PackagedFiles;

/// Each row of the language list shows the language's name in its own script, in this style and box. The
/// names never change, so the content build rasterises them beforehand (`tilva-language-names`) at each of
/// `kNameDensities`: opening the list loads no font, dictionary or line breaker that the game's own texts do
/// not need.
inline constexpr float kNameSize = 50;
inline constexpr Vec2 kNameBox{520, 0};
/// Densities at which labels on a canvas are rasterised, at most a quarter apart, in windows from a third of
/// the virtual screen's width to twice it: 0.75 in a window of 540 x 960 and 1 in any from 720 to 1080 pixels
/// wide. Between two, the nearer is drawn to size.
inline constexpr float kNameDensities[] = {.5f, .625f, .75f, .875f, 1, 1.25f, 1.5f, 1.75f, 2};
/// Under art/, beside the pictures, and listed in its own index.
inline constexpr char kNamesFolder[] = "languages";

TextStyle NameStyle();
/// The packaged picture of a name at that density, under art/.
std::string NamePicture(DataLangaugeType language, float density);
/// A line of the index of names: the name as `fitted`, and the pixel sizes of its pictures in the order of
/// `kNameDensities`.
std::string NamesIndexLine(DataLangaugeType language, const FittedText& fitted,
                           const std::vector<Vec2i>& pixels);
/// The index's path among the packaged files.
std::string NamesIndexPath();

/// Every language's drawn name, by `DataLangaugeType`, with none for `Key`; empty when no names are packaged.
/// Throws with the line of the index's first fault.
std::vector<std::shared_ptr<const DrawnText>> ReadLanguageNames(const PackagedFiles& files);
/// As the game starts: the index must be there, whole, with a line for every language.
void CheckLanguageNames(const PackagedFiles& files);

}  // namespace tilva
