/*
 * Builds the sampler scene: one canvas that holds a sample of each kind of drawing at a fixed
 * place. `Build` makes the canvas, backdrop, title, particles and rig itself, and leaves the
 * sprites, the scrolling list of scripts and the tap counter to the helpers above it. The parts
 * share only the canvas and the text styles, so one can change without the others, as long as
 * their places do not collide.
 */
#include "devtools/sampler/sampler_scene.h"

#include "engine/animation/rig.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/label.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace tilva {
namespace {

constexpr TextStyle kOnColour{
    .size = 56, .outline = Color::Hex(0x0b3a66), .outline_width = 6, .markup = true};
// Unlike the style above, this one wraps, so the list's rows may break into lines while the title
// and the button are not asked to.
constexpr TextStyle kOnCream{.size = 46, .color = Color::Hex(0x7a4a1e), .wraps = true, .markup = true};

constexpr ParticleStyle kBubbles{.picture = "effects/bubble",
                                 .rate = 14,
                                 .area = {200, 20},
                                 .life = {2, 3},
                                 .size = {20, 70},
                                 .speed = {90, 160},
                                 .direction = {80, 100},
                                 .sway = 14,
                                 .warm = true};
constexpr ParticleStyle kSparks{.picture = "effects/spark",
                                .rate = 30,
                                .life = {.6f, 1},
                                .size = {40, 90},
                                .speed = {80, 200},
                                .color = Color::Hex(0xffc040),
                                .additive = true,
                                .warm = true};

// Each entry becomes a row of the list. Between them they try nested markup, right-to-left text,
// scripts that need other fonts or marks, and a text too long for one line. Ten rows of 112 with
// nine gaps of 6 come to 1174, more than the dialog's 1000, so the last entry is seen only by
// scrolling.
constexpr std::string_view kScripts[] = {
    "Out of moves: <color=#d8342c><size=64>5</size> more</color>?",
    "步数用完了，再来 5 步？",
    "نفدت الحركات، هل تريد 5 أخرى؟",
    "נגמרו המהלכים, עוד 5?",
    "หมดจำนวนครั้งแล้ว เพิ่มอีก 5 ครั้งไหม",
    "Ходы кончились · Τέλος κινήσεων",
    "手数がありません · 이동 횟수 없음",
    "Hết lượt rồi · Þú átt enga leiki",
    "A longer text breaks into lines, and shrinks until every one of them fits inside its box.",
    "The end of the list",
};

void AddSprites(Object& canvas) {
  float x = -440;
  for (const float scale : {1.6f, 1.f, .6f, .3f}) {
    AddSprite(canvas, "scaled", "pieces/colour_ball").object().SetScale(scale).At(x, 640);
    // The step shrinks with the sprite just placed: from -440 it goes 176, 110 and 66, which puts
    // the four at -440, -264, -154 and -88.
    x += 110 * scale;
  }
  AddSprite(canvas, "turned", "pieces/rocket").object().SetRotation(30).At(60, 640);
  AddSprite(canvas, "tinted", "pieces/yellow_piece")
      .object()
      .At(190, 640)
      .Get<Sprite>()
      ->SetColor({.4f, 1, .4f});
  AddSprite(canvas, "faded", "pieces/bomb").object().SetAlpha(.5f).At(320, 640);
  Sprite& filled = AddSprite(canvas, "filled", "pieces/propeller");
  filled.object().At(450, 640);
  filled.SetFillFrom(Sprite::FillFrom::kClockwiseFromTop);
  // A fill of .65 covers about 234 of 360 degrees.
  filled.SetFill(.65f);
}

void AddScripts(Object& canvas) {
  Object& dialog = AddSprite(canvas, "dialog", "ui/dialog").object().SetSize({1000, 1000}).At(0, -290);
  // `list` is the scroll view's content, not the view's own object, so the layout and the rows
  // added to it move together.
  Object& list = dialog.AddChild("list").Stretch({60, 64}).Add<ScrollView>().content();
  list.Add<StackLayout>(StackOptions{.spacing = 6, .fits = true});
  for (const std::string_view text : kScripts) {
    Object& row = AddSprite(list, "row", "ui/row").object().SetSize({860, 112});
    // The text's box is smaller than its row, 800 by 96 in 860 by 112, which leaves a margin for
    // the row's picture.
    AddLabel(row, "text", text, kOnCream, {800, 96});
  }
}

void AddCounter(Object& canvas) {
  Object& button = AddSprite(canvas, "count", "ui/button_green").object().SetSize({420, 138}).At(0, -870);
  const Ref<Label> label = AddLabel(button, "text", "Tap me", kOnColour, {360, 100});
  // The count must outlive this method, so the callback owns it through a shared pointer, and
  // copies of the callback would share one count. It goes up before it is shown: the first tap
  // gives 1.
  button.Add<Button>([label, taps = std::make_shared<int>()] { label->SetNumber(++*taps); });
}

void Build(Object& root) {
  Object& canvas = root.AddChild("canvas");
  canvas.Add<Canvas>(Layer::kHud);
  Sprite& backdrop = AddSprite(canvas, "backdrop", "home/backdrops/coral_garden");
  backdrop.object().Stretch();
  backdrop.SetFit(Sprite::Fit::kCover);

  // One line mixes left-to-right and right-to-left scripts with a coloured part.
  AddLabel(canvas, "title", "Tilva <color=#ffd84a>水族馆</color> حوض אקווריום ตู้ปลา", kOnColour, {1000, 100})
      .object()
      .At(0, 850);
  AddSprites(canvas);
  canvas.AddChild("bubbles").At(-340, 220).Add<Particles>(kBubbles);
  canvas.AddChild("rig").At(0, 260).SetScale(.8f).Add<Rig>("sampler/chain").Set(0, "sway", true);
  canvas.AddChild("sparks").At(340, 400).Add<Particles>(kSparks);
  AddScripts(canvas);
  AddCounter(canvas);
}

}  // namespace

// The same name is what the sampler's `main` passes to `LoadScene`.
void RegisterSamplerScene() { RegisterScene(kSamplerScene, Build); }

}  // namespace tilva
