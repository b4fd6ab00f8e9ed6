/*
 * Builds the panel from which the level designer picks a brush: pieces, square kinds, forms and
 * buildings, with size fields and switches below. Each button carries a type and an id and reports
 * its click to its own Editor_SelectButton, which knows the group whose frame it shares. The
 * fields, switches and containers are stored in the editor, which reads them from there. The
 * switch handlers hold the editor by reference, so it must outlive the panel.
 */
#include <string>

#include "board_elements/buildings/base_build.h"
#include "engine/draw/sprite.h"
#include "engine/ui/toggle.h"
#include "level/piece_catalogue.h"
#include "tools/editor/editor_panels.h"
#include "tools/editor/editor_widgets.h"
#include "tools/editor/game_editor.h"
#include "tools/editor/palettes.h"

namespace tilva {
namespace {

using editor_kit::AddPanel;
using editor_kit::Caption;
using editor_kit::Field;
using editor_kit::kRow;
using editor_kit::Panel;
using editor_kit::Switch;

// The group frame is 6 larger than this and the icon 6 smaller, so 32 gives a frame of 38 around a
// picture of 26.
constexpr float kPaletteSide = 32;
constexpr int kPaletteAcross = 12;
constexpr int kFormButtons = 4;

// The component goes on the parent, not on the frame. The palette object therefore carries several
// of them, one per group, and looking one up by type would not tell which; buttons are handed
// their group by reference instead.
Editor_SelectBlock& AddGroup(const kit::Box& parent, std::string_view name) {
  Object& frame =
      parent.Picture("editor/palette_frame", {kPaletteSide + 6, kPaletteSide + 6}).Named(name).object();
  frame.SetSorting(Layer::kHud, 5);
  return parent.object().Add<Editor_SelectBlock>(frame);
}

// What `id` means depends on `type`: a position in the piece catalogue, a square kind, a form
// number or a position in the building list.
Editor_SelectButton& AddPaletteButton(const kit::Box& parent, std::string_view name,
                                      Editor_SelectButton::ButtonType type, int id, Editor_SelectBlock& group,
                                      Picture picture, Vec2 at) {
  const auto face =
      parent.PictureButton(name, "editor/palette_back", {}, {kPaletteSide, kPaletteSide}).At(at.x, at.y);
  Sprite& icon = face.Icon(picture, kPaletteSide - 6).part();
  auto& button = face.object().Add<Editor_SelectButton>(type, id, group, icon);
  face->on_click.Connect(&button, &Editor_SelectButton::Click);
  return button;
}

}  // namespace

void AddBrushPanel(GameEditor& editor, const kit::Box& hud) {
  const Panel panel = AddPanel(hud, "brushes", "Pieces", {140, 530}, {420, 450});
  Object& brushes = panel.box.object().AddChild("gridBrushs");
  editor.gridBrushs = brushes;
  const kit::Box palette = brushes;
  Editor_SelectBlock& pieces = AddGroup(palette, "pieces frame");
  const auto catalogue = PieceCatalogue();
  for (int index = 0; index < std::ssize(catalogue); ++index) {
    // Index 14 lands in column 2 of row 1: 16 + 2 * 33.5 = 83 across and 34 down.
    const Vec2 at = panel.At(kPaletteSide / 2 + index % kPaletteAcross * (kPaletteSide + 1.5f), 0) -
                    Vec2{0, index / kPaletteAcross * (kPaletteSide + 2)};
    // The button keeps the position in the catalogue, not the piece's own id, so whatever handles
    // the click must look it up in the same list.
    AddPaletteButton(palette, NameOf(catalogue[index]->type), Editor_SelectButton::ButtonType::blocks, index,
                     pieces, catalogue[index]->art, at);
  }
  // Leaves room for six palette rows, 72 pieces at twelve across. The height is divided by `kRow`
  // because the second argument of `At` counts in rows. A longer catalogue needs a larger factor
  // here, or its seventh row runs into this line.
  const float below = 6 * (kPaletteSide + 2) / kRow + 0.4f;
  // The square brushes, then up to four forms, fill the line without touching.
  constexpr float kLineButtonPitch = 34;
  Caption(palette, "Squares", panel.At(0, below), 62, 16);
  Editor_SelectBlock& cells = AddGroup(palette, "cells frame");
  // Names and icons run in parallel, and the position in both is the id that the button passes on,
  // so a new square kind must go into both lists at the same place.
  const char* cell_names[] = {"cellNormal", "cellGenerator", "cellHole", "cellPass"};
  const char* cell_icons[] = {"editor/brush_square", "editor/brush_generator", "editor/brush_hole",
                              "editor/brush_pass"};
  for (int id = 0; id < 4; ++id)
    AddPaletteButton(palette, cell_names[id], Editor_SelectButton::ButtonType::cells, id, cells,
                     cell_icons[id], panel.At(80 + id * kLineButtonPitch, below));
  Caption(palette, "Forms", panel.At(210, below), 46, 16);
  Editor_SelectBlock& forms = AddGroup(palette, "forms frame");
  auto& options = palette.object().Add<Editor_BlockOpitions>(forms);
  // The form buttons are made once, without a picture and hidden, and are kept in form order in
  // `options`, so that position and form number agree.
  for (int form = 0; form < kFormButtons; ++form) {
    Editor_SelectButton& button =
        AddPaletteButton(palette, fmt::format("form{}", form), Editor_SelectButton::ButtonType::form, form,
                         forms, {}, panel.At(276 + form * kLineButtonPitch, below));
    button.object().SetActive(false);
    options.buttons.emplace_back(&button);
  }
  editor.editor_BlockOpitions = options;

  editor.blockLength = &Field(palette, "blockLength", "Length", panel.At(0, below + 1), 40, 56);
  editor.blockSizeX = &Field(palette, "blockSizeX", "Width", panel.At(110, below + 1), 40, 50);
  editor.blockSizeY = &Field(palette, "blockSizeY", "Height", panel.At(210, below + 1), 40, 56);

  // The buildings get an object of their own, so that one SetActive hides or shows the caption,
  // the frame and the buttons together.
  Object& buildings = palette.object().AddChild("buildBursh");
  editor.buildBursh = buildings;
  Caption(buildings, "Buildings", panel.At(0, below + 2), 80, 16);
  Editor_SelectBlock& building_group = AddGroup(buildings, "buildings frame");
  for (int id = 0; id < std::ssize(BuildingKinds()); ++id)
    AddPaletteButton(buildings, fmt::format("build{}", id), Editor_SelectButton::ButtonType::build, id,
                     building_group, BuildingKinds()[id].art, panel.At(100 + id * 36, below + 2));
  // Starts hidden to agree with the "Map" switch below, which starts off.
  buildings.SetActive(false);

  // One handler serves the three layer switches; it ignores the new value it is given and leaves
  // the update to the editor.
  const auto shown = [&editor](bool) { editor.ShowToggleChange(); };
  editor.showTop = &Switch(panel.box, "showTop", "Covers", true, panel.At(0, below + 3), shown);
  editor.showBlock = &Switch(panel.box, "showBlock", "Pieces", true, panel.At(130, below + 3), shown);
  editor.showBottom = &Switch(panel.box, "showBottom", "Unders", true, panel.At(260, below + 3), shown);
  // This switch has no handler, so a change takes effect only where its state is read.
  editor.canEditBlock = &Switch(panel.box, "canEditBlock", "Paint", true, panel.At(0, below + 4));
  editor.onBuild = &Switch(panel.box, "onBuild", "Map", false, panel.At(130, below + 4),
                           [&editor](bool) { editor.OnBuildChange(); });
}

}  // namespace tilva
