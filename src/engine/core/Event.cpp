#include "engine/core/Event.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

struct EventBase::Handler {
    Subscription id = Subscription::None;
    Ref<const Owner> owner;
    MethodKey key{};
    std::function<void(void*)> call;
};

void EventBase::Unsubscribe(Subscription subscription)
{
    std::erase_if(editable(), [&](const auto& handler) { return handler->id == subscription; });
}

void EventBase::Unsubscribe(const Owner* owner)
{
    std::erase_if(editable(), [&](const auto& handler) { return handler->owner.Get() == owner; });
}

bool EventBase::HasHandlers() const
{
    return _handlers && std::ranges::any_of(*_handlers, [](const auto& handler) { return bool(handler->owner); });
}

Subscription EventBase::add(const Owner* owner, MethodKey key, std::function<void(void*)> call)
{
    static std::uint64_t lastId = 0;
    const auto id = Subscription{++lastId};
    Handlers& handlers = editable();
    std::erase_if(handlers, [](const auto& handler) { return !handler->owner; });
    handlers.push_back(std::make_shared<Handler>(Handler{id, owner, key, std::move(call)}));
    return id;
}

void EventBase::removeLast(const Owner* owner, MethodKey key)
{
    Handlers& handlers = editable();
    const auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& handler) {
        return handler->owner.Get() == owner && handler->key == key;
    });
    if (found != handlers.rend()) {
        handlers.erase(std::next(found).base());
    }
}

void EventBase::raise(void* arguments) const
{
    // A handler may destroy the event itself, so nothing but the snapshot is touched from here on.
    const std::shared_ptr<const Handlers> snapshot = _handlers;
    if (!snapshot) {
        return;
    }
    for (const auto& handler : *snapshot) {
        if (handler->owner) {
            Guarded([&] { handler->call(arguments); });
        }
    }
}

EventBase::Handlers& EventBase::editable()
{
    if (!_handlers) {
        _handlers = std::make_shared<Handlers>();
    } else if (_handlers.use_count() > 1) {
        _handlers = std::make_shared<Handlers>(*_handlers);
    }
    return *_handlers;
}

} // namespace engine
