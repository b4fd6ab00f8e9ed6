/*
 * Runs one game without a window and talks with it over standard input and output. Main fills the
 * options from the command line, checks the packaged content and hands over to Converse, which
 * runs each line that is not blank against the same HeadlessGame, so a command finds the game as
 * the earlier ones left it. Success is the exit code only if every answer was ok and no error is
 * counted at the end.
 */
#include <iostream>

#include "app/command_line.h"
#include "app/packaged_content.h"
#include "devtools/drive/commands.h"
#include "devtools/drive/iso_time.h"
#include "devtools/sampler/sampler_scene.h"
#include "engine/core/errors.h"
#include "engine/services/packaged_files.h"
#include "foundation/text/language.h"
#include "platform/desktop/folders.h"

namespace tilva {
namespace {

/// Empty for a language of the texts or one that a system names.
std::string KnownLanguage(const std::string& name) {
  // As a CLI11 validator, this accepts a name by returning an empty text; any other text is the
  // message of the refusal.
  constexpr std::string_view kSystemOnly[] = {"ChineseSimplified", "ChineseTraditional"};
  const auto texts = std::ranges::find(kLanguageNames, name);
  // The first entry of kLanguageNames is refused like an unknown name.
  if ((texts != std::end(kLanguageNames) && texts != std::begin(kLanguageNames)) ||
      std::ranges::find(kSystemOnly, name) != std::end(kSystemOnly)) {
    return {};
  }
  return fmt::format("{} is not a language of the texts", name);
}

/// Answers each line of standard input, and tells whether all of them succeeded.
bool Converse(const HeadlessOptions& options) {
  HeadlessGame game(options);
  bool all_succeeded = true;
  for (std::string line; std::getline(std::cin, line);) {
    if (Arguments(line).WordsLeft() == 0) continue;
    const Json answer = RunCommand(game, line);
    // One failure settles the result, yet the loop goes on, so the lines after a failed command
    // still run and are answered.
    all_succeeded = all_succeeded && answer.at("ok");
    // The dump has no line breaks, and bytes that are not UTF-8 are replaced where they would
    // otherwise throw. std::endl flushes, so a caller that waits for this answer before it sends
    // its next line does not hang.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  return all_succeeded;
}

int Main(int argc, char** argv) {
  HeadlessOptions options{.drawing = true};
  // Stays empty when no size is given, so that the default in HeadlessOptions holds.
  std::optional<Vec2i> size;

  CLI::App program("Tilva without a window: one command a line in, one line of JSON out.", "tilva-drive");
  program.footer(CommandHelp());
  program.add_option("--data-dir", options.data_folder, "Where the store is kept (default: in memory)");
  program.add_option("--content", options.content_folder, "Searched before the packaged files")
      ->check(CLI::ExistingDirectory);
  AddSeedOption(program, "--seed", options.seed, "Of all random numbers (default: 1)");
  program.add_option_function<std::string>(
      "--clock", [&](const std::string& time) { options.clock = ClockAt(time); },
      "The wall clock (default: 2027-03-02T10:00:00+00:00)");
  program
      .add_option("--language", options.language,
                  "The system's language, or any of the texts' (default: English)")
      ->check(CLI::Validator(KnownLanguage, "LANGUAGE"));
  AddSizeOption(program, size, "The window's size (default: 1080x1920)");
  AddSceneOption(program, options.start.first_scene, {kSamplerScene});
  program.add_flag("--debug", options.start.debug, "Debug mode");
  AddHomeOptions(program, options.start);
  program.add_flag_callback(
      "--no-video", [&] { options.start.phone.video_ready = false; }, "The phone side has no video ready");
  program.add_option("--editor-levels", options.start.editor_levels,
                     "The level editor's folder (default: levels/ in the data folder, or a temporary one)");

  return RunProgram(program, argc, argv, [&] {
    options.size = size.value_or(options.size);
    CheckPackagedContent(FolderFiles(ContentFolders(options.content_folder)));
    // Converse has to come first: ErrorCount then covers the whole conversation, and an error
    // counted during commands that all answered ok still fails the run.
    return Converse(options) && ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  });
}

}  // namespace
}  // namespace tilva

int main(int argc, char** argv) { return tilva::Main(argc, argv); }
