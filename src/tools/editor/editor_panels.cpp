/*
 * Builds the panels of the level editor in code and wires them to the objects that do the work.
 * Widgets whose content is needed later are stored as references in members of GameEditor or of
 * the panel's own component, and buttons call methods of those objects. AddEditorPanels runs the
 * builders one after another. Places come from panel.At, which takes an offset along a row and the
 * number of the row, so the numbers of a row have to be kept apart by hand.
 */
#include "tools/editor/editor_panels.h"

#include <span>
#include <string>

#include "board/seams.h"
#include "engine/animation/animator.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "foundation/kit/kit.h"
#include "level/screen/moves_counter.h"
#include "tools/debug/debug_widgets.h"
#include "tools/editor/auto_play.h"
#include "tools/editor/collect_target.h"
#include "tools/editor/drop_lists.h"
#include "tools/editor/editor_log.h"
#include "tools/editor/editor_widgets.h"
#include "tools/editor/game_editor.h"
#include "tools/editor/palettes.h"

namespace tilva {
namespace {

using editor_kit::AddPanel;
using editor_kit::Button;
using editor_kit::Caption;
using editor_kit::Field;
using editor_kit::kCaptionColour;
using editor_kit::kRow;
using editor_kit::Panel;
using editor_kit::Switch;

// The buttons pass 1 to 3 to the editor. A fourth would start at 90 + 3 * 56 = 258 and, being 50
// wide, run into the Moves caption at 270.
constexpr int kSkillButtons = 3;
/// The level's moves counter is drawn for its top bar; this brings it to the size of the panel's rows.
constexpr float kMovesScale = .3f;

// The callback holds a pointer to the editor, which therefore has to outlive the buttons.
Callback<> Call(GameEditor& editor, void (GameEditor::*operation)()) { return {&editor, operation}; }

void AddLevelPanel(GameEditor& editor, const kit::Box& hud) {
  const Panel panel = AddPanel(hud, "level", "Level", {-280, 530}, {400, 200});
  editor.setLevel = &Field(panel.box, "setLevel", "Level", panel.At(0, 0), 70, 50);
  editor.currentLevelText = &Caption(panel.box, "关卡 1", panel.At(140, 0), 110);
  Button(panel.box, "LoadClick", "Load", Call(editor, &GameEditor::LoadClick), panel.At(256, 0), 60,
         kit::Tone::kGreen);
  Button(panel.box, "ApplyLevel", "Apply", Call(editor, &GameEditor::ApplyLevel), panel.At(320, 0), 56);
  // The sign picks both the method and the label: -10 is shown as -10 and calls LastLevel with 10,
  // while 10 is shown as +10 and calls NextLevel with 10. Both methods thus receive a positive
  // count.
  const std::pair<const char*, int> steps[] = {
      {"LastLevel10", -10}, {"LastLevel", -1}, {"NextLevel", 1}, {"NextLevel10", 10}};
  float x = 0;
  for (const auto& [name, step] : steps) {
    const std::string text = step < 0 ? fmt::format("{}", step) : fmt::format("+{}", step);
    Button(
        panel.box, name, text,
        [&editor, step] { step < 0 ? editor.LastLevel(-step) : editor.NextLevel(step); }, panel.At(x, 1), 56);
    x += 62;
  }
  Button(panel.box, "SaveClick", "Save", Call(editor, &GameEditor::SaveClick), panel.At(256, 1), 120,
         kit::Tone::kGreen);
  Button(panel.box, "clickgoGame", "Play level", Call(editor, &GameEditor::clickgoGame), panel.At(0, 2), 110,
         kit::Tone::kOrange);
  Button(panel.box, "DefaultGenerte", "Weights 1", Call(editor, &GameEditor::DefaultGenerte),
         panel.At(120, 2), 110);
  Button(panel.box, "D_Panel", "Scan", Call(editor, &GameEditor::D_Panel), panel.At(240, 2), 60);
  Button(panel.box, "Fix", "Repair", Call(editor, &GameEditor::Fix), panel.At(306, 2), 70,
         kit::Tone::kPurple);
  editor.fixLevelText = &Caption(panel.box, "", panel.At(0, 3), 370, 16);
}

void AddBoardPanel(GameEditor& editor, const kit::Box& hud) {
  const Panel panel = AddPanel(hud, "size", "Board", {-280, 320}, {400, 130});
  editor.setWidth = &Field(panel.box, "setWidth", "Width", panel.At(0, 0), 46, 50);
  editor.setHeight = &Field(panel.box, "setHeight", "Height", panel.At(110, 0), 46, 56);
  Button(panel.box, "ApplySize", "Apply size", Call(editor, &GameEditor::ApplySize), panel.At(270, 0), 106,
         kit::Tone::kGreen);
  // The four buttons of this row start at 0, 92, 194 and 286, which leaves 6 between one's end and
  // the next one's start. Widening one means moving those after it.
  Button(panel.box, "ClearBlock", "Clear", Call(editor, &GameEditor::ClearBlock), panel.At(0, 1), 86,
         kit::Tone::kRed);
  Button(panel.box, "ClearNoBlock", "Clear empty", Call(editor, &GameEditor::ClearNoBlock), panel.At(92, 1),
         96, kit::Tone::kRed);
  Button(panel.box, "AutoFill", "Fill", Call(editor, &GameEditor::AutoFill), panel.At(194, 1), 86);
  Button(panel.box, "AutoFillNoBlock", "Fill empty", Call(editor, &GameEditor::AutoFillNoBlock),
         panel.At(286, 1), 90);
}

/// A field of a whole number, named after the member of the editor that it fills.
struct NumberField {
  // This points at the editor's member and not at a text field: the field does not exist yet, and
  // AddFieldRows creates it and stores the reference through this pointer.
  Ref<TextInput>* field;
  const char* name;
  const char* caption;
};

// Four to a row, with room between a field and the next caption.
constexpr float kFieldStride = 94;
// Caption and field take 48 + 36 = 84 of the stride of 94, which leaves 10 free.
constexpr float kSmallCaption = 48;
constexpr float kSmallField = 36;

/// Small fields, four to a row from `first_row` down.
void AddFieldRows(const Panel& panel, std::span<const NumberField> fields, int first_row) {
  for (int at = 0; at < std::ssize(fields); ++at) {
    // With first_row 1, entry 5 lands in column 1 of row 2, at an offset of 94.
    const NumberField& number = fields[at];
    *number.field = &Field(panel.box, number.name, number.caption,
                           panel.At(at % 4 * kFieldStride, first_row + at / 4), kSmallField, kSmallCaption);
  }
}

void AddWeightsPanel(GameEditor& editor, const kit::Box& hud) {
  const Panel panel = AddPanel(hud, "weights", "Moves and drops", {-280, 180}, {400, 320});
  editor.controlCount = &Field(panel.box, "controlCount", "Moves", panel.At(0, 0), 50, 60);
  editor.setGameTime = &Field(panel.box, "setGameTime", "Time", panel.At(130, 0), 50, 44);
  // The three tables share the panel by row numbers. These seven entries fill rows 1 and 2, the
  // next seven rows 3 and 4, and the last eight rows 5 and 6. A ninth entry in one of the first
  // two tables would land on the start of the table after it, so the later first rows would have
  // to move.
  const NumberField drops[] = {
      {&editor.redPro, "redPro", "Red"},          {&editor.greenPro, "greenPro", "Green"},
      {&editor.bluePro, "bluePro", "Blue"},       {&editor.yellowPro, "yellowPro", "Yellow"},
      {&editor.purplePro, "purplePro", "Purple"}, {&editor.coinPro, "coinPro", "Coin"},
      {&editor.eggPro, "eggPro", "Egg"}};
  AddFieldRows(panel, drops, 1);
  const NumberField specials[] = {
      {&editor.skillPro, "skillPro", "Run %"}, {&editor.clearPro, "clearPro", "Clear"},
      {&editor.airPro, "airPro", "Prop"},      {&editor.rocHPro, "rocHPro", "Rock H"},
      {&editor.rocVPro, "rocVPro", "Rock V"},  {&editor.bombPro, "bombPro", "Bomb"},
      {&editor.ballPro, "ballPro", "Ball"}};
  AddFieldRows(panel, specials, 3);
  const NumberField difficulty[] = {{&editor.k_Text, "k_Text", "k"},
                                    {&editor.n_Text, "n_Text", "n"},
                                    {&editor.x_Text, "x_Text", "x"},
                                    {&editor.p1_Text, "p1_Text", "p1"},
                                    {&editor.p2_Text, "p2_Text", "p2"},
                                    {&editor.lastCountText, "lastCountText", "Last"},
                                    {&editor.setEasyCountText, "setEasyCountText", "Easy"},
                                    {&editor.currentTotalCountText, "currentTotalCountText", "Total"}};
  AddFieldRows(panel, difficulty, 5);
}

void AddLegacyWeightsPanel(GameEditor& editor, const kit::Box& hud) {
  const Panel panel = AddPanel(hud, "legacy weights", "Old specials", {-280, -150}, {400, 116});
  const char* captions[] = {"X", "H", "V", "T", "C", "CC", "P", "Crush"};
  // The position in the captions is also the index in oldlist and the number in the widget's name,
  // so changing the order of the captions would label the wrong fields. Index 5, for example, is
  // the caption CC in field oldlist5, second in the lower row.
  for (int at = 0; at < 8; ++at)
    editor.oldlist[at] = &Field(panel.box, fmt::format("oldlist{}", at), captions[at],
                                panel.At(at % 4 * kFieldStride, at / 4), kSmallField, kSmallCaption);
}

void AddImportPanel(GameEditor& editor, const kit::Box& hud) {
  const Panel panel = AddPanel(hud, "import", "Old format", {-280, -276}, {400, 80});
  Button(panel.box, "clicktestinput", "Import", Call(editor, &GameEditor::clicktestinput), panel.At(0, 0), 90,
         kit::Tone::kPurple);
  const std::pair<const char*, int> steps[] = {{"clicktestinputzuo10", -10},
                                               {"clicktestinputzuo", -1},
                                               {"clicktestinputyou", 1},
                                               {"clicktestinputyou10", 10}};
  // The steps begin to the right of the Import button, which takes up the first 90.
  float x = 100;
  for (const auto& [name, step] : steps) {
    Button(
        panel.box, name, step < 0 ? fmt::format("{}", step) : fmt::format("+{}", step),
        [&editor, step] { step < 0 ? editor.clicktestinputzuo(-step) : editor.clicktestinputyou(step); },
        panel.At(x, 0), 62);
    x += 68;
  }
}

void AddPlayPanel(GameEditor& editor, const kit::Box& hud, EditorCamera& camera) {
  const Panel panel = AddPanel(hud, "test play", "Test play", {140, 70}, {420, 160});
  editor.playButton = &Button(panel.box, "Play", "Play", Call(editor, &GameEditor::Play), panel.At(0, 0), 90,
                              kit::Tone::kGreen);
  editor.stopButton = &Button(panel.box, "Stop", "Stop", Call(editor, &GameEditor::Stop), panel.At(96, 0), 90,
                              kit::Tone::kRed);
  Button(panel.box, "ScreenScale", "Camera", {&camera, &EditorCamera::ScreenScale}, panel.At(192, 0), 90);
  Object& skills = panel.box.object().AddChild("skillNode");
  editor.skillNode = skills;
  Caption(skills, "Specials", panel.At(0, 1), 80, 16);
  // The delivery buttons hang under the specials, so hiding the specials hides them as well, and
  // both objects have to be active before they can be seen.
  Object& deliveries = skills.AddChild("getSkillBlockNode");
  editor.getSkillBlockNode = deliveries;
  for (int n = 1; n <= kSkillButtons; ++n)
    Button(
        deliveries, fmt::format("ClickGetSkillBlockButton{}", n), fmt::format("+{}", n),
        [&editor, n] { editor.ClickGetSkillBlockButton(n); }, panel.At(90 + (n - 1) * 56, 1), 50,
        kit::Tone::kPurple);
  // The moves left, coloured as the editor's board colours them, while the level is played.
  Caption(skills, "Moves", panel.At(270, 1), 70, 16);
  const Vec2 moves_at = panel.At(350, 1);
  // The place and the scale go on a parent object, and the counter sits on a child whose own
  // transform is left as created.
  skills.AddChild("moves")
      .At(moves_at.x, moves_at.y)
      .SetScale(kMovesScale)
      .AddChild("count")
      .Add<GameOperational>();
  // Both start hidden, after their children have been built. The references kept in the editor are
  // the way to show them again.
  skills.SetActive(false);
  deliveries.SetActive(false);
  // The result of Get is used without a test, so the auto-play component has to be on the editor's
  // object before this panel is built.
  auto& auto_play = *editor.object().Get<Editor_AutoPLay>();
  auto_play.toggle = &Switch(panel.box, "autoPlay", "Auto-play", false, panel.At(0, 2),
                             {&auto_play, [&auto_play](bool on) { auto_play.ChangeOn(on); }});
}

void AddGoalsPanel(GameEditor& editor, const kit::Box& hud) {
  const Panel panel = AddPanel(hud, "goals", "Goals", {568, 530}, {380, 270});
  // The rows begin under the button that fills them all, with their icons clear of the plate's rim.
  const Vec2 first_row = panel.At(18, 1);
  Object& rows = panel.box.object().AddChild("editor_CollectTarget").At(first_row.x, first_row.y);
  auto& goals = rows.Add<Editor_CollectTarget>();
  const kit::Box box = rows;
  // The id serves as the number of the row and as the id of the piece at once, so the rows cover
  // the ids from 0 to kRows - 1 and are handed to AddRow in that order.
  for (int id = 0; id < Editor_CollectTarget::kRows; ++id) {
    const auto row = box.Icon("", 30).Named(fmt::format("goal{}", id));
    // Named by the kind of the goal, as `woodGoal`, `woodAuto` and `woodZero`.
    const std::string_view kind = NameOf(TypeOf(id));
    TextInput& count = Field(row, fmt::format("{}Goal", kind), "", {20, 0}, 44);
    ButtonAnimation& automatic =
        Button(row, fmt::format("{}Auto", kind), "Auto", {}, {68, 0}, 42, kit::Tone::kGreen);
    ButtonAnimation& zero =
        Button(row, fmt::format("{}Zero", kind), "Zero", {}, {114, 0}, 42, kit::Tone::kGrey);
    auto& item = row.object().Add<Editor_CollectsItem>(id, count);
    automatic.on_click.Connect(&item, &Editor_CollectsItem::AutoClick);
    zero.on_click.Connect(&item, &Editor_CollectsItem::ZeroClick);
    goals.AddRow(row.part(), count, automatic, zero, item);
  }
  Button(panel.box, "AllAuto", "All auto", {&goals, &Editor_CollectTarget::AllAuto}, panel.At(270, 0), 86);
  // The goal buttons of the Square panel reach the goals through this member, so it has to be set
  // before they are clicked.
  editor.editor_CollectTarget = goals;
}

void AddDropPanel(GameEditor& editor, const kit::Box& hud) {
  const Panel panel = AddPanel(hud, "drops", "Further drops", {568, 250}, {380, 110});
  // Arrange places the items relative to this object, so moving it moves the whole list.
  Object& list_object =
      panel.box.object().AddChild("editor_Generate_List").At(panel.origin.x + 45, panel.origin.y);
  auto& list = list_object.Add<Editor_Generate_List>();
  editor.editor_Generate_List = list;
  const auto card =
      panel.box.Icon("", 30).Named("editor_Generate_AddCard").At(panel.At(26, 1).x, panel.At(0, 1).y);
  // The card takes the list by reference in its constructor, so the list is made first. Its Click
  // adds the brush with weight 1.
  auto& add_card = card.object().Add<Editor_Generate_AddCard>(list, card.part());
  editor.editor_Generate_AddCard = add_card;
  Button(panel.box, "AddDrop", "Add brush", {&add_card, &Editor_Generate_AddCard::Click}, panel.At(50, 1),
         100);
}

void AddCellPanel(GameEditor& editor, const kit::Box& hud) {
  const Panel panel = AddPanel(hud, "cell", "Square", {568, 130}, {380, 290});
  Object& options_object = panel.box.object().AddChild("editor_CellOptions");
  // The component comes before its widgets because their callbacks are bound to it. Its OnStart
  // uses the image, the toggles, the count field, the goal buttons and cellSettingList, so all of
  // these have to be assigned before it runs.
  auto& options = options_object.Add<Editor_CellOptions>();
  const kit::Box box = options_object;
  options.image = box.Icon("", 32).At(panel.At(16, 0).x, panel.At(0, 0).y).part();
  options.addToTargetButton =
      Button(box, "AddToTarget", "Goal +", {&options, &Editor_CellOptions::AddToTarget}, panel.At(40, 0), 70)
          .object();
  options.removeTargetButton =
      Button(box, "RemoveTarget", "Goal -", {&options, &Editor_CellOptions::RemoveTarget}, panel.At(116, 0),
             70, kit::Tone::kRed)
          .object();
  // This switch, the next one and the count field all end in FixedToggleChange, which reads all
  // three. The field reports when editing ends, not at each key.
  options.isFixedToggle = &Switch(box, "isFixedToggle", "Fixed", false, panel.At(0, 1),
                                  [&options](bool) { options.FixedToggleChange(); });
  options.isFixedCount = &Switch(box, "isFixedCount", "Counted", false, panel.At(110, 1),
                                 [&options](bool) { options.FixedTargetCount(); });
  options.fixedCountText = &Field(box, "fixedCountText", "", panel.At(240, 1), 60);
  options.fixedCountText->on_end_edit.Connect(&options,
                                              [&options](const std::string&) { options.FixedTargetCount(); });

  // The list, its switches, its Apply button and the card with its button stand under this one
  // object, so SetCell shows or hides them in a single call.
  Object& setting = options_object.AddChild("cellSettingList");
  options.cellSettingList = setting;
  const kit::Box list_box = setting;
  // The entries have an object to themselves and start at row 3, with the card at row 5. The room
  // between is for the second line, which Arrange begins at the ninth entry.
  Object& entries = setting.AddChild("editor_Cell_Generate_List").At(panel.At(16, 3).x, panel.At(0, 3).y);
  auto& list = entries.Add<Editor_Cell_Generate_List>();
  options.editor_Cell_Generate_List = list;
  // These two switches change only the list that is being edited. The cell gets the values with
  // Apply.
  list.loopToggle = &Switch(list_box, "loopToggle", "Loop", false, panel.At(0, 2),
                            [&list](bool on) { list.ChangeLoop(on); });
  list.onceToggle = &Switch(list_box, "onceToggle", "Once", false, panel.At(110, 2),
                            [&list](bool on) { list.ChangeOnce(on); });
  Button(list_box, "ApplyList", "Apply", {&options, &Editor_CellOptions::ApplyList}, panel.At(300, 2), 60,
         kit::Tone::kGreen);
  const auto card =
      list_box.Icon("", 30).Named("editor_Cell_Generate_Card").At(panel.At(16, 5).x, panel.At(0, 5).y);
  auto& generate_card = card.object().Add<Editor_Cell_Generate_Card>(list, card.part());
  editor.editor_Cell_Generate_Card = generate_card;
  Button(list_box, "AddListed", "Add brush", {&generate_card, &Editor_Cell_Generate_Card::Click},
         panel.At(40, 5), 100);
  editor.editor_CellOptions = options;
}

void AddScanPanel(GameEditor& editor, const kit::Box& hud) {
  const Panel panel = AddPanel(hud, "safetyDetection", "Scan saved levels", {568, -170}, {380, 130});
  // The editor keeps the object of the whole plate here, not of a single widget on it.
  editor.safetyDetection = panel.box.object();
  editor.d_level_text = &Field(panel.box, "d_level_text", "From", panel.At(0, 0), 60, 44);
  Button(panel.box, "D_Play", "Start", Call(editor, &GameEditor::D_Play), panel.At(120, 0), 70,
         kit::Tone::kGreen);
  Button(panel.box, "D_Stop", "Stop", Call(editor, &GameEditor::D_Stop), panel.At(196, 0), 70,
         kit::Tone::kRed);
  Button(panel.box, "D_ClosePanel", "Close", Call(editor, &GameEditor::D_ClosePanel), panel.At(272, 0), 80,
         kit::Tone::kGrey);
  // Neither switch is given a callback: flipping one changes only the widget, and its state has to
  // be read through the reference.
  editor.generateDetection = &Switch(panel.box, "generateDetection", "Spawns", false, panel.At(0, 1));
  editor.detectionMask = &Switch(panel.box, "detectionMask", "Passes", false, panel.At(140, 1));
  Button(panel.box, "ToOne", "Clamp", Call(editor, &GameEditor::ToOne), panel.At(272, 1), 80,
         kit::Tone::kPurple);
}

/// The frame rate, the running effects and the way home.
void AddDebugPanel(const kit::Box& hud) {
  const Panel panel = AddPanel(hud, "debug", "Debug", {568, -310}, {380, 150});
  Object& rate = panel.box.object().AddChild("FPSText").At(panel.At(90, 0).x, panel.At(0, 0).y);
  AddFrameRate(rate, 22);
  // The row number may be a fraction: 1.5 puts the counts halfway between two rows.
  Object& counts = panel.box.object().AddChild("skill counts").At(panel.At(90, 1.5f).x, panel.At(0, 1.5f).y);
  // The counts are brown for a cream strip; on the editor's dark plate they are drawn light as its captions.
  UI_SkillCount& skill_counts = AddSkillCounts(counts, 20);
  for (const Ref<Label>& line : {skill_counts.text, skill_counts.text2}) {
    // The style is a copy, so the change takes effect only with SetStyle. Size and other settings
    // stay as AddSkillCounts chose them.
    TextStyle style = line->style();
    style.color = kCaptionColour;
    line->SetStyle(style);
  }
  auto& home = panel.box.object().AddChild("home").Add<Test1Scene_BackMain>();
  Button(panel.box, "Test1Scene_BackMain", "Home", {&home, &Test1Scene_BackMain::BackScene}, panel.At(256, 0),
         100, kit::Tone::kOrange);
}

// Editor_Logs puts its lines under this object's parent at this object's position, so the newest
// message appears here and older ones climb from it. Until this has been created, Log reaches only
// the general log.
void AddLog(const kit::Box& hud) { hud.object().AddChild("editor_Logs").At(350, -510).Add<Editor_Logs>(); }

void AddWarning(GameEditor& editor, const kit::Box& hud) {
  const auto popup = hud.Picture("ui/dialog", {560, 220}).Named("warningPanel").At(180, -300);
  // The popup shares its parent with the panels, so it is given a higher layer to be drawn over
  // them.
  popup->object().SetSorting(Layer::kOverPanel);
  TextStyle style = kit::Brown(24);
  style.wraps = true;
  style.markup = true;
  Label& text = popup.Styled("", style, {480, 160}).part();
  popup.object().Add<Animator>("editor/warning");
  editor.warningPanel = popup.object().Add<Editor_Save_Warning>(text);
  // The popup is hidden only after its text, animator and component are in place. The editor keeps
  // the component, through which it can be reached while hidden.
  popup.object().SetActive(false);
}

}  // namespace

// The first five panels hang on back and the others on hud. It is meant for one call per editor: a
// second call would build another set of widgets and turn the editor's members to those, leaving
// the first set on screen but no longer read.
void AddEditorPanels(GameEditor& editor, const kit::Box& back, const kit::Box& hud, EditorCamera& camera) {
  AddLevelPanel(editor, back);
  AddBoardPanel(editor, back);
  AddWeightsPanel(editor, back);
  AddLegacyWeightsPanel(editor, back);
  AddImportPanel(editor, back);
  AddBrushPanel(editor, hud);
  AddPlayPanel(editor, hud, camera);
  AddGoalsPanel(editor, hud);
  AddDropPanel(editor, hud);
  AddCellPanel(editor, hud);
  AddScanPanel(editor, hud);
  AddDebugPanel(hud);
  AddLog(hud);
  AddWarning(editor, hud);
}

}  // namespace tilva
