#pragma once

#include "engine/core/Ref.h"

#include <concepts>
#include <map>
#include <vector>

namespace foundation {

enum class Topic { CoinChange, EquipChange };

/// A message on the `MessageBus`.
struct Event {
    foundation::Topic Topic = foundation::Topic::CoinChange;
    /// Who published it.
    const void* Origin = nullptr;
};

/// A receiver of bus messages.
class Subscriber {
public:
    virtual void OnEvent(const Event& event) = 0;

protected:
    ~Subscriber() = default;
};

/// Carries the profile's news to whatever shows it. Delivery is immediate and in subscription order, to those who were
/// subscribed when the message was published.
class MessageBus {
public:
    /// The subscriber is a component or another `Owner`, and the subscription ends with it. Duplicates count.
    template <std::derived_from<engine::Owner> T>
    void Subscribe(Topic topic, T* subscriber)
    {
        _subscribers[topic].emplace_back(engine::Ref<T>(subscriber));
    }

    /// Ends one subscription, if there is any.
    void UnSubscribe(Topic topic, const Subscriber* subscriber);
    void Publish(const Event& event);

private:
    std::map<Topic, std::vector<engine::Ref<Subscriber>>> _subscribers;
};

} // namespace foundation
