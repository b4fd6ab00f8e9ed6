#include "tools/editor/editor_scene.h"

#include "board/developer.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "foundation/kit/kit.h"
#include "legacy_board/core/level_manager.h"
#include "level/board_assembly.h"
#include "tools/editor/auto_play.h"
#include "tools/editor/editor_panels.h"
#include "tools/editor/game_editor.h"
#include "tools/editor/palettes.h"

namespace tilva {
namespace {

/// The screen that the editor asks for.
constexpr ScreenShape kWideScreen{1920, 1080, 1200};
/// The camera looks here at first: the board's left edge near the screen's, its bottom row in view however
/// many rows it has, and the building map above it.
constexpr Vec2 kCameraStart{9, 2};

/// Canvas units are then pixels of the wide screen.
float MatchForPixels() {
  const Vec2 stretch = ScreenSize() / Canvas::kReferenceSize;
  return (stretch.x - 1) / (stretch.x - stretch.y);
}

}  // namespace

void BuildEditorScene(Object& root) {
  SetScreenShape(kWideScreen);
  Object& camera = root.AddChild("camera").SetWorldPosition(kCameraStart);
  camera.Add<Camera>(EditorCamera::kTargetSize);
  auto& editor_camera = camera.Add<EditorCamera>(kCameraStart);

  Object& backdrop = root.AddChild("backdrop").Add<Canvas>(Layer::kBackground).object();
  backdrop.Get<Canvas>()->SetMatch(MatchForPixels());
  // Wider than any screen that the editor takes.
  constexpr Vec2 kBackdropSize{4000, 3000};
  Sprite& sea = AddSprite(backdrop, "sea", "ui/solid");
  sea.SetColor(Color::Hex(0x0e2a4f));
  sea.object().SetSize(kBackdropSize);

  Developer& board = AssembleBoard(root);
  Object& editor_object = root.AddChild("editor");
  GameEditor& editor = editor_object.Add<GameEditor>(board);
  editor.editorNode = editor_object;
  editor_object.Add<Editor_AutoPLay>();
  editor_object.Add<Editor_PlayerData>();
  // The older engine's reader, through which old-format levels are imported.
  editor_object.Add<legacy::LevelManager>();

  Object& hud_object = root.AddChild("panels").Add<Canvas>(Layer::kHud).object();
  hud_object.Get<Canvas>()->SetMatch(MatchForPixels());
  const kit::Box hud = hud_object;
  // What test play hides.
  const kit::Box back = hud_object.AddChild("back").Stretch();
  editor.back = back.object();
  AddEditorPanels(editor, back, hud, editor_camera);
}

}  // namespace tilva
