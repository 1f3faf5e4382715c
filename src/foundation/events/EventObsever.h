#pragma once

#include "engine/core/Shared.h"
#include "foundation/events/GameEvent.h"

namespace foundation {

/// The process-wide table of game events. The event is a template argument, so the compiler checks every handler and
/// every broadcast against what that event carries. Handlers end with their owners, as those of any `engine::Event`.
class EventObsever {
public:
    template <GameEvent Which, class T, class Handler>
    static void RegisterEvent(T* owner, Handler handler)
    {
        channel<Which>().Subscribe(owner, std::move(handler));
    }

    /// Ends one registration of that member function, or without one all of the owner's.
    template <GameEvent Which, class... Method>
    static void UnregisterEvent(const engine::Owner* owner, Method... method)
    {
        channel<Which>().Unsubscribe(owner, method...);
    }

    template <GameEvent Which, class... Payload>
    static void BroadcastEvent(Payload&&... payload)
    {
        channel<Which>().Raise(std::forward<Payload>(payload)...);
    }

private:
    template <GameEvent Which>
    static GameEventChannel<Which>& channel()
    {
        return engine::Shared<GameEventChannel<Which>>();
    }
};

} // namespace foundation
