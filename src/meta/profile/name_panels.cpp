/*
 * Builds two dialogs around a single text field each, one for the player's name and one for the
 * name on the leaderboard. A shared helper lays both out and gives the Save button and the field's
 * submit the same callback, so either way of finishing runs the same checks. The first fills its
 * field at each showing and passes a saved name on to the profile card and the editor if they
 * exist; the second just stores its text.
 */
#include "meta/profile/name_panels.h"

#include "engine/ui/text_input.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/text.h"
#include "home/pages/profile_card.h"
#include "meta/profile/profile_panel.h"

namespace tilva {
namespace {

/// In UTF-16 units.
constexpr int kLongestName = 10;

/// A character of four bytes in UTF-8 takes two units.
int Utf16Length(std::string_view utf8) {
  int units = 0;
  // Continuation bytes (10xxxxxx) add nothing, other bytes add one, and lead bytes from 0xf0 up
  // add a second: 0xc3 0xa9 gives 1, and 0xf0 0x9f 0x98 0x80 gives 2.
  for (const unsigned char byte : utf8) units += ((byte & 0xc0) != 0x80) + (byte >= 0xf0);
  return units;
}

TextInput& BuildNameDialog(MyUIBase& panel, Callback<> save) {
  const kit::Dialog dialog(panel, Text("Your name"), {860, 620});
  dialog.CloseButton();
  const auto field = dialog.Picture("ui/field", {680, 130}).Named("field").At(0, 80);
  TextInput& input = field.object().Add<TextInput>(*Ref<Label>(field.Heading("", 60, 600)));
  input.SetLimit(kLongestName);
  input.on_submit.Connect(&panel, [save](const std::string&) { save(); });
  dialog.Button("save", Text("Save"), save).At(0, -140);
  return input;
}

}  // namespace

void InputNamePanel::BuildView() {
  inputField = BuildNameDialog(*this, {this, &InputNamePanel::ClickContinue});
}

void InputNamePanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  inputField->SetText(tlivamatchAPI::getmyname());
}

void InputNamePanel::ClickContinue() {
  const std::string& name = inputField->text();
  if (Utf16Length(name) > kLongestName) return;
  if (!name.empty()) tlivamatchAPI::setmyname(name);
  // Reads the name back instead of using the field, which may be empty here.
  if (UI_Player_IDCard::self) UI_Player_IDCard::self->SetName(tlivamatchAPI::getmyname());
  if (auto* editor = MyUiManager::GetUI<EditProfilePanel>()) editor->UpdateName();
  Close();
}

void PhbNamePanel::BuildView() { tMP1 = BuildNameDialog(*this, {this, &PhbNamePanel::ClickSave}); }

void PhbNamePanel::ClickSave() {
  AudioManage::Bt();
  if (tMP1->text().empty()) return;
  UserData::DB_PhbName.Set(tMP1->text());
  Close();
}

}  // namespace tilva
