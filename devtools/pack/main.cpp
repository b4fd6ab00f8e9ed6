// tilva-pack: turns the text sources of tables and levels into packaged files, and those back into text.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <set>

#include "app/run_program.h"
#include "board/records/level_file.h"
#include "board/records/level_source.h"
#include "devtools/pack/files.h"
#include "devtools/pack/table_source.h"
#include "foundation/tables/table_file.h"

namespace tilva::pack {
namespace {

namespace fs = std::filesystem;

// Each source keeps its path as its name: errors print it, and the text table takes the language
// from it.
std::vector<Source> SourcesUnder(const fs::path& folder) {
  std::vector<Source> sources;
  for (const fs::path& file : FilesUnder(folder, ".txt")) sources.push_back({file.string(), ReadFile(file)});
  return sources;
}

// The packaged file is named after the table's own first line, not after its source file.
void WriteTable(const Table& table, const fs::path& content) {
  WriteFile(content / MyData::kTableFolder / MyData::TableFileName(table.name),
            nrbf::Serialize(MyData::DTData{table.text}));
}

void PackTables(const fs::path& sources, const fs::path& content) {
  std::set<std::string> names;
  for (const Source& source : SourcesUnder(sources)) {
    const Table table = BuildTable(source);
    // Two sources with one table name would write the same file, the later one replacing the
    // earlier, so the second is refused. Tables before it in path order are written by then.
    if (!names.insert(table.name).second) {
      throw std::runtime_error(fmt::format("{}: the table {} has another file", source.file, table.name));
    }
    WriteTable(table, content);
  }
}

void PackTexts(const fs::path& sources, const fs::path& content) {
  WriteTable(BuildTextTable(SourcesUnder(sources)), content);
}

// The handler around the whole body puts the source's path before any `std::runtime_error`, such
// as a parser's, that does not know the file.
void PackLevel(const fs::path& source, const fs::path& content) try {
  const std::string name = source.stem().string();
  const int number = std::atoi(name.c_str());
  // `atoi` gives 0 for a name without a number and stops at the first odd character, so the number
  // must also print back as the name: "12a" gives 12 and "007" gives 7, and both are refused.
  if (number < 1 || name != std::to_string(number))
    throw std::runtime_error("its name is not a level's number");
  WriteFile(content / kLevelFolder / LevelFileName(number), EncodeLevel(ParseLevelSource(ReadFile(source))));
} catch (const std::runtime_error& error) {
  throw std::runtime_error(fmt::format("{}: {}", source.string(), error.what()));
}

void PackLevels(const fs::path& sources, const fs::path& content) {
  for (const fs::path& source : FilesUnder(sources, ".level")) PackLevel(source, content);
}

// Only a ".t" file is read as a level; any other is taken for a serialized table. Decoding errors
// lack the file's name and get it here, while the error of `ReadFile` already has it and passes
// through.
std::string Unpack(const fs::path& file, const std::string& language) try {
  if (file.extension() == ".t") return FormatLevelSource(DecodeLevel(ReadFile(file)));
  const std::string text = nrbf::Deserialize<MyData::DTData>(ReadFile(file)).data1;
  return language.empty() ? TableSource(text) : LanguageSource(text, language);
} catch (const nrbf::Error& error) {
  throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

/// A command that packs one folder of `content/`.
struct Packer {
  const char* command;
  const char* help;
  void (*pack)(const fs::path& sources, const fs::path& content);
};

constexpr Packer kPackers[] = {
    {"levels", "Packs each level source", PackLevels},
    {"tables", "Packs each table source", PackTables},
    {"texts", "Joins the languages' files into the text table", PackTexts},
};

int Run(int argc, char** argv) {
  CLI::App app("Turns the text sources of tables and levels into packaged files, and those back into text.",
               "tilva-pack");
  // Exactly one subcommand must be given, which is why they can share `input` and `content` below.
  app.require_subcommand(1);

  std::string input, content, language;
  for (const Packer& packer : kPackers) {
    CLI::App* command = app.add_subcommand(packer.command, packer.help);
    command->add_option("sources", input, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    command->add_option("content", content, "The folder of all packaged files")->required();
    // The callback runs after this loop has ended. Its reference stays valid because `packer`
    // refers to an element of the static `kPackers`, and the strings live until `Run` returns.
    command->callback([&] { packer.pack(input, content); });
  }
  CLI::App* unpack = app.add_subcommand("unpack", "Prints the source of a packaged file");
  unpack->add_option("file", input, "A packaged file")->required()->check(CLI::ExistingFile);
  unpack->add_option("--language", language, "Of the text table, print this language's file");
  unpack->callback([&] { fmt::print("{}", Unpack(input, language)); });

  // The subcommands do their work as they are read.
  return RunProgram(app, argc, argv, [] { return EXIT_SUCCESS; });
}

}  // namespace
}  // namespace tilva::pack

int main(int argc, char** argv) { return tilva::pack::Run(argc, argv); }
