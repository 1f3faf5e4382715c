#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace engine {

/// Names one subscription, for ending it before its owner does.
enum class Subscription : std::uint64_t { None = 0 };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    void Unsubscribe(Subscription subscription);
    /// Ends every subscription of one owner.
    void Unsubscribe(const Owner* owner);
    void Clear() { _handlers.reset(); }
    bool HasHandlers() const;

protected:
    /// The bytes of a member function pointer; zero for any other handler.
    using MethodKey = std::array<std::uintptr_t, 2>;

    template <class Method>
    static MethodKey keyOf(Method method)
    {
        static_assert(sizeof method == sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    Subscription add(const Owner* owner, MethodKey key, std::function<void(void*)> call);
    void removeLast(const Owner* owner, MethodKey key);
    void raise(void* arguments) const;

private:
    struct Handler;
    /// The owner's address is kept beside the handler, so that looking for an owner's reads only the list.
    struct Entry {
        const Owner* address = nullptr;
        std::shared_ptr<Handler> handler;

        bool IsOf(const Owner* owner) const;
    };
    using Handlers = std::vector<Entry>;
    static constexpr std::size_t SmallestPrune = 8;

    Handlers& editable();

    /// Shared with the raises under way, and copied before a change while there are any.
    std::shared_ptr<Handlers> _handlers;
    std::size_t _pruneAt = 0;
};

/// A list of handlers, each tied to an owner and ended with it. A raise walks a snapshot in subscription order: a
/// handler added meanwhile is not called, and one removed meanwhile still is unless its owner is gone. A handler takes
/// either all of the arguments or none.
template <class... Args>
class Event : public EventBase {
public:
    using EventBase::Unsubscribe;

    /// `handler` is a member function of the owner, or any callable.
    template <class T, class F>
    Subscription Subscribe(T* owner, F handler)
    {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return add(owner, keyOf(handler), [=](void* arguments) { call(arguments, handler, owner); });
        } else {
            return add(owner, {},
                       [handler = std::move(handler)](void* arguments) mutable { call(arguments, handler); });
        }
    }

    /// Ends the latest subscription of that member function, if there is one.
    template <class Method>
    void Unsubscribe(const Owner* owner, Method method)
    {
        removeLast(owner, keyOf(method));
    }

    void Raise(Args... args) const
    {
        Arguments arguments{args...};
        raise(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class F, class... Self>
    static void call(void* arguments, F& handler, Self... self)
    {
        if constexpr (std::is_invocable_v<F&, Self..., Args&...>) {
            std::apply([&](Args&... args) { std::invoke(handler, self..., args...); },
                       *static_cast<Arguments*>(arguments));
        } else {
            std::invoke(handler, self...);
        }
    }
};

} // namespace engine
