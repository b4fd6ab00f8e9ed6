/*
 * Lets the player pick an avatar and a frame by tapping, and stores them only on Save. Show loads
 * the stored pair twice, as the current choice and as the baseline to compare it with. Taps change
 * the current choice and redraw through ShowChoice, which also decides between the Save button and
 * the hint. The name goes another way: its own panel stores it and then calls back here to refresh
 * the label. A second, simpler panel records a tapped team logo and closes.
 */
#include "meta/profile/profile_panel.h"

#include "engine/core/log.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/text/text.h"
#include "foundation/util/strings.h"
#include "home/level_map/main_page_animation_show.h"
#include "home/pages/profile_card.h"
#include "meta/profile/name_panels.h"

namespace tilva {
namespace {

constexpr float kSaveY = -590;

}  // namespace

void EditProfilePanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Profile"), {900, 1480});
  dialog.CloseButton();
  iconImage = dialog.Icon({}, 210).At(-270, 510);
  // At the same place and size as the avatar, so that the two are seen as one portrait.
  frameImage = dialog.Icon({}, 210).At(-270, 510);
  const auto field =
      dialog.PictureButton("name", "ui/field", {this, &EditProfilePanel::ClickSetNameButton}, {520, 120})
          .At(120, 510);
  nameText = field.Heading("", 56, 380).At(-40, 0);
  field.Icon("home/setting_edit", 84).At(200, 0);

  const struct {
    std::string_view name;
    std::string_view caption;
    int count;
    Picture (*picture)(int);
    void (EditProfilePanel::*choose)(int);
  } kinds[] = {{"avatar", "Avatar", newImagereward::kPlayerIconCount, newImagereward::GetPlayerIcon,
                &EditProfilePanel::ClickIconButton},
               {"frame", "Frame", newImagereward::kPlayerFrameCount, newImagereward::GetPlayerFrame,
                &EditProfilePanel::ClickFrameButton}};
  // The position in `kinds` is also the index in `tabs_` and the id for SelectedMenu; ShowChoice
  // counts on avatars being 0 and frames 1.
  for (int id = 0; id < std::ssize(kinds); ++id) {
    const auto& kind = kinds[id];
    Tab& tab = tabs_[id];
    tab.button = dialog
                     .Button(fmt::format("{}s", kind.name), Text(kind.caption),
                             {this, [this, id] { SelectedMenu(id); }}, kit::Tone::kBlue, {370, 116})
                     .At(kit::Spread(id, 2, 390), 320);
    const auto page = dialog.Well({780, 720}).At(0, -120);
    tab.page = page;
    for (int index = 0; index < kind.count; ++index) {
      // Copies the member pointer out of `kind`, since `kinds` is local to this method and the
      // callback is called long after it has returned.
      const Callback<> choose(this, [this, index, choose = kind.choose] { (this->*choose)(index); });
      const auto button =
          page.PictureButton(fmt::format("{}{}", kind.name, index), kind.picture(index), choose, {200, 200});
      // Three to a row: index 7 goes to column 1 of row 2, both counted from 0.
      button.At(kit::Spread(index % 3, 3, 240), -kit::Spread(index / 3, 3, 226));
      // Pushed in picture order, so a tick's index is the id of its picture, which ShowChoice
      // compares with the choice.
      tab.hooks.push_back(button.Icon("ui/tick", 90).At(72, -72));
    }
  }
  saveButton = dialog.Button("save", Text("Save"), {this, &EditProfilePanel::Save}).At(0, kSaveY);
  // Holds the place of Save until there is something to save, so the panel looks whole either way.
  choiceHint = dialog.Heading(Text("Pick an avatar and a frame"), 46, 760).At(0, kSaveY);
  // Comes last because it touches the page and the button of both tabs, which must exist by now.
  SelectedMenu(0);
}

void EditProfilePanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  UpdateName();
  // The avatar is stored as text, and text that does not parse as a number counts as avatar 0. The
  // baseline gets the same value, so the fallback alone does not count as a change.
  icon = beforeIcon = TryParseInt<int>(tlivamatchAPI::getmyusericon()).value_or(0);
  frame = beforeFrame = tlivamatchAPI::getmyusericonf();
  ShowChoice();
}

void EditProfilePanel::Back() {
  // A cover gets the first chance to take the back press; the editor closes only if none did.
  if (!PassBackToCover()) Close();
}

void EditProfilePanel::ShowChoice() {
  iconImage->SetPicture(newImagereward::GetPlayerIcon(icon));
  frameImage->SetPicture(newImagereward::GetPlayerFrame(frame));
  for (const auto& [tab, chosen] : {std::pair(&tabs_[0], icon), std::pair(&tabs_[1], frame)}) {
    // One tick at most is lit on each page; a stored id beyond the pictures lights none.
    for (int index = 0; index < std::ssize(tab->hooks); ++index)
      tab->hooks[index]->SetActive(index == chosen);
  }
  // Compares with the stored pair, not with the last tap: from 2 to 5 and back to 2 hides Save
  // again.
  const bool changed = icon != beforeIcon || frame != beforeFrame;
  saveButton->SetActive(changed);
  choiceHint->SetActive(!changed);
}

void EditProfilePanel::ClickIconButton(int value) {
  icon = value;
  ShowChoice();
}

void EditProfilePanel::ClickFrameButton(int value) {
  frame = value;
  ShowChoice();
}

void EditProfilePanel::SelectedMenu(int id) {
  for (int index = 0; index < std::ssize(tabs_); ++index) {
    tabs_[index].page->SetActive(index == id);
    kit::SetTone(*tabs_[index].button, index == id ? kit::Tone::kBlue : kit::Tone::kGrey);
  }
}

// The name is not part of the pending choice: closing this editor without Save does not undo it.
void EditProfilePanel::ClickSetNameButton() { MyUiManager::OpenUI<InputNamePanel>(); }

void EditProfilePanel::UpdateName() { nameText->SetText(tlivamatchAPI::getmyname()); }

void EditProfilePanel::Save() {
  // Writes just what differs from the baseline, the avatar as text and the frame as a number.
  if (icon != beforeIcon) tlivamatchAPI::setmyusericon(std::to_string(icon));
  if (frame != beforeFrame) tlivamatchAPI::setmyusericonf(frame);
  Close();
  // Refreshed after the writes above. Either view may be absent, hence the checks.
  if (UI_Player_IDCard::self) UI_Player_IDCard::self->UpdateImage();
  if (MainPageAnimationShow::mainPage) MainPageAnimationShow::mainPage->UpdateIcon();
}

void ChooseLogoPanel::BuildView() {
  constexpr int kColumns = 4;
  const kit::Dialog dialog(*this, Text("Choose a logo"), {900, 1360});
  dialog.CloseButton();
  const auto list = dialog.List("logos", {780, 1160}).At(0, -40);
  for (int first = 0; first < newImagereward::kTeamIconCount; first += kColumns) {
    const auto row = list.Group("row", {780, 176});
    for (int logo = first; logo < first + kColumns; ++logo) {
      row.PictureButton(fmt::format("logo{}", logo), newImagereward::GetTeamIcon(logo),
                        {this, [this, logo] { ClickButton(logo); }}, {170, 170})
          .At(kit::Spread(logo - first, kColumns, 190), 0);
    }
  }
}

void ChooseLogoPanel::ClickButton(int logo) {
  // Set before Close, so that the choice is already in place for whatever runs on closing.
  id = logo;
  LogDebug("logo button click id {}", id);
  Close();
}

}  // namespace tilva
