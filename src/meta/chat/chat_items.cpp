/*
 * Builds the two kinds of row in a team chat and records the height by which the list stacks them.
 * Build lays out an object and keeps references to its labels; SetMessageText or Set then fills
 * them. Both pass through SetHeight, which stores the ids and turns the object on. A message row
 * grows with its text, while a help row keeps the height that Build gave it.
 */
#include "meta/chat/chat_items.h"

#include "engine/core/object.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "foundation/kit/kit.h"
#include "foundation/text/text.h"
#include "foundation/widgets/progress_bar.h"

namespace tilva {
namespace {

constexpr Vec2 kBubbleSize{900, 200};
constexpr float kMessageWidth = 760;
constexpr Vec2 kHelpRowSize{900, 220};

}  // namespace

// Resizes nothing: the caller passes a height that the object already has.
void UI_BubbleBase::SetHeight(std::string_view item_id, float item_height, std::string_view stoid) {
  object().SetActive(true);
  height = item_height;
  id = item_id;
  sendtouserid = stoid;
}

UI_Bubble& UI_Bubble::Build(Object& object) {
  object.SetSize(kBubbleSize);
  auto& bubble = object.Add<UI_Bubble>();
  bubble.rect = object;
  const kit::Box box(object);
  box.Group("back")->Add<Sprite>("ui/speech").SetFit(Sprite::Fit::kStretch);
  // The name stands over the message's first letter.
  constexpr float kNameWidth = 500;
  // The label is placed by its centre: (900 - 760 + 500) / 2 = 320, so its left edge is at 320 -
  // 250 = 70, where the centred message begins too.
  bubble.playerNameText = box.Heading("", 40, kNameWidth)
                              .At(anchor::kTopLeft, (kBubbleSize.x - kMessageWidth + kNameWidth) / 2, -36);
  TextStyle name_style = bubble.playerNameText->style();
  name_style.align = TextAlign::kLeft;
  bubble.playerNameText->SetStyle(name_style);
  bubble.timeText = box.Heading("", 32, 200).At(anchor::kTopRight, -130, -36);
  // A side of 0 sets no limit, so each measures the height that its text wants.
  TextStyle style = kit::Brown(40);
  style.wraps = true;
  style.align = TextAlign::kLeft;
  bubble.messageText = AddLabel(object, "message", "", style, {kMessageWidth, 0});
  bubble.messageText->object().SetAnchor(anchor::kTop).SetPivot(anchor::kTop).At(0, -70);
  // Never shown. It shares the message's style and width, so its text height is that of one line
  // of the message.
  bubble.unitHeight = AddLabel(object, "line", "A", style, {kMessageWidth, 0});
  bubble.unitHeight->object().SetActive(false);
  return bubble;
}

// The built bubble has room for one line, so only the lines beyond it add height. If a line
// measures 50 and the text 150, the bubble grows by 100, from 200 to 300. The growth is added to
// the current height, so this expects a bubble as Build left it.
float UI_Bubble::SetMessageText(std::string_view item_id, std::string_view name, std::string_view message,
                                std::string_view stoid) {
  Object& text = messageText->object();
  // Measured without a limit, and then as high as its lines, so that its first line hangs below the name.
  text.SetSize({text.Size().x, 0});
  messageText->SetText(message);
  playerNameText->SetText(name);
  const float lines = messageText->TextSize().y;
  const float grows = lines - unitHeight->TextSize().y;
  // A text no taller than one line, or an empty one, never shrinks the bubble.
  if (grows > 0) rect->SetSize({rect->Size().x, rect->Size().y + grows});
  text.SetSize({text.Size().x, lines});
  SetHeight(item_id, rect->Size().y, stoid);
  return height;
}

UI_HelpLive& UI_HelpLive::Build(Object& object) {
  object.SetSize(kHelpRowSize);
  auto& row = object.Add<UI_HelpLive>();
  row.rect = object;
  const kit::Box box(object);
  box.Row(kHelpRowSize);
  box.Icon("icons/life", 120).At(-360, 0);
  row.playerNameText = box.Heading("", 44, 460).At(-40, 50);
  const auto bar = box.Bar({460, 56}).At(-40, -40);
  row.progress = bar;
  box.Button("help", Text("Help"), {&row, &UI_HelpLive::ClickHelp}, kit::Tone::kGreen, {200, 110}).At(330, 0);
  return row;
}

void UI_HelpLive::Set(std::string_view item_id, std::string_view playerid, std::string_view playername,
                      int max, int received, std::string_view stoid) {
  playerNameText->SetText(playername);
  SetHeight(item_id, rect->Size().y, stoid);
  object().SetActive(true);
  playerID = playerid;
  // Both counts must be stored before Share is read for the bar.
  need = max;
  cur = received;
  progress->DirectSetValue(static_cast<float>(Share()), true);
  progress->SetBOutOfAText(Share());
}

void UI_HelpLive::AddRequest() {
  ++cur;
  progress->SetValue(static_cast<float>(Share()));
  progress->SetBOutOfAText(Share());
}

}  // namespace tilva
