/*
 * Builds the panel's objects and keeps references to those that change later, such as the bar, its
 * labels and the rows. BuildView makes the window with the list, then the input blocker, then the
 * header that hangs from the top. Places in the list follow from the row pitch and the space above
 * and below the rows, so the content's height, the backgrounds and the rows move together when one
 * of these changes.
 */
#include "engine/animation/animator.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/dialog.h"
#include "meta/battle_pass/pass_panel.h"
#include "meta/battle_pass/pass_row.h"
#include "meta/battle_pass/pass_rules.h"

namespace tilva {
namespace {

using tongxingzhengdata::kLastLevel;

constexpr Vec2 kHeaderSize{1080, 720};
/// What the list has above its first row, and below its last.
constexpr float kListHead = 380;
constexpr float kListFoot = 500;
// 380 + 31 * 290 + 500 = 9870.
constexpr float kListHeight = kListHead + kLastLevel * UI_Pass_Item::kPitch + kListFoot;
/// The background reaches this far beyond both ends, for a list that is pulled past them.
constexpr float kOverhang = 1000;
constexpr Color kFreeSide = Color::Hex(0x1b86d3);
constexpr Color kVipSide = Color::Hex(0x4a2a9c);

void AddSide(const kit::Box& content, float direction, Color colour, Picture emblem, std::string_view name) {
  // Each side is 540 wide and centred 270 from the middle, so the two meet along the track. The
  // height is 9870 + 2 * 1000 = 11870.
  const Vec2 size{kHeaderSize.x / 2, kListHeight + 2 * kOverhang};
  content.Group("back", size).At(direction * size.x / 2, 0)->Add<Sprite>(colour);
  const float x = direction * UI_Pass_Item::kSlotX;
  content.Icon("ui/glow", 380).At(anchor::kTop, x, -160).Faded(.5f);
  content.Icon(emblem, 230).At(anchor::kTop, x, -155);
  content.Picture("ui/ribbon", {440, 150}).At(anchor::kTop, x, -300).Label(name, 56, 240).At(0, 14);
}

}  // namespace

void tongxingzhengPanel::BuildView() {
  const kit::Sheet sheet(*this);
  Object& list = sheet.Group("window")->Stretch({0, kHeaderSize.y / 2}).At(0, -kHeaderSize.y / 2);
  BuildList(kit::Box(list).Group("list").object());
  // A child of the window and not of the header, whose buttons it therefore does not belong to.
  inputMask = kit::Box(list).Blocker().Hidden();
  BuildHeader(sheet.Group("header", kHeaderSize).At(anchor::kTop, 0, -kHeaderSize.y / 2).object());
}

void tongxingzhengPanel::BuildHeader(Object& object) {
  banner = kit::Box(object).Picture("pass/banner");
  // Everything but the banner hangs from this object, so the rest of the header can be shown or
  // hidden in one step.
  overBanner = kit::Box(object).Group("over banner", kHeaderSize);
  const kit::Box header(*overBanner);
  header.Picture("ui/title", {620, 156}).At(0, 260).Label(Text("Season pass"), 72, 530).At(0, 8);
  header.PictureButton("help", "ui/help", {this, &tongxingzhengPanel::About}).At(-450, 266);
  header.PictureButton("close", "ui/close", {this, &tongxingzhengPanel::Close}).At(450, 266);
  timeText = header.Counter("icons/clock", "", 270).At(10, 150);

  const Callback<> buy{this, &tongxingzhengPanel::ClickBuy};
  passButton = header.PictureButton("ticket", "pass/ticket", buy, {250, 250}).At(330, 50).part();
  header.Icon("ui/tick", 120).At(330, -100);
  // The tick shares this spot and fits within the button: it spans -160 to -40 in height, the
  // button -169 to -39.
  buyButton = header.Button("buy", Text("Get VIP"), buy, kit::Tone::kOrange, {340, 130}).At(330, -104);

  const auto player = header.Icon("panels/signpost", 150).At(-440, -70);
  playerName = player.Picture("ui/counter", {190, 72}).At(0, -78).Scaled(.75f).Label("", 50);

  const auto track = header.Picture("ui/bar_back", {760, 76}).At(0, -268);
  imageline = track.Picture("ui/bar_orange", {748, 64});
  linecount = track.Label("", 50);
  track.Icon("icons/key", 140).At(anchor::kLeft, -30, 4);
  taskcount = track.Icon("ui/round_orange", 132).At(anchor::kRight, 30, 0).Label("", 58, 100).At(0, 6);

  const auto bubble = header.Picture("ui/speech", {1040, 280}).At(0, 44).Hidden();
  bubble.Picture("ui/speech_tail").At(anchor::kTop, -440, 3).Turned(180);
  bubble.Paragraph(Text("pass_help"), {940, 220}, 44).At(0, 4);
  about = bubble;
}

void tongxingzhengPanel::BuildList(Object& list) {
  scrollRect = list.Add<ScrollView>();
  const kit::Box content(scrollRect->content().SetSize({kHeaderSize.x, kListHeight}));
  AddSide(content, -1, kFreeSide, "icons/gift", Text("Free"));
  AddSide(content, 1, kVipSide, "icons/crown", Text("VIP"));
  content.Picture("pass/floor").At(anchor::kBottom, 0, 100);

  const auto highlight = content.Group("highlight", {kHeaderSize.x, UI_Pass_Item::kPitch});
  highlight.Picture("pass/lines").Named("lines");
  doubleLine = highlight->Add<Animator>("pass/highlight");

  for (int level = 1; level <= kLastLevel; ++level) {
    Object& row = content.object().AddChild("level").SetAnchor(anchor::kTop);
    // Level 1 is centred at -380 - 145 = -525 and level 31 at -9225, which leaves the 500 of
    // kListFoot below its edge. Rows are appended in order, so level n is items[n - 1].
    items.push_back(row.At(0, -kListHead - (level - .5f) * UI_Pass_Item::kPitch).Add<UI_Pass_Item>(level));
  }
  // Halfway up the foot, 250 above the content's end.
  Object& box = content.object().AddChild("box").SetAnchor(anchor::kBottom).At(0, kListFoot / 2);
  boxy = box.Add<UI_Pass_Boxy>();
}

}  // namespace tilva
