/*
 * Defines the two task events as tables of functions, so that the same panel and icon code can
 * serve both, and the exchange of tasks for coins that they share. The festival's functions ask
 * Datajieri for the running festival at each call; the weekend's use a stored counter and a fixed
 * reward.
 */
#include "meta/task_events/task_event.h"

#include "foundation/player/user_data.h"
#include "foundation/text/text.h"
#include "foundation/util/ulti.h"
#include "meta/task_events/festivals.h"

namespace tilva {
namespace {

constexpr int kWeekendReward = 500;

// A function and not a stored reference, so the instance is looked up when an event is asked, not
// while the constants below are initialised.
Datajieri& Festivals() { return Datajieri::Instance(); }

}  // namespace

// `times` multiplies the coins, not the tasks: a weekend claim with 23 tasks and `times` 2 leaves
// 13 tasks and pays 1000 coins. A second claim is then possible at once.
int TaskEvent::Claim(int times) const {
  if (!CanClaim()) return 0;
  add_tasks(-kTasksForReward);
  const int coins = times * reward();
  UserData::DB_Coin.Add(coins);
  return coins;
}

// The header's extern declaration gives this const external linkage, so it must stay included
// here.
const TaskEvent kFestival{
    .name = "festival",
    .video = "jieri",
    .placement = "jieriads",
    .closes_for_video = false,
    .seconds_left = [] { return Festivals().gettime1(Festivals().getHuodongID()); },
    .tasks = [] { return Festivals().gettask(); },
    .add_tasks = [](int tasks) { Festivals().addtask(tasks); },
    .reward =
        [] {
          const std::string id = Festivals().getHuodongID();
          // With no festival running there is no row to read a reward from.
          return id.empty() ? 0 : Festivals().getreward(id);
        },
    .title =
        [] {
          const std::string id = Festivals().getHuodongID();
          return Text(id.empty() ? "Festival" : Festivals().getname2(id));
        },
    .remark =
        [] {
          const std::string id = Festivals().getHuodongID();
          return (id.empty() ? "" : Text(Festivals().getname(id))) +
                 Text("Complete tasks for bonus rewards. Limited time only. Celebrate and win!");
        },
};

const TaskEvent kWeekend{
    .name = "weekend",
    .video = "zhoumo",
    .placement = "zhoumoads",
    .closes_for_video = true,
    .seconds_left = Ulti::WeekendRemainingTimeSeconds,
    .tasks = [] { return UserData::DB_ZhouMoKey.Get(); },
    .add_tasks = [](int tasks) { UserData::DB_ZhouMoKey.Add(tasks); },
    .reward = [] { return kWeekendReward; },
    .title = [] { return Text("Weekend"); },
    .remark = [] { return Text("Weekend Blast: Tackle tasks, bag bonuses! Dive in, win big!"); },
};

}  // namespace tilva
