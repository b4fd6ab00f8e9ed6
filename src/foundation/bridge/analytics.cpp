// The bridge's analytics lines. Their wording is what the analytics service reads.

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/services/wall_clock.h"
#include "engine/time/random.h"
#include "foundation/bridge/bridge.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"
#include "foundation/util/ulti.h"

namespace tilva {
namespace {

constexpr char kFirstUseTimeKey[] = "tilvainitime";
constexpr char kFirstUseDayKey[] = "tilvartime";
// Compared as text with the level's name, so the spelling must match exactly.
constexpr std::string_view kMilestoneLevels[] = {"4", "5", "11", "15", "20", "30"};

// The numbers go to the phone side as they are (0, 1, 2), so the order must not change.
enum LevelEvent { kStarted, kWon, kLost };

/// What is settled with a run's first line.
struct Run {
  int last_line = 0;
  std::string id;
  std::string day;
};

auto& run = GameStatic<std::optional<Run>>();

// The first-use time, in seconds, and the first-use day are written only if absent, so they
// outlive the run. The id is made anew for each run by joining four random numbers without
// padding: 3, 17, 8 and 40 give "317840".
Run BeginRun() {
  SettingsStore& store = services().store;
  if (!store.Has(kFirstUseTimeKey)) store.SetInt(kFirstUseTimeKey, services().clock.UtcMilliseconds() / 1000);
  if (!store.Has(kFirstUseDayKey)) store.SetString(kFirstUseDayKey, Ulti::GetNowTime_Day());
  std::string id;
  for (int highest : {10, 21, 32, 43}) id += std::to_string(LooksRandom().Int(0, highest + 1));
  // The values fill `Run` by position and must follow the order of its fields.
  return {store.GetInt("tilvawyid"), id, Ulti::GetNowTime_Day()};
}

/// The fields that every line carries.
std::string BaseBlock() {
  // The run begins with its first line, and its day stays the same even if play goes on past
  // midnight. Each call also raises the line number, so a line must call this exactly once. If the
  // store holds 7, the first line is numbered 8.
  if (!run) run = BeginRun();
  const SettingsStore& store = services().store;
  const int64_t now = Ulti::GetNowTime();
  return fmt::format(
      "ifid:{}_{}_{}|qelMaxLevel:{}|qelregtime:{}|thisdtime:{}|qelregday:{}|passLevelold1:{}|qeltime2:{}|"
      "Line:{}|",
      ++run->last_line, run->id, now, UserData::DB_PassLevel.Get(), store.GetInt64(kFirstUseTimeKey),
      run->day, store.GetString(kFirstUseDayKey), UserData::PassLevelOld1.Get(), now,
      tlivamatchAPI::LevelLineStr);
}

std::string LevelLine(std::string_view record, std::string_view state, std::string_view level) {
  return fmt::format("Type1:{}|State:{}|level:{}|{}", record, state, level, BaseBlock());
}

}  // namespace

void tlivamatchAPI::InitGa() { CallUnlessApk("homeinitga"); }

void tlivamatchAPI::UpdataALY(const std::string& line) { CallUnlessApk("tilvalog", {line}); }

void tlivamatchAPI::clog(std::string_view name, std::string_view value) {
  UpdataALY(fmt::format("Type1:Customize|names:{}|{}values:{}|", name, BaseBlock(), value));
}

// Differs from `clog` only in the last field, `valuesint` instead of `values`.
void tlivamatchAPI::clogInt(std::string_view name, std::string_view value) {
  UpdataALY(fmt::format("Type1:Customize|names:{}|{}valuesint:{}|", name, BaseBlock(), value));
}

void tlivamatchAPI::candylogs(std::string_view moves_made, std::string_view moves, std::string_view seconds) {
  UpdataALY(fmt::format("Type1:ExitCustomize|level:{}|names:{}|{}values:{}|", seconds, moves_made,
                        BaseBlock(), moves));
}

void tlivamatchAPI::wincoins(int amount, bool doubled) {
  clogInt(doubled ? "wincoinsads" : "wincoins", std::to_string(amount));
}

void tlivamatchAPI::xizhaolog() { clog("xizao", std::to_string(UserData::DB_CatLevelValue.Get())); }

void tlivamatchAPI::GAengterlevel(const std::string& level) {
  UpdataALY(LevelLine("LevelData", "进", level));
  GaEventLevel(kStarted, level);
}

void tlivamatchAPI::GACompletelevel(const std::string& level) {
  // A milestone goes out in addition to the usual win report, and only on the first win of that
  // level, since `googleeventone` remembers what it has sent.
  if (std::ranges::count(kMilestoneLevels, level) > 0) googleeventone("tilvagooglelevel" + level);
  UpdataALY(LevelLine(LevelManager::hd100 ? "LevelDatahd" : "LevelData", "过", level));
  GaEventLevel(kWon, level);
}

void tlivamatchAPI::GAFaillevel(const std::string& level) {
  GaEventLevel(kLost, level);
  UpdataALY(LevelLine("LevelData", "失", level));
}

// One method serves all three outcomes, told apart by the index. The milestone events have the
// level joined to the name instead, and so call methods of their own.
void tlivamatchAPI::GaEventLevel(int index, const std::string& level) {
  CallUnlessApk("tilvagooglelevel", {index, level});
}

void tlivamatchAPI::googleeventone(const std::string& event) {
  // The event's name is both the method to call and part of the key: "tilvagooglelevel5" is
  // remembered as "tilvatilvagooglelevel5".
  const std::string sent_key = "tilva" + event;
  // Without a phone side this returns before anything is stored, so the event can still be sent in
  // a later run.
  if (isapk || !androidjava || services().store.GetInt(sent_key) != 0) return;
  services().store.SetInt(sent_key, 1);
  Call(event);
}

}  // namespace tilva
