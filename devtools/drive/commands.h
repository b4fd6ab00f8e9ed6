#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "devtools/drive/arguments.h"
#include "devtools/drive/headless_game.h"

namespace tilva {

using Json = nlohmann::ordered_json;

/// What a command is given. It adds its results to `answer`, and fails by throwing.
struct CommandCall {
  HeadlessGame& game;
  Arguments& arguments;
  Json& answer;
};

/// Carries out one line, and gives {"ok":true,...} or {"ok":false,"error":"..."}.
Json RunCommand(HeadlessGame& game, std::string_view line);
/// A line for each command.
std::string CommandHelp();
/// The board as `state` tells it; null outside a level.
Json BoardState();
/// The older engine's board as `state` tells it; null outside its scene.
Json LegacyState();
/// Whether the older engine's board is the one in play.
bool LegacyBoardShown();

// legacy_commands.cpp: `settle`, `poke`, `swap` and `autoplay` on the older engine's board, in its cells.
void LegacySettle(const CommandCall& call);
void LegacyPoke(const CommandCall& call);
void LegacySwap(const CommandCall& call);
void LegacyAutoplay(const CommandCall& call);

/// The commands; their table is in commands.cpp.
namespace command {

// machine_commands.cpp
void Set(const CommandCall& call);
void Get(const CommandCall& call);
void Wait(const CommandCall& call);
void Frames(const CommandCall& call);
void Clock(const CommandCall& call);
void Restart(const CommandCall& call);
void Tap(const CommandCall& call);
void Drag(const CommandCall& call);
void MovePointer(const CommandCall& call);
void Wheel(const CommandCall& call);
void PressKey(const CommandCall& call);
void Type(const CommandCall& call);
void PhoneCallback(const CommandCall& call);
void Server(const CommandCall& call);
void Shot(const CommandCall& call);

// screen_commands.cpp
void Scene(const CommandCall& call);
void Open(const CommandCall& call);
void Press(const CommandCall& call);
void State(const CommandCall& call);

// board_commands.cpp
void Level(const CommandCall& call);
void Settle(const CommandCall& call);
void Poke(const CommandCall& call);
void Swap(const CommandCall& call);
void Autoplay(const CommandCall& call);
void Detail(const CommandCall& call);

// watch_commands.cpp
void Trace(const CommandCall& call);
void Untrace(const CommandCall& call);
void Sounds(const CommandCall& call);
void Phone(const CommandCall& call);

// legacy_commands.cpp
void Legacy(const CommandCall& call);

}  // namespace command
}  // namespace tilva
