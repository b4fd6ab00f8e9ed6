/*
 * Draws the markers over the board's cells and the building map, and tells the editor which square
 * the pointer is on. Both kinds of square report through the shared `GameEditor::gameEditor` and
 * do nothing with it when no editor exists. The map squares also change colour under the pointer.
 */
#include "tools/editor/editor_squares.h"

#include <array>

#include "engine/draw/sprite.h"
#include "tools/editor/game_editor.h"

namespace tilva {
namespace {

/// Normal, and under the pointer.
constexpr std::array<Color, 2> kMapColours{Color::Hex(0x6fb7e8, 0.35f), Color::Hex(0xffe27a, 0.8f)};
constexpr Vec2 kMarkerSize{0.5f, 0.5f};
constexpr Vec2 kMapSquareSize{0.96f, 0.46f};

// `name` also picks the picture: "list" loads editor/marker_list. The marker starts hidden until
// SetType shows it.
Object& AddMarker(Object& square, std::string_view name) {
  return AddSprite(square, name, fmt::format("editor/marker_{}", name))
      .object()
      .SetSize(kMarkerSize)
      .At(0.22f, 0.22f)
      .SetActive(false);
}

}  // namespace

EditorGrid::EditorGrid() {
  object().SetSize({1, 1}).SetSorting(Layer::kEffect, 50);
  generator = AddMarker(object(), "generator");
  localGenerate = AddMarker(object(), "list");
  mask = AddMarker(object(), "mask");
}

// Reads `local` for type 1, so LocalGenerate has to be called before this for the right marker to
// show. An unknown number is stored but leaves the markers alone.
void EditorGrid::SetType(int n) {
  type = n;
  switch (n) {
    case 0:
    case 2:
      generator->SetActive(false);
      localGenerate->SetActive(false);
      mask->SetActive(false);
      break;
    case 1:
      localGenerate->SetActive(local);
      generator->SetActive(!local);
      mask->SetActive(false);
      break;
    case 3:
      generator->SetActive(false);
      mask->SetActive(true);
      break;
    default:
      break;
  }
}

void EditorGrid::OnPointerEnter(const PointerEvent&) {
  if (GameEditor::gameEditor) GameEditor::gameEditor->SetInGrid(this);
}

// Clears the editor's square only if it is still this one: when the neighbour's enter arrives
// before this leave, the neighbour must stay set.
void EditorGrid::OnPointerLeave(const PointerEvent&) {
  if (GameEditor::gameEditor && GameEditor::gameEditor->inGrid == this)
    GameEditor::gameEditor->SetInGrid(nullptr);
}

EditorBuildMapGrid::EditorBuildMapGrid() {
  object().SetSize(kMapSquareSize).SetSorting(Layer::kEffect, 40);
  sr = AddSprite(object(), "square", "editor/map_square");
  sr->object().SetSize(kMapSquareSize);
  sr->SetColor(kMapColours[0]);
}

void EditorBuildMapGrid::OnPointerEnter(const PointerEvent&) {
  if (GameEditor::gameEditor) GameEditor::gameEditor->SetInBuildMapGrid(this);
  sr->SetColor(kMapColours[1]);
}

void EditorBuildMapGrid::OnPointerLeave(const PointerEvent&) {
  if (GameEditor::gameEditor && GameEditor::gameEditor->inBuildMapGrid == this)
    GameEditor::gameEditor->SetInBuildMapGrid(nullptr);
  sr->SetColor(kMapColours[0]);
}

}  // namespace tilva
