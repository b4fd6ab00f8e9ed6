/*
 * Builds the player's card and keeps its avatar, name, level and social account or team up to
 * date. The constructor makes the labels and sprites empty, `OnCreate` subscribes to the social
 * account's signals, and `OnStart` shows the stored values and then asks for the account's name
 * and picture. The setters let other code change one part without reading the store.
 */
#include "home/pages/profile_card.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/text/text.h"
#include "foundation/util/strings.h"

namespace tilva {

UI_Player_IDCard::UI_Player_IDCard() {
  // The background copies the object's size, so the object has to be sized before this component
  // is added.
  const auto card = kit::Box(object()).Picture("ui/dialog", object().Size());
  const auto avatar =
      card.PictureButton("avatar", {}, {this, &UI_Player_IDCard::ClickIcon}, {180, 180}).At(-340, 6);
  icon = avatar.Icon({}, 180);
  // Made after the avatar's picture and at the same size, so that it lies over it.
  frame = avatar.Icon({}, 180);

  const auto name =
      card.PictureButton("name", "ui/field", {this, &UI_Player_IDCard::ClickSetNameButton}, {470, 92});
  playerNameText = name.At(5, 20).Heading("", 52, 340).At(-34, 0);
  name.Icon("home/setting_edit", 76).At(186, 2);

  // Shared by the social picture and the team's icon: whichever is set last is shown.
  img = card.Icon({}, 56).At(-198, -58);
  fbname = card.Heading("", 32, 190).At(-65, -58);
  teamNaem = card.Heading("", 32, 190).At(140, -58);

  card.Heading(Trim(Text("Level")), 36, 160).At(342, 64);
  playerLevelText = card.Icon("ui/round_blue", 124).At(342, -22).Label("", 52, 92).At(0, 4);
}

void UI_Player_IDCard::OnCreate() {
  self = this;
  // Connected before `OnStart` asks for the name and the picture, so that an answer finds its
  // listener.
  tlivamatchAPI::social_name_known.Connect(this, &UI_Player_IDCard::SetFbname);
  tlivamatchAPI::avatar_known.Connect(this, &UI_Player_IDCard::SetFbimage);
}

void UI_Player_IDCard::OnStart() {
  UpdateName();
  UpdateLevel();
  UpdateImage();
  tlivamatchAPI::readfbname();
  tlivamatchAPI::readicon();
}

void UI_Player_IDCard::UpdateName() { SetName(tlivamatchAPI::getmyname()); }

void UI_Player_IDCard::UpdateLevel() { SetLevel(UserData::DB_PassLevel.Get()); }

void UI_Player_IDCard::UpdateImage() {
  // The avatar's id is stored as text; if it does not parse as a number, picture 0 is used.
  icon->SetPicture(newImagereward::GetPlayerIcon(TryParseInt(tlivamatchAPI::getmyusericon()).value_or(0)));
  frame->SetPicture(newImagereward::GetPlayerFrame(tlivamatchAPI::getmyusericonf()));
}

void UI_Player_IDCard::SetName(const std::string& name) { playerNameText->SetText(name); }

void UI_Player_IDCard::SetLevel(int level) { playerLevelText->SetNumber(level); }

void UI_Player_IDCard::SetFbname(const std::string& name) { fbname->SetText(name); }

void UI_Player_IDCard::SetFbimage(const Picture& picture) { img->SetPicture(picture); }

// The id only tells whether there is a team. The name and the icon shown are read from the bridge,
// so they have to be up to date there before this is called.
void UI_Player_IDCard::RecviveTeamID(const std::string& id) {
  teamNaem->SetText(id.empty() ? Text("No Team") : tlivamatchAPI::getmyteamname());
  img->SetPicture(newImagereward::GetTeamIcon(tlivamatchAPI::getmyteamicon()));
}

void UI_Player_IDCard::ClickSetNameButton() { MyUiManager::OpenUI(panel::kPlayerName); }

void UI_Player_IDCard::ClickIcon() { MyUiManager::OpenUI(panel::kProfile); }

}  // namespace tilva
