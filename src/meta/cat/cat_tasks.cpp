/*
 * Groups today's cat tasks by type and adds progress to those whose type matches a removed object.
 * The grouping is made once, in OnCreate, and RemoveObj and Feed then work from it, so tasks that
 * change later are not seen by this manager. The warning panel and the animation event stand apart
 * from this.
 */
#include "meta/cat/cat_tasks.h"

#include <algorithm>

#include "foundation/kit/dialog.h"
#include "foundation/player/user_data.h"
#include "foundation/tables/tables.h"
#include "foundation/text/text.h"

namespace tilva {

void CatTaskManager::OnCreate() {
  instance = this;
  const DataCatTask& table = DataCatTask::Instance();
  for (const std::string& id : UserData::DB_ToDayCatTask()) {
    // An id without a row is fed by nothing.
    if (!table.HasRow(id)) continue;
    std::vector<std::string>& ids = type_key_Dic[table.GetKeyAndType(id, DataCatTaskType::TaskType)];
    // An id listed twice would otherwise gain double progress from each feeding.
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
  }
}

void CatTaskManager::RemoveObj(std::string_view objKey) {
  constexpr std::pair<std::string_view, std::string_view> kKinds[] = {
      {"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}};
  for (const auto& [key, kind] : kKinds) {
    // Removing "B" adds 1 to the tasks of type "2"; a key outside the table feeds nothing.
    if (key == objKey) Feed(kind, 1);
  }
}

void CatTaskManager::Feed(std::string_view kind, int amount) {
  const auto found = type_key_Dic.find(kind);
  // No task of today has this type.
  if (found == type_key_Dic.end()) return;
  for (const std::string& id : found->second) UserData::DB_CatTaskValue(id, amount, true);
}

void CatWarnPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Cat"), {840, 700});
  dialog.CloseButton();
  dialog.Icon("icons/cat_food", 220).At(0, 110);
  dialog.Paragraph(Text("The cat comes to play at level *", UserData::CatOpenLevel), {700, 200}).At(0, -150);
}

// Each such event adds one cat food; its message is ignored.
void AnimEvents::Askeloani11111pet1111111111(std::string_view /*msg*/) { UserData::DB_CatFoodCount.Add(1); }

}  // namespace tilva
