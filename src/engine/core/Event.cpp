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

bool EventBase::Entry::IsOf(const Owner* owner) const
{
    // The address alone could be that of an ended owner whose memory the new one took.
    return address == owner && handler->owner.Get() == owner;
}

void EventBase::Unsubscribe(Subscription subscription)
{
    std::erase_if(editable(), [&](const Entry& entry) { return entry.handler->id == subscription; });
}

void EventBase::Unsubscribe(const Owner* owner)
{
    std::erase_if(editable(), [&](const Entry& entry) { return entry.IsOf(owner); });
}

bool EventBase::HasHandlers() const
{
    return _handlers && std::ranges::any_of(*_handlers, [](const Entry& entry) { return bool(entry.handler->owner); });
}

Subscription EventBase::add(const Owner* owner, MethodKey key, std::function<void(void*)> call)
{
    static std::uint64_t lastId = 0;
    const auto id = Subscription{++lastId};
    Handlers& handlers = editable();
    // Those of ended owners are let go of only when the list has doubled since, so that subscribing stays cheap.
    if (handlers.size() >= _pruneAt) {
        std::erase_if(handlers, [](const Entry& entry) { return !entry.handler->owner; });
        _pruneAt = std::max(SmallestPrune, handlers.size() * 2);
    }
    handlers.push_back({owner, std::make_shared<Handler>(Handler{id, owner, key, std::move(call)})});
    return id;
}

void EventBase::removeLast(const Owner* owner, MethodKey key)
{
    Handlers& handlers = editable();
    const auto found = std::find_if(handlers.rbegin(), handlers.rend(),
                                    [&](const Entry& entry) { return entry.IsOf(owner) && entry.handler->key == key; });
    if (found != handlers.rend()) {
        handlers.erase(std::next(found).base());
    }
}

void EventBase::raise(void* arguments) const
{
    // Most contact events of the field have no handler: they are raised without taking a snapshot.
    if (!_handlers || _handlers->empty()) {
        return;
    }
    // A handler may destroy the event itself, so nothing but the snapshot is touched from here on.
    const std::shared_ptr<const Handlers> snapshot = _handlers;
    for (const Entry& entry : *snapshot) {
        if (const Handler& handler = *entry.handler; handler.owner) {
            Guarded([&] { handler.call(arguments); });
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
