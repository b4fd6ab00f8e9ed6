#include "tools/debug/level_debug_bar.h"

#include <fmt/format.h>

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "engine/core/scene.h"
#include "engine/ui/text_input.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/util/strings.h"
#include "level/level_scene.h"
#include "level/screen/top_bar.h"
#include "tools/debug/debug_widgets.h"

namespace tilva {
namespace {

constexpr int kFewMoves = 2;
constexpr int kSomeMoves = 11;

// Lengths of the 1080-wide screen. The fold button and the frame rate sit in the foot of the top bar's two
// cards, which covers no square, goal or booster; the strip hangs under the bar only while it is unfolded.
constexpr float kUnderCard = -118;
constexpr Vec2 kFoldSize{150, 52};
constexpr Vec2 kStripSize{1040, 400};
constexpr float kStripGap = 56;
constexpr Vec2 kSmallButton{150, 96};
constexpr Vec2 kWideButton{230, 96};
constexpr Vec2 kFieldSize{230, 96};
constexpr float kRowPitch = 112;
/// The rows keep to four columns, a little in from the strip's frame.
constexpr float kColumnPitch = 240;
constexpr float kFirstColumn = -1.5f * kColumnPitch;
/// The arrows and "Go" share the second and third columns.
constexpr float kSmallPitch = 160;
constexpr Vec2 kPopupSize{1040, 150};

void Sound() { AudioManage::Bt(); }

}  // namespace

void ChangeLevel::OnCreate() {
  if (!Configuration::debugmode) object().Destroy();
}

void ChangeLevel::UpdateLevelText() { inputField->SetText(std::to_string(UserData::DB_SelectLevel.Get())); }

void ChangeLevel::Next() { LoadLevel(UserData::DB_SelectLevel.Get() + 1); }

void ChangeLevel::Last() { LoadLevel(UserData::DB_SelectLevel.Get() - 1); }

void ChangeLevel::Go() { LoadLevel(TryParseInt<int>(inputField->text()).value_or(0)); }

void ChangeLevel::LoadLevel(int level) {
  if (level <= 0 || level == UserData::DB_SelectLevel.Get()) return;
  UserData::DB_SelectLevel.Set(level);
  tilva::LoadScene(SceneType::tilvamatch3);
}

void ChangeLevel::SetMoves(int moves) {
  Developer& board = TheBoard();
  board.controls = moves;
  board.radioControls(moves);
}

void ChangeLevel::clickMoveSet1() { SetMoves(kFewMoves); }

void ChangeLevel::clickMoveSet11() { SetMoves(kSomeMoves); }

void ChangeLevel::clickTestWin() { TheBoard().collectionNode->DebugWin(); }

void ChangeLevel::clickshowwin() { MyUiManager::OpenUI(panel::kWin); }

void ChangeLevel::clickgoedit() { Transition::LoadLevel(SceneType::fishedit); }

namespace {

Object& AddGear(const kit::Box& strip) {
  const auto popup = strip.Picture("ui/dialog", kPopupSize)
                         .At(0, -(kStripSize.y + kPopupSize.y) / 2 - kStripGap)
                         .Named("frame rates")
                         .Hidden();
  const auto vsync = popup.Heading("", 44, 200).At(-390, 0);
  auto& setting = strip.object().AddChild("gear").Add<Debug_Setting_Game>(popup.object(), vsync.part());
  int choice = 0;
  for (const int rate : kFrameRateChoices) {
    const std::string caption = rate > 0 ? std::to_string(rate) : "None";
    const auto set = [&setting, rate] {
      Sound();
      setting.SetFPS(rate);
    };
    popup.Button(fmt::format("SetFPS{}", rate), caption, {&setting, set}, kit::Tone::kGrey, kSmallButton)
        .At(kit::Spread(choice++, 4, 170) + 110, 0);
  }
  return setting.object();
}

struct QuickButton {
  std::string_view name;
  std::string_view text;
  void (ChangeLevel::*action)();
};
/// The row under the level's number, from left to right.
constexpr QuickButton kQuickButtons[] = {{"clickMoveSet1", "2 moves", &ChangeLevel::clickMoveSet1},
                                         {"clickMoveSet11", "11 moves", &ChangeLevel::clickMoveSet11},
                                         {"clickTestWin", "Win now", &ChangeLevel::clickTestWin},
                                         {"clickshowwin", "Win panel", &ChangeLevel::clickshowwin}};

/// The x of the arrows beside the level's number, where the gear below lines up too.
constexpr float kArrows = kFirstColumn + kColumnPitch - kSmallButton.x / 2 + 30;

void AddLevelButtons(const kit::Box& strip, ChangeLevel& bar) {
  const auto add = [&](std::string_view name, std::string_view text, void (ChangeLevel::*action)(), Vec2 size,
                       float x, float y) {
    const auto press = [&bar, action] {
      Sound();
      (bar.*action)();
    };
    return strip.Button(name, text, {&bar, press}, kit::Tone::kGrey, size).At(x, y);
  };
  const float top = kRowPitch;
  add("Last", "<", &ChangeLevel::Last, kSmallButton, kArrows, top);
  add("Next", ">", &ChangeLevel::Next, kSmallButton, kArrows + kSmallPitch, top);
  add("Go", "Go", &ChangeLevel::Go, kSmallButton, kArrows + 2 * kSmallPitch, top);
  // It leads to the editor, which is another scene that may not be there.
  add("clickgoedit", "Editor", &ChangeLevel::clickgoedit, kWideButton, -kFirstColumn, top)
      ->object()
      .SetActive(HasScene(SceneName(SceneType::fishedit)));
  for (int at = 0; at < std::ssize(kQuickButtons); ++at) {
    const QuickButton& button = kQuickButtons[at];
    add(button.name, button.text, button.action, kWideButton,
        kit::Spread(at, std::ssize(kQuickButtons), kColumnPitch), 0);
  }
}

/// The bottom row: the debug panel, the gear of frame rates, and the counts of special pieces.
void AddDebugButtons(const kit::Box& strip) {
  const float bottom = -kRowPitch;
  auto& open = strip.object().AddChild("Test_Debug_BUtton").Add<Test_Debug_BUtton>();
  strip
      .Button("Test_Debug_BUtton", "Debug",
              {&open,
               [&open] {
                 Sound();
                 open.Click();
               }},
              kit::Tone::kGrey, kWideButton)
      .At(kFirstColumn, bottom);
  Object& gear = AddGear(strip);
  auto& setting = *gear.Get<Debug_Setting_Game>();
  strip
      .PictureButton("Debug_Setting_Game", "ui/gear",
                     {&setting,
                      [&setting] {
                        Sound();
                        setting.Click();
                      }},
                     {96, 96})
      .At(kArrows, bottom);
  AddSkillCounts(strip.Group("skills", {280, 2 * kRowPitch / 2}).At(200, bottom).object(), 36);
}

}  // namespace

void AddLevelDebugBar(UI_Top_Auto& top_bar) {
  Object& player_card = top_bar.player_card();
  const kit::Box card(player_card);
  // It hangs from the card, and so follows the bar down on a tall screen, in the middle of the screen.
  const auto strip =
      card.Picture("ui/dialog", kStripSize)
          .At(-player_card.AnchoredPosition().x, -player_card.Size().y / 2 - kStripGap - kStripSize.y / 2)
          .Named("ChangeLevel")
          .Hidden();
  const auto field = strip.NumberField("inputField", "level", kFieldSize);
  auto& bar = strip->object().Add<ChangeLevel>(field.part());
  strip->object().Add<Debug_DebugOnlyNode>();
  field.At(kFirstColumn, kRowPitch);
  AddLevelButtons(strip, bar);
  AddDebugButtons(strip);

  const auto fold = card.Button("debugbar", "Tools",
                                {&bar,
                                 [strip = Ref<Object>(strip)] {
                                   Sound();
                                   strip->SetActive(!strip->IsActive());
                                 }},
                                kit::Tone::kGrey, kFoldSize)
                        .At(0, kUnderCard);
  AddFrameRate(top_bar.moves_card()).object().At(0, kUnderCard);
  // A maker's bar stays in reach while a tutorial lies over the level.
  const Sorting above_tutorials{kTutorialSorting.layer, kTutorialSorting.order + 1};
  strip->object().SetSorting(above_tutorials);
  fold->object().SetSorting(above_tutorials);
  top_bar.DebugObj.push_back(strip);
  top_bar.DebugObj.push_back(fold);
}

}  // namespace tilva
