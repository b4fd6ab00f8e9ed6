/*
 * Turns one line of text into a command and its JSON answer. RunCommand wraps the line in
 * Arguments, and Dispatch takes the first word, finds it in kCommands, checks the number of words
 * left and calls the function. The usage text in the table supplies the name, the permitted number
 * of arguments and the help, so the three cannot drift apart.
 */
#include "devtools/drive/commands.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace tilva {
namespace {

struct Command {
  /// Its name and its arguments. One in brackets may be left out; one with dots takes the rest of the line.
  std::string_view usage;
  void (*run)(const CommandCall&);
  std::string_view help;

  // Without a space, find gives npos and the whole usage is the name, as for "restart".
  std::string_view name() const { return usage.substr(0, usage.find(' ')); }

  // One space stands before each argument, so the spaces give the most words and the spaces less
  // the brackets the fewest. "tap X Y [BUTTON]" has 3 spaces and 1 bracket and takes 2 or 3 words;
  // "callback NAME [TEXT...]" takes 1 or more. A usage must therefore have no other spaces or
  // brackets.
  bool Takes(int words) const {
    const auto named = std::ranges::count(usage, ' ');
    const bool is_open_ended = usage.find("...") != usage.npos;
    return words >= named - std::ranges::count(usage, '[') && (words <= named || is_open_ended);
  }
};

// The help lists the commands in this order. Names must differ, as the search stops at the first
// match.
constexpr Command kCommands[] = {
    {"set KEY VALUE...", command::Set, "stores a JSON number or string"},
    {"get KEY", command::Get, "answers a stored value, or null"},
    {"wait SECONDS", command::Wait, "runs frames"},
    {"frames N", command::Frames, "runs exactly N frames"},
    {"clock SECONDS", command::Clock, "moves the wall clock forward"},
    {"restart", command::Restart, "ends the game; it boots again on the same store"},
    {"tap X Y [BUTTON]", command::Tap, "taps a point of the virtual screen, y up; BUTTON right or middle"},
    {"drag X1 Y1 X2 Y2 [BUTTON]", command::Drag,
     "drags the pointer, y up as for tap; BUTTON right or middle"},
    {"point X Y", command::MovePointer, "moves the pointer without a press"},
    {"wheel N", command::Wheel, "turns the wheel N notches, away from the player if positive"},
    {"key NAME", command::PressKey, "presses a letter, a digit, Escape, Enter, Backspace, Left..."},
    {"type TEXT...", command::Type, "types"},
    {"callback NAME [TEXT...]", command::PhoneCallback, "calls the bridge as the phone side would"},
    {"server URL", command::Server, "points the game's servers at URL, as the settings file would"},
    {"shot FILE...", command::Shot, "saves a PNG of the screen"},

    {"scene NAME", command::Scene, "loads a scene, without the loading overlay"},
    {"open PANEL [ARGUMENT...]", command::Open, "opens a panel by its class name"},
    {"press NAME...", command::Press, "taps one of the buttons that state names"},
    {"state", command::State, "answers what is on the screen"},

    {"level N", command::Level, "loads a level and waits until play has started"},
    {"settle", command::Settle, "waits until the board takes input, or a panel is shown"},
    {"poke C R", command::Poke, "taps a square; row 0 is the bottom"},
    {"swap C1 R1 C2 R2", command::Swap, "drags from one square onto another"},
    {"autoplay", command::Autoplay, "lets the bot play until a panel ends the level"},
    {"legacy LEVEL [N]", command::Legacy, "the older engine plays fixture N, or a level file as level N"},
    {"detail", command::Detail, "answers every layer of the board, square by square, and what runs on it"},

    {"trace FILE...", command::Trace, "writes a JSON line a frame of what changed, until untrace"},
    {"untrace", command::Untrace, "stops the trace"},
    {"sounds", command::Sounds, "answers the sounds and music started since the last asking"},
    {"phone", command::Phone, "answers the calls to the phone side and its answers since the last asking"},
};

void Dispatch(const CommandCall& call) {
  // Takes the name off the line, so that WordsLeft counts the arguments alone. An empty line
  // already fails here.
  const std::string name = call.arguments.Word();
  const auto found = std::ranges::find(kCommands, name, &Command::name);
  if (found == std::end(kCommands)) Fail("there is no command named {}", name);
  // Only the count is checked; whether a word is a number shows when the command reads it.
  if (!found->Takes(call.arguments.WordsLeft())) Fail("usage: {}", found->usage);
  found->run(call);
}

}  // namespace

Json RunCommand(HeadlessGame& game, std::string_view line) {
  try {
    Arguments arguments(line);
    // Starts out as a success, and the command adds to it. If it throws, this answer is dropped
    // with all that was added, and a new one carries the error.
    Json answer{{"ok", true}};
    Dispatch({game, arguments, answer});
    return answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

std::string CommandHelp() {
  std::string help = "Commands:";
  // Pads the usage to 28 characters to align the help; the longest here, that of drag, has 25.
  for (const Command& command : kCommands) help += fmt::format("\n  {:<28}{}", command.usage, command.help);
  return help;
}

}  // namespace tilva
