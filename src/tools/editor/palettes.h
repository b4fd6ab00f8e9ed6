#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class Label;
class Sprite;
struct PieceKind;

class Editor_SelectBlock;

/// A button of a palette: a piece brush, a cell brush, a form of the piece brush, or a building.
class Editor_SelectButton final : public Component {
 public:
  enum class ButtonType { blocks, cells, form, build };

  Editor_SelectButton(ButtonType type, int id, Editor_SelectBlock& master, Sprite& icon);

  void Click();

  const ButtonType buttontype;
  const int id;
  Ref<Editor_SelectBlock> master;
  Ref<Sprite> icon;
};

/// A palette group: its frame marks the chosen button.
class Editor_SelectBlock final : public Component {
 public:
  explicit Editor_SelectBlock(Object& edge);

  void SetTarget(Object& target);
  void HideEdge();

  Ref<Object> edge;
  Ref<Object> edgeTarget;

 private:
  void OnLateUpdate() override;
};

/// The forms of the chosen piece brush.
class Editor_BlockOpitions final : public Component {
 public:
  explicit Editor_BlockOpitions(Editor_SelectBlock& selectBlock);

  /// Shows an option for each form that the kind with `id` can take.
  void SelectedBlock(int id);
  void SelectFirst();

  std::vector<Ref<Editor_SelectButton>> buttons;
  Ref<Editor_SelectBlock> selectBlock;
};

/// The picture of a kind in one of its forms, as a palette or list shows it.
std::string FormPicture(const PieceKind& kind, int form);
/// The turn of that picture, in degrees: a drill, an ice crusher or a pipe points its way.
float FormTurn(const PieceKind& kind, int form);
/// How many forms a palette offers for the kind; 0 for none.
int FormCount(const PieceKind& kind);

/// The popup that warns of a colour that a placed piece needs but that never drops.
class Editor_Save_Warning final : public Component {
 public:
  explicit Editor_Save_Warning(Label& text);

  void Show(std::string_view text);

  Ref<Label> txt;
};

/// A marker of the editor's scene, with nothing but its presence.
class Editor_PlayerData final : public Component {
 public:
  static inline Ref<Editor_PlayerData> self;

 private:
  void OnCreate() override { self = this; }
};

/// Pans with the middle button, and zooms with the wheel between `size.x` and `size.y`.
class EditorCamera final : public Component {
 public:
  static constexpr Vec2 kSize{3, 14};
  /// Half the height of the first view: a board of 11 rows with its building map above it, 62.5 points a
  /// square on a screen 1080 high.
  static constexpr float kTargetSize = 8.64f;

  explicit EditorCamera(Vec2 origin) : originPosition(origin) {}

  /// Back to the first view.
  void ScreenScale();

  Vec2 size = kSize;
  float targetSize = kTargetSize;
  Vec2 originPosition{};
  Vec2 beginMousePosition{};
  Vec2 originCameraPosition{};

 private:
  void OnStart() override { ScreenScale(); }
  void OnUpdate() override;
};

}  // namespace tilva
