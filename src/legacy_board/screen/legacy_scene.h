#pragma once

namespace tilva {
class Object;
}

namespace tilva::legacy {

/// The scene name of the older engine, which no `SceneType` names.
inline constexpr char kLegacySceneName[] = "legacy";

/// Furnishes the older engine's level scene: camera, backdrop, the board's layers and its managers.
void BuildLegacyScene(Object& root);

/// Builds one pooled piece object: its picture, its light and the holder of what it carries.
void BuildLegacyPiece(Object& piece);

}  // namespace tilva::legacy
