/*
 * Turns the name of each language into ready-made pictures, so that the running game need not set
 * these names in type. The folder given on the command line is both source and target: the text
 * table is read from it, and the pictures and their index are written back into it. One pass lays
 * out each name, rasterises it per density and adds its line to the index. The index is written
 * last, after every picture that it describes.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>

#include "app/run_program.h"
#include "engine/core/errors.h"
#include "engine/services/packaged_files.h"
#include "foundation/tables/data_table.h"
#include "foundation/tables/my_data.h"
#include "meta/language/language_names.h"
#include "platform/graphics/sdl_image_codec.h"
#include "platform/text/pango_typesetter.h"

namespace tilva {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened leaves the stream failed, so this one test covers opening and
// writing.
void Write(const fs::path& path, std::string_view bytes) {
  if (!(std::ofstream(path, std::ios::binary) << bytes)) Fail("{} cannot be written", path.string());
}

/// Rasterises every language's name as the language list shows it, at each density that it may be shown at,
/// from the packaged texts, with the game's own typesetter.
void DrawNames(const fs::path& content) {
  const FolderFiles files({content.string()});
  const TableRows texts =
      TableRows::Parse(kTextTableName, MyData::ReadTable(files, kTextTableName), std::size(kLanguageNames));
  const TableRow& names = texts.At("Language1");
  const fs::path folder = content / "art" / kNamesFolder;
  // Whatever an earlier run left in the folder goes first.
  fs::remove_all(folder);
  fs::create_directories(folder);
  PangoTypesetter typesetter;
  SdlImageCodec images;
  std::string index;
  // The column number doubles as the language's enum value, and column 0 is skipped.
  for (std::size_t column = 1; column < std::size(kLanguageNames); ++column) {
    const auto language = static_cast<DataLangaugeType>(column);
    // Fitted once per language, so its pictures share one layout and differ only in density.
    const FittedText fitted = FitText(typesetter, {.text = names[column], .style = NameStyle()}, kNameBox);
    std::vector<Vec2i> pixels;
    for (const float density : kNameDensities) {
      const Bitmap bitmap = typesetter.Rasterise(fitted.block, density);
      Write(content / "art" / (NamePicture(language, density) + ".png"),
            images.Encode(bitmap, ImageCodec::Format::kPng));
      pixels.push_back({bitmap.width, bitmap.height});
    }
    index += NamesIndexLine(language, fitted, pixels);
  }
  Write(content / NamesIndexPath(), index);
}

}  // namespace
}  // namespace tilva

int main(int argc, char** argv) {
  CLI::App app("Rasterises the language list's names into pictures. The build runs it after the texts.",
               "tilva-language-names");
  std::string content;
  app.add_option("content", content, "The folder of the packaged files")->required();
  return tilva::RunProgram(app, argc, argv, [&] {
    tilva::DrawNames(content);
    return EXIT_SUCCESS;
  });
}
