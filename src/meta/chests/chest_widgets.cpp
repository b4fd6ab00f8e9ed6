/*
 * Keeps the chest buttons in step with the stored counts. Refresh sets the mark and, if there is
 * one, the bar; the subclasses bind it to a chest and publish themselves as the instance that
 * other code refreshes. LevelBox also copies the passed level into the chest's count.
 */
#include "meta/chests/chest_widgets.h"

#include <algorithm>

#include "foundation/kit/kit.h"
#include "foundation/player/user_data.h"
#include "foundation/text/text.h"
#include "home/counters/chest_buttons.h"
#include "home/data/home_data.h"
#include "meta/chests/chest_rules.h"

namespace tilva {

ChestWidget::ChestWidget(const Chest& chest, ProgresssBox* bar, std::string_view label)
    : chest_(chest),
      bar_(bar),
      label_(label),
      openBt(kit::Box(object()).RedDot("!", 52).At(54, 56).Pulsing(1.2f)) {}

void ChestWidget::Refresh(std::optional<int> count) {
  const int shown = count.value_or(chest_.count());
  // Follows the shown count, so during a flight the mark appears when that number reaches the
  // target.
  openBt->SetActive(shown >= chest_.target());
  if (!bar_) return;
  // The fill stops at 1 but the text does not: level 23 of 20 fills the bar and reads 23/20.
  bar_->DirectSetValue(std::min(static_cast<float>(shown) / static_cast<float>(chest_.target()), 1.f), true);
  const std::string filled = fmt::format("{}/{}", shown, chest_.target());
  bar_->text->SetText(label_.empty() ? filled : Text(label_, filled));
}

void ChestWidget::SetLight() { object().SetSorting(Layer::kGuide, 1); }

void ChestWidget::CloseLight() { object().SetSorting(std::nullopt); }

KeyBox::KeyBox(ProgresssBox* bar) : ChestWidget(kKeyChest, bar) { instance = this; }

LevelBox::LevelBox(ProgresssBox* bar) : ChestWidget(kLevelChest, bar, "Lv *") { instance = this; }

void LevelBox::OnStart() {
  Refresh();
  // The tab hub has no data holder.
  if (SimulateData::simulateData)
    SimulateData::simulateData->updateLevel.Connect(this, [this] { Refresh(); });
}

void LevelBox::Refresh(std::optional<int> count) {
  // Must precede the base refresh, which reads this value through the chest's count.
  UserData::DB_QelLevelBoxNumber.Set(UserData::DB_PassLevel.Get());
  ChestWidget::Refresh(count);
  if (IsLastLevelChestTaken()) object().SetActive(false);
}

StarBox::StarBox(ProgresssBox* bar) : ChestWidget(kStarChest, bar) { instance = this; }

}  // namespace tilva
