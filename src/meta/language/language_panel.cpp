/*
 * Lists the languages and switches the game to the one picked. Show starts a coroutine that adds
 * one row per frame, so that opening does not wait for them all. Choose moves the mark and sets
 * the save button without storing anything; SaveClick is what sets the language and then loads a
 * scene.
 */
#include "meta/language/language_panel.h"

#include "engine/core/log.h"
#include "engine/services/services.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/scenes/transition.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/text.h"
#include "foundation/text/text_table.h"
#include "meta/language/language_names.h"

namespace tilva {
namespace {

constexpr Vec2 kRowSize{740, 108};
constexpr float kRowGap = 10;

}  // namespace

void LanguagePanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Language"), {880, 1440});
  dialog.CloseButton();
  contenc = dialog.List("languages", {760, 1080}, kRowGap).At(0, 60);
  const Ref<ButtonAnimation> save =
      dialog.Button("save", Text("Save"), {this, &LanguagePanel::SaveClick}).At(0, -580);
  save_ = save;
}

void LanguagePanel::Show(const PanelArgs& args) {
  // A further call during opening would start a second MakeRows on the same list.
  if (isOpenIng()) return;
  LogDebug("lang Show");
  MyUIBase::Show(args);
  follow_current_ = true;
  StartSequence(MakeRows());
  Choose(DataMathLangauge::Instance().languageKey());
}

Sequence LanguagePanel::MakeRows() {
  const std::vector<std::shared_ptr<const DrawnText>> names = ReadLanguageNames(services().files);
  // The loop goes by the rows already made, so a new run continues after them and adds none once
  // the list is full. The 1 skips column 0, which is no language.
  while (languageItems.size() + 1 < std::size(kLanguageNames)) {
    const std::size_t column = languageItems.size() + 1;
    const auto language = static_cast<DataLangaugeType>(column);
    const Callback<> choose(this, [this, language] {
      Choose(language);
      AudioManage::Bt();
    });
    const auto row = kit::Box(*contenc).PictureButton(kLanguageNames[column], "ui/row", choose, kRowSize);
    const auto name =
        row.Styled(DataMathLangauge::Instance().GetKeyAndType("Language1", language), NameStyle(), kNameBox);
    // With no packaged pictures, the label is left to draw its own text.
    if (!names.empty()) name.part().SetDrawn(names[column]);
    name.At(0, 3);
    languageItems.push_back({language, row, row.Icon("ui/tick", 80).At(310, 3)});
    // Marks the new row too. It passes `type`, not the current language, so a pick made while rows
    // are still being added is kept.
    Choose(type);
    ShowCurrentRow();
    co_await NextFrame();
  }
  ShowCurrentRow();
}

void LanguagePanel::ShowCurrentRow() {
  ScrollView& list = *contenc->GetInParents<ScrollView>();
  // Once the player has taken hold of the list, it stays where they leave it.
  if (list.IsDragging()) follow_current_ = false;
  if (!follow_current_) return;
  const DataLangaugeType current = DataMathLangauge::Instance().languageKey();
  for (const LanguageItem& item : languageItems) {
    // Nothing scrolls until the current language's row has been made.
    if (item.type == current) list.ScrollTo(*item.row);
  }
}

void LanguagePanel::Choose(DataLangaugeType language) {
  type = language;
  for (const LanguageItem& item : languageItems) {
    item.mark->SetActive(item.type == type);
    item.row->Get<Sprite>()->SetPicture(item.type == type ? "ui/row_picked" : "ui/row");
  }
  // Compared with the language in use, so picking that one again turns the button off.
  const bool differs = type != DataMathLangauge::Instance().languageKey();
  save_->SetInteractable(differs);
  kit::SetTone(save_->object(), differs ? kit::Tone::kGreen : kit::Tone::kGrey);
}

void LanguagePanel::SaveClick() {
  // The language is set first, so that the scene loaded at the end starts with it.
  DataMathLangauge::Instance().SetLanguageKey(type);
  Close();
  MyUiManager::Discard();
  Transition::LoadLevel(SceneType::fishhome);
}

}  // namespace tilva
