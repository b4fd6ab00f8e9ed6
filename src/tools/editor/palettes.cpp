/*
 * Runs the editor's palettes, its warning popup and its camera. A clicked button hands its id to
 * the board or to `GameEditor` according to its type, then has its group move the frame onto it.
 * For a piece brush, `FormCount`, `FormPicture` and `FormTurn` decide which form buttons appear
 * and how they look. The camera works apart from these, panning and zooming from the pointer on
 * each update.
 */
#include "tools/editor/palettes.h"

#include <algorithm>
#include <array>

#include "board/developer.h"
#include "board/pieces/piece_kind.h"
#include "board_elements/common/piece_view.h"
#include "engine/animation/animator.h"
#include "engine/draw/camera.h"
#include "engine/draw/label.h"
#include "engine/draw/picture.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/time/game_time.h"
#include "level/piece_catalogue.h"
#include "tools/editor/game_editor.h"

namespace tilva {
namespace {

/// The palette offers no more forms than this.
constexpr int kMostForms = 4;
/// A lamp's forms by colour id: yellow, green, blue, red.
constexpr std::array<int, 4> kLampColours{IdOf(BlockType::yellow), IdOf(BlockType::green),
                                          IdOf(BlockType::blue), IdOf(BlockType::red)};
/// A notch is a tenth of the wheel axis that the zoom was tuned for, at -10 a unit.
constexpr float kWheelZoom = -1;
// Share times speed is 10, so an update covers ten times `kFrameSeconds` of the way left to the
// target: a sixth of it at sixty updates a second.
constexpr float kZoomShare = 0.5f;
constexpr float kZoomSpeed = 20;

// For these shapes a form is a direction and not a stage. `FormPicture` and `FormTurn` both ask
// here, so such a kind keeps one picture and is turned instead.
bool Points(const PieceKind& kind) {
  return kind.shape == PieceShape::kDrill || kind.shape == PieceShape::kLine;
}

}  // namespace

Editor_SelectButton::Editor_SelectButton(ButtonType type, int button_id, Editor_SelectBlock& group,
                                         Sprite& face)
    : buttontype(type), id(button_id), master(&group), icon(&face) {}

// The meaning of `id` depends on the type. For a piece brush it becomes `board.editorSelectedId`,
// which painting uses as an index into `board.blocks`. The frame moves even when there is no
// editor to tell.
void Editor_SelectButton::Click() {
  GameEditor* editor = GameEditor::gameEditor;
  switch (buttontype) {
    case ButtonType::blocks: {
      Developer& board = TheBoard();
      board.editorSelectedId = id;
      board.SetEdgeTarget(object());
      // The board's frame is a square's size and lies under the panels; the palette's own marks the brush.
      if (Object* frame = board.object().Find("selection")) frame->SetActive(false);
      if (editor) editor->BlockBrushClick(id);
      break;
    }
    case ButtonType::cells:
      if (editor) editor->CellBrushClick(id);
      break;
    case ButtonType::form:
      if (editor) editor->SetBlockOptions(id);
      break;
    case ButtonType::build:
      if (editor) editor->SetBuildBrushID(id);
      break;
  }
  master->SetTarget(object());
}

// The frame stays hidden until a first button is chosen.
Editor_SelectBlock::Editor_SelectBlock(Object& frame) : edge(&frame) { frame.SetActive(false); }

void Editor_SelectBlock::SetTarget(Object& target) {
  edgeTarget = target;
  edge->SetActive(true);
  edge->SetWorldPosition(target.WorldPosition());
}

void Editor_SelectBlock::HideEdge() { edge->SetActive(false); }

// Follows the chosen button, so the frame stays on it when the palette moves.
void Editor_SelectBlock::OnLateUpdate() {
  if (edge && edgeTarget) edge->SetWorldPosition(edgeTarget->WorldPosition());
}

Editor_BlockOpitions::Editor_BlockOpitions(Editor_SelectBlock& group) : selectBlock(&group) {}

// Hides every button before showing those needed, so that none is left over from a brush with more
// forms.
void Editor_BlockOpitions::SelectedBlock(int id) {
  for (const Ref<Editor_SelectButton>& button : buttons) button->object().SetActive(false);
  const PieceKind* kind = FindKind(id);
  if (!kind) return;
  // Limited by the buttons that exist, which keeps the index below in range.
  const int forms = std::min<int>(FormCount(*kind), std::ssize(buttons));
  for (int form = 0; form < forms; ++form) {
    Editor_SelectButton& button = *buttons[form];
    button.object().SetActive(true);
    button.icon->SetPicture(FormPicture(*kind, form));
    button.icon->object().SetRotation(FormTurn(*kind, form));
    SelectFirst();
  }
  // Without forms the frame would otherwise go on marking a button that is now hidden.
  if (forms == 0) selectBlock->HideEdge();
}

void Editor_BlockOpitions::SelectFirst() {
  if (!buttons.empty()) selectBlock->SetTarget(buttons.front()->object());
}

int FormCount(const PieceKind& kind) {
  // The larger of the two counts, but at most four: 1 form and 3 hit points give 3 stages, while 6
  // hit points give 4.
  const int stages = std::min(std::max(kind.forms, kind.hit_points), kMostForms);
  switch (kind.family) {
    case PieceFamily::kSpecial:
      return kind.type == BlockType::rocket ? 2 : 0;
    case PieceFamily::kCover:
      return kind.type == BlockType::chain ? stages : 0;
    // An under-layer larger than one square offers no forms.
    case PieceFamily::kUnderLayer:
      return kind.size == Vec2i{1, 1} ? stages : 0;
    case PieceFamily::kObstacle:
      return stages;
    default:
      return kind.type == BlockType::bowtie ? 2 : 0;
  }
}

std::string FormPicture(const PieceKind& kind, int form) {
  switch (kind.type) {
    case BlockType::rocket:
      return form == 0 ? "pieces/rocket" : "pieces/rocket_vertical";
    case BlockType::lamp:
      return ColouredPicture(kLampColours.at(std::clamp(form, 0, 3)), "bulb");
    case BlockType::bowtie:
      return form == 0 ? "elements/bowtie_open" : "elements/bowtie_closed";
    default:
      break;
  }
  const std::string_view art = kind.art;
  const std::size_t cut = art.rfind('_');
  // Art whose name ends in an underscore and a single digit is a series of stages counted from 1:
  // form 2 of "box_1" looks for "box_3". If that picture does not exist, the kind's own art is
  // used.
  if (!Points(kind) && cut != art.npos && cut + 2 == art.size() && std::isdigit(art.back())) {
    const std::string stage = fmt::format("{}_{}", art.substr(0, cut), form + 1);
    if (Picture::Exists(stage)) return stage;
  }
  return std::string(art);
}

float FormTurn(const PieceKind& kind, int form) {
  if (!Points(kind)) return 0;
  // Forms 0 to 3 are the ways right, left, up and down.
  constexpr std::array<float, 4> kTurns{0, 180, 90, 270};
  const float turn = kTurns.at(std::clamp(form, 0, 3));
  // A drill's art differs from a line's by a quarter turn. Up is form 2, so a drill gets 90 - 90 =
  // 0 and is drawn unturned, while a line gets 90.
  return kind.shape == PieceShape::kDrill ? turn - 90 : turn;
}

Editor_Save_Warning::Editor_Save_Warning(Label& text) : txt(&text) {}

// The text appears even if the popup has no animator.
void Editor_Save_Warning::Show(std::string_view text) {
  object().SetActive(true);
  txt->SetText(text);
  if (auto* animator = object().Get<Animator>()) animator->Play("Editor_Save_Warning", 0);
}

void EditorCamera::ScreenScale() {
  Camera::Main()->SetSize(targetSize);
  targetSize = kTargetSize;
  object().SetWorldPosition(originPosition);
}

void EditorCamera::OnUpdate() {
  Camera& camera = *Camera::Main();
  const Input& pointer = input();
  if (pointer.WentDown(PointerButton::kMiddle)) {
    // Taking the present size as the target ends a zoom still under way, which would otherwise
    // resume after the pan.
    targetSize = camera.size();
    beginMousePosition = pointer.pointer();
    originCameraPosition = object().WorldPosition();
  }
  if (pointer.IsHeld(PointerButton::kMiddle)) {
    // The camera's size is half the height of the view, so this is world units per screen point:
    // 8.64 / 1080 * 2 = 0.016, and a drag of 100 points moves 1.6 units.
    const float scale = camera.size() / ScreenSize().y * 2;
    // Worked out from where the drag began rather than step by step, so no error builds up. The
    // minus sign makes the board follow the pointer.
    object().SetWorldPosition(originCameraPosition - (pointer.pointer() - beginMousePosition) * scale);
    return;
  }
  // One notch forward takes 1 off the target, from 8.64 to 7.64, which shows less of the board and
  // so zooms in. The limit applies to the target, and the camera only eases towards it.
  targetSize = std::clamp(targetSize + pointer.wheel() * kWheelZoom, size.x, size.y);
  camera.SetSize(camera.size() + kFrameSeconds * ((targetSize - camera.size()) * kZoomShare) * kZoomSpeed);
}

}  // namespace tilva
