/*
 * Lays out the treasure hunt's panel. BuildView makes one group for each view, has BuildList and
 * BuildExplanation fill them, and then adds the clock and the progress bar to the dialog itself.
 * Empty children named "time" and "progress" mark where these two belong in each view, and
 * OpenAOrB copies their positions.
 */
#include "engine/ui/scroll_view.h"
#include "foundation/kit/dialog.h"
#include "foundation/rewards/reward_pictures.h"
#include "meta/treasure_hunt/hunt_panel.h"
#include "meta/treasure_hunt/hunt_rules.h"
#include "meta/treasure_hunt/task_progress.h"
#include "meta/treasure_hunt/task_row.h"

namespace tilva {
namespace {

using zhenbao_TreasureHuntReward::kLastTask;

constexpr Vec2 kListSize{840, 790};
constexpr float kListMargin = 10;

// The icon spans x -380 to -230 and the text -200 to 370, inside a row that reaches 410 to either
// side. Rows are 190 high, so the explanation's steps of 210 leave gaps of 20.
void AddStep(const kit::Box& view, float y, Picture picture, std::string_view text) {
  const auto step = view.Row({820, 190}).At(0, y);
  step.Icon(picture, 150).At(-305, 4);
  step.Paragraph(text, {570, 150}, 44).At(85, 4);
}

}  // namespace

void zhenbaouiPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Treasure hunt"), {960, 1660});
  dialog.Picture("hunt/banner").At(0, 570);
  // Both groups must exist before the two builders below, which dereference them.
  a = dialog.Group("tasks");
  b = dialog.Group("explanation");
  BuildList();
  BuildExplanation();

  timeText = dialog.Counter("icons/clock", "", 270);
  // OpenAOrB moves the label's parent, not the label alone.
  time = timeText->object().parent();
  progress = UI_BookPanel_Progress::Build(dialog, {590, 76}, 146);
  timeA = a->AddChild("time").At(10, 420);
  progressA = a->AddChild("progress").At(0, 305);
  timeB = b->AddChild("time").At(10, 420);
  progressB = b->AddChild("progress").At(0, -440);

  dialog.Button("play", Text("Play"), {this, &zhenbaouiPanel::ClickPlay}).At(0, -690);
  dialog.CloseButton();
}

void zhenbaouiPanel::BuildList() {
  const kit::Box view(*a);
  view.PictureButton("help", "ui/help", {this, &zhenbaouiPanel::OpenDescribePanel})
      .At(anchor::kTopLeft, 42, -42);
  sv = view.Well(kListSize + Vec2(20, 16)).At(0, -190).Group("list", kListSize)->Add<ScrollView>();

  // The chain climbs from the bottom of the list.
  const float pitch = UI_BookPanel_Item::kSize.y;
  // Tall enough for all the rows and a margin at both ends. Row centres sit half a pitch into
  // their slots: task 1 at 10 + .5 pitch from the bottom, task 20 at 10 + 19.5 pitch.
  Object& itemParent = sv->content().SetSize({kListSize.x, kLastTask * pitch + 2 * kListMargin});
  for (int task = 1; task <= kLastTask; ++task) {
    Object& row = itemParent.AddChild(std::to_string(task)).SetAnchor(anchor::kBottom);
    // Pushed in task order, which UpdateItemCard depends on.
    items.push_back(row.At(0, kListMargin + (task - .5f) * pitch).Add<UI_BookPanel_Item>(task, *this));
  }

  // Starts out under the list's content; ClickCard later hangs it on a row.
  const auto bubble = kit::Box(itemParent).Picture("ui/speech", {600, 150}).Hidden();
  describe = bubble.object().SetPivot({.5f, .7f});
  bubble.Picture("ui/speech_tail").At(anchor::kTop, 0, 3).Turned(180);
  bubble.Paragraph(Text("Finish the tasks below to reach this reward."), {530, 110}, 38).At(0, 4);
}

void zhenbaouiPanel::BuildExplanation() {
  const kit::Box view(*b);
  AddStep(view, 250, "pieces/red_piece", Text("Every red starfish that you clear hides a pearl."));
  AddStep(view, 40, newImagereward::GetBookCollectSprite(0), Text("Win the level to bring its pearls home."));
  AddStep(view, -170, "icons/coins_5", Text("Fill each task for its reward before the week is over!"));
  // Left empty, as the backdrop for the progress bar, whose marker in this view has the same
  // position.
  view.Well({840, 230}).At(0, -440);
}

}  // namespace tilva
