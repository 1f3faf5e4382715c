/*
 * Delivers each message to the live subscribers of its topic, dropping the ended ones first.
 */
#include "foundation/events/MessageBus.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace foundation {

void MessageBus::UnSubscribe(Topic topic, const Subscriber* subscriber)
{
    auto& subscribers = _subscribers[topic];
    const auto found = std::ranges::find(subscribers, subscriber, &engine::Ref<Subscriber>::Get);
    if (found != subscribers.end()) {
        subscribers.erase(found);
    }
}

void MessageBus::Publish(const Event& event)
{
    auto& subscribers = _subscribers[event.Topic];
    std::erase_if(subscribers, [](const auto& subscriber) { return !subscriber; });
    // Iterates over a copy, because a handler may subscribe or unsubscribe and so change the list.
    // A subscriber that ends during the delivery is skipped by the test below.
    for (const engine::Ref<Subscriber>& subscriber : std::vector(subscribers)) {
        if (subscriber) {
            engine::Guarded([&] { subscriber->OnEvent(event); });
        }
    }
}

} // namespace foundation
