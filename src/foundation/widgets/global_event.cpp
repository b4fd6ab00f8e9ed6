/*
 * Keeps two sets of handlers for each event: lasting ones in a signal, and once-only ones in a
 * list. `DispatchEvent` calls the lasting handlers first, then empties the list and calls what it
 * held. `RemoveEvent` takes an owner out of both.
 */
#include "foundation/widgets/global_event.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/game_static.h"
#include "engine/core/log.h"
#include "engine/core/signal.h"

namespace tilva::GlobalEvent {
namespace {

// The enum's value is the index here, so the order must follow `GameEventEnum`; the assertion
// below compares only the number of names.
constexpr std::string_view kEventNames[] = {"LanguageChange", "GoldChange", "LifeChange", "ButtonScale",
                                            "RefreshProp"};
static_assert(std::size(kEventNames) == static_cast<size_t>(GameEventEnum::RefreshProp) + 1);

auto& mEventDic = GameStatic<std::map<GameEventEnum, Signal<>>>();
auto& mUseOnceEventDic = GameStatic<std::map<GameEventEnum, std::vector<EventHandle>>>();

}  // namespace

void AddEvent(GameEventEnum event, EventHandle handle, bool once) {
  // Lasting handlers go straight to the signal; the check for a second one of the same owner
  // covers once-only handlers alone.
  if (!once) return mEventDic[event].Connect(std::move(handle));
  std::vector<EventHandle>& waiting = mUseOnceEventDic[event];
  // Handlers without an owner cannot be told apart, so they are not compared and several may wait
  // together.
  if (handle.owner() && std::ranges::count(waiting, handle.owner(), &EventHandle::owner) > 0) {
    return LogWarning("already existing EventType: {} handle: {}", kEventNames[static_cast<size_t>(event)],
                      fmt::ptr(handle.owner()));
  }
  waiting.push_back(std::move(handle));
}

void RemoveEvent(GameEventEnum event, const Entity* owner) {
  mEventDic[event].Disconnect(owner);
  std::erase_if(mUseOnceEventDic[event],
                [owner](const EventHandle& handle) { return handle.owner() == owner; });
}

void DispatchEvent(GameEventEnum event) {
  mEventDic[event]();
  // The list is taken out before the calls. A handler that registers again therefore waits for the
  // next dispatch, and does not alter the list while it is walked.
  for (const EventHandle& handle : std::exchange(mUseOnceEventDic[event], {})) handle();
}

}  // namespace tilva::GlobalEvent
