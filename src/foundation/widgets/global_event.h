#pragma once

#include "engine/core/callback.h"

namespace tilva {

enum class GameEventEnum { LanguageChange, GoldChange, LifeChange, ButtonScale, RefreshProp };

/// Game-wide events for widgets. News of a feature is a `Signal` of that feature instead.
namespace GlobalEvent {

using EventHandle = Callback<>;

/// A once-only handler is refused, with a warning, while one of the same owner waits for that event.
void AddEvent(GameEventEnum event, EventHandle handle, bool once = false);
void RemoveEvent(GameEventEnum event, const Entity* owner);
void DispatchEvent(GameEventEnum event);

}  // namespace GlobalEvent
}  // namespace tilva
