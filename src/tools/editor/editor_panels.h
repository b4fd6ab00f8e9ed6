#pragma once

namespace tilva {

class EditorCamera;
class GameEditor;
namespace kit {
class Box;
}

/// Lays out the editor's panels and ties their fields, buttons and brushes to `editor`: those in `back` are
/// hidden in test play, those in `hud` stay.
void AddEditorPanels(GameEditor& editor, const kit::Box& back, const kit::Box& hud, EditorCamera& camera);
/// The palettes that the editor paints with: pieces, squares, forms and buildings, and which layers show.
void AddBrushPanel(GameEditor& editor, const kit::Box& hud);

}  // namespace tilva
