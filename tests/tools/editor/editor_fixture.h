#pragma once

#include <string>

#include "board/records/level_data.h"
#include "board/records/level_file.h"
#include "engine/core/scene.h"
#include "engine/ui/text_input.h"
#include "foundation/player/configuration.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_engine.h"
#include "tools/editor/editor_log.h"
#include "tools/editor/editor_scene.h"
#include "tools/editor/game_editor.h"
#include "tools/editor/level_folder.h"

namespace tilva {

/// The editor's scene on a folder of its own, a frame after it has started.
class EditorGame : public TestEngine {
 public:
  EditorGame() {
    Configuration::dataPath = folder / "tilva";
    BuildEditorScene(SceneRoot());
    Step(2);
    Log();
  }

  GameEditor& editor() const { return *GameEditor::gameEditor; }

  void Put(int level, const LevelData& record) const { level_folder::Write(level, record); }
  /// A shipped level, into the editor's folder.
  void Ship(int level) const {
    folder.Write(LevelFileName(level), *files.Read(fmt::format("{}/{}", kLevelFolder, LevelFileName(level))));
  }
  void Load(int level) {
    editor().setLevel->SetText(std::to_string(level));
    editor().ApplyLevel();
  }
  /// What the log has said since it was last asked.
  std::vector<std::string> Log() const { return Editor_Logs::editor_Logs->TakeNews(); }

  TemporaryFolder folder;
};

}  // namespace tilva
