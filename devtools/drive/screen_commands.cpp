// The commands that know about scenes, panels and buttons.

#include "devtools/drive/commands.h"
#include "devtools/drive/screen_contents.h"
#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/widgets/button_animation.h"
#include "tools/editor/editor_log.h"
#include "tools/editor/game_editor.h"

namespace tilva::command {
namespace {

/// How long `press` lets the game run for a button to come within reach: a closing panel is gone by then.
constexpr double kMostSecondsForAButton = 1;

}  // namespace

void Scene(const CommandCall& call) {
  call.game.Boot();
  LoadScene(call.arguments.Word());
  call.game.Step();
}

void Open(const CommandCall& call) {
  call.game.Boot();
  const std::string panel = call.arguments.Word();
  const std::string text = call.arguments.Rest();
  const Json number = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  PanelArgs args;
  if (!text.empty()) args = number.is_number_integer() ? PanelArgs{number.get<int>()} : PanelArgs{text};
  MyUiManager::OpenUI(panel, args);
  call.game.Step();
}

void Press(const CommandCall& call) {
  call.game.Boot();
  const std::string name = call.arguments.Rest();
  call.game.RunUntil([&name] { return FindButton(name).has_value(); }, kMostSecondsForAButton);
  const Vec2 point = PointOfButton(name);
  call.game.Tap(point);
  // A button acts once it has sprung back; what it did is there to be read when the answer comes.
  call.game.RunUntil([] { return !ButtonAnimation::IsAnyAboutToAct(); }, kMostSecondsForAButton);
  call.answer["at"] = {std::lround(point.x), std::lround(point.y)};
}

void State(const CommandCall& call) {
  call.game.Boot();
  call.answer["scene"] = LoadedSceneName();
  call.answer["errors"] = ErrorCount();
  call.answer["panels"] = PanelNames();
  call.answer["buttons"] = ButtonNames();
  call.answer["texts"] = VisibleTexts();
  call.answer["board"] = BoardState();
  if (GameEditor* editor = GameEditor::gameEditor) {
    Json& state = call.answer["editor"];
    state["level"] = editor->level;
    state["size"] = {editor->size.x, editor->size.y};
    state["play"] = editor->play;
    state["log"] =
        Editor_Logs::editor_Logs ? Editor_Logs::editor_Logs->TakeNews() : std::vector<std::string>();
  }
  if (LegacyBoardShown()) call.answer["legacy"] = LegacyState();
}

}  // namespace tilva::command
