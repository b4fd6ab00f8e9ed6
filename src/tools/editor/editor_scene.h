#pragma once

namespace tilva {

class Object;

/// The scene name of the level editor.
inline constexpr char kEditorScene[] = "fishedit";

/// The level editor: the live board on the left, with the building map above it, and the editor's panels on
/// the right. It asks for a wide screen.
void BuildEditorScene(Object& root);

}  // namespace tilva
