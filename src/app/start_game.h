#pragma once

#include <string>

#include "foundation/network/addresses.h"
#include "platform/phone/desktop_phone.h"

namespace tilva {

/// Which home a level returns to. Players always get the fish tank; the others are for makers.
enum class HomeKind { fish, map, hub };

/// How a game starts: its first scene, debug mode, the servers that it calls and where it logs.
struct StartOptions {
  /// Empty for none: the caller then furnishes the scene's root, or loads a scene of its own.
  std::string first_scene = "fishhome";
  bool debug = false;
  HomeKind home = HomeKind::fish;
  /// The team pages of the homes: the players' board and the areas.
  bool team_mode = false;
  Addresses addresses;
  /// Where the phone side keeps its log; it keeps none if empty.
  std::string log_folder;
  PhoneOptions phone;
  /// The game's data folder; the editor's pictures go there, and its levels unless `editor_levels` is set.
  std::string data_folder;
  /// The level editor's folder.
  std::string editor_levels;
};

/// Turns a new `Engine` into Tilva: registers the scenes, templates and panels, fills the seams between the
/// floors, and asks for the first scene.
void StartGame(const StartOptions& options);

}  // namespace tilva
