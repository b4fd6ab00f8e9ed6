#include "meta/task_events/festivals.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/services/settings_store.h"
#include "foundation/player/user_value.h"
#include "foundation/util/ulti.h"

namespace tilva {
namespace {

constexpr std::int64_t kSecondsBefore = 86'400;
constexpr std::int64_t kSecondsAfter = 172'800;

/// A time that is not a number never comes.
std::optional<std::int64_t> TimeOf(const TableRow& row) {
  return TryParseInt<std::int64_t>(row[DatajieriType::time1]);
}

std::string TasksKey(const std::string& id) { return "myHuodongID" + id; }

}  // namespace

void Datajieri::Init() {
  Load("Datajieri");
  getHuodongID();
}

std::string Datajieri::getHuodongID(bool refresh) {
  LogDebug("getHuodongID活动");
  if (!refresh && !myHuodongID.empty()) {
    LogDebug("getHuodongID活动 1{}", myHuodongID);
    return myHuodongID;
  }
  const auto running = std::ranges::find_if(dDataObj(), [now = Ulti::GetNowTime()](const TableRow& row) {
    const std::optional<std::int64_t> time = TimeOf(row);
    return time && now > *time - kSecondsBefore && now < *time + kSecondsAfter;
  });
  if (running == dDataObj().end()) {
    LogDebug("没有活动");
    return myHuodongID = "";
  }
  LogDebug("getHuodongID活动 2{}", running->Key());
  // Kept, so that a festival that begins while the game runs counts its wins under its own key and its panel
  // shows them, rather than waiting for the next start of the game.
  return myHuodongID = running->Key();
}

int Datajieri::gettime1(const std::string& id) const {
  const TableRow* row = dDataObj().Find(id);
  const std::int64_t left = row ? TimeOf(*row).value_or(0) + kSecondsAfter - Ulti::GetNowTime() : 0;
  return left > 0 ? static_cast<int>(left) : -1;
}

int Datajieri::gettask() const {
  return myHuodongID.empty() ? 0 : UserData::Store().GetInt(TasksKey(myHuodongID));
}

void Datajieri::addtask(int tasks) {
  if (!myHuodongID.empty()) UserData::Store().SetInt(TasksKey(myHuodongID), gettask() + tasks);
}

}  // namespace tilva
