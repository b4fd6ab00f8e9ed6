#pragma once

#include <gtest/gtest.h>

#include <string>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"
#include "board/records/level_data.h"
#include "board/records/level_file.h"
#include "engine/core/scene.h"
#include "engine/ui/text_input.h"
#include "foundation/player/configuration.h"
#include "tests/support/board.h"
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
    Step();
  }
  /// What the log has said since it was last asked.
  std::vector<std::string> Log() const { return Editor_Logs::editor_Logs->TakeNews(); }

  TemporaryFolder folder;
};

/// The editor's scene as a test of its own, with the board, its cells and the brushes at hand.
class Editor : public testing::Test {
 protected:
  GameEditor& editor() { return game.editor(); }
  Developer& board() { return TheBoard(); }
  Cell& At(int x, int y) { return board().cellMatrix->At({x, y}); }

  /// An empty board of that size, as the size fields and their button make it.
  void Size(int width, int height) {
    editor().setWidth->SetText(std::to_string(width));
    editor().setHeight->SetText(std::to_string(height));
    editor().ApplySize();
    game.Log();
  }
  Block* Place(int x, int y, BlockType kind, int form = 0, int w = 1, int h = 1, int l = 1) {
    return editor().CreateBlock(At(x, y), board().IndexOf(IdOf(kind)), form, w, h, l);
  }
  /// Chooses a brush as its palette button does.
  void Brush(BlockType kind) {
    board().editorSelectedId = board().IndexOf(IdOf(kind));
    editor().BlockBrushClick(board().editorSelectedId);
  }

  EditorGame game;
};

}  // namespace tilva
