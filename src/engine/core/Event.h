#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine {

/// Names one subscription, for ending it before its owner does.
enum class Subscription : std::uint64_t { None = 0 };

/// The part of `Event` that does not depend on its arguments.
///
/// The handlers lie in one list, each with its callable in place: a member function with its owner, or any small
/// callable that can be copied as bytes and called as const. Larger or stateful ones live on the heap, once. A raise
/// walks the list as it was when the raise began, without copying it: while one is under way, an ended subscription
/// is only marked with the moment it ended, and a list that must grow leaves its old storage to the raise, so that a
/// running handler never moves. The marks are swept out later, a constant cost for each subscription.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    void Unsubscribe(Subscription subscription);
    /// Ends every subscription of one owner.
    void Unsubscribe(const Owner* owner);
    void Clear();
    bool HasHandlers() const;

protected:
    /// The bytes of a member function pointer; zero for any other handler.
    using MethodKey = std::array<std::uintptr_t, 2>;

    /// Room for a member function pointer and its owner.
    struct Storage {
        alignas(std::uintptr_t) std::byte bytes[3 * sizeof(std::uintptr_t)];
    };

    /// What a handler does with its storage.
    struct Ops {
        void (*call)(const Storage& storage, void* arguments);
        /// Null when the storage holds plain bytes.
        void (*destroy)(Storage& storage);
        /// The storage begins with a member function pointer.
        bool isMethod;
    };

    template <class Method>
    static MethodKey keyOf(Method method)
    {
        static_assert(sizeof method == sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    /// Whether `F` is kept in place: it must be moved as bytes and must not change as it runs.
    template <class F>
    static constexpr bool fitsInPlace =
        std::conjunction_v<std::bool_constant<sizeof(F) <= sizeof(Storage) && alignof(F) <= alignof(Storage)>,
                           std::is_trivially_copyable<F>, std::is_trivially_destructible<F>>;

    Subscription add(const Owner* owner, const Ops& ops, Storage storage);
    void removeLast(const Owner* owner, MethodKey key);
    void raise(void* arguments) const;
    bool everSubscribed() const { return _handlers != nullptr; }

private:
    struct Entry {
        Ref<const Owner> owner;
        Subscription id = Subscription::None;
        /// The moment it ended, from `clock`, or zero while it lasts. A raise that began before still calls it.
        std::uint64_t endedAt = 0;
        const Ops* ops = nullptr;
        Storage storage{};

        MethodKey Key() const;
    };
    struct Raise;
    static constexpr std::size_t SmallestPrune = 8;

    /// What an event holds once it has been subscribed to. Most events never are, and the colliders and components
    /// that bear them are read by the thousand each frame: without it an event is one pointer, and raising it reads
    /// only that.
    struct Handlers {
        std::vector<Entry> entries;
        /// The owners' addresses beside the entries, null once ended, so that looking for an owner's reads only these.
        std::vector<const Owner*> addresses;
        /// Counts the ends, so that a raise can tell those after its start.
        std::uint64_t clock = 0;
        std::size_t ended = 0;
        std::size_t pruneAt = 0;
        /// The innermost raise of this list under way, if any.
        Raise* raising = nullptr;
    };

    /// Marks one entry ended from now on; a raise that began before still calls it.
    void mark(std::size_t index);
    /// Ends one entry: at once, or with a mark while a raise may still call it.
    void end(std::size_t index);
    /// More than half of the list is marked ended, and worth sweeping out.
    bool halfEnded() const { return _handlers->ended * 2 > _handlers->entries.size(); }
    /// Sweeps out the ended entries, and with `dead` also those of ended owners.
    void sweep(bool dead);
    /// Hands the list to the raises under way, which finish it; the event starts again empty.
    void letGo();
    bool isOf(std::size_t index, const Owner* owner) const;
    static void destroyAll(std::vector<Entry>& entries);

    /// Null until the first subscription.
    std::unique_ptr<Handlers> _handlers;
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
        Storage storage{};
        if constexpr (std::is_member_function_pointer_v<F>) {
            struct Bound {
                F method;
                T* self;
            };
            static_assert(fitsInPlace<Bound> && offsetof(Bound, method) == 0);
            new (storage.bytes) Bound{handler, owner};
            static constexpr Ops ops{[](const Storage& held, void* arguments) {
                                         const Bound& bound = *std::launder(reinterpret_cast<const Bound*>(held.bytes));
                                         call(arguments, bound.method, bound.self);
                                     },
                                     nullptr, true};
            return add(owner, ops, storage);
        } else if constexpr (fitsInPlace<F> &&
                             (std::is_invocable_v<const F&> || std::is_invocable_v<const F&, Args&...>)) {
            new (storage.bytes) F(std::move(handler));
            static constexpr Ops ops{[](const Storage& held, void* arguments) {
                                         call(arguments, *std::launder(reinterpret_cast<const F*>(held.bytes)));
                                     },
                                     nullptr, false};
            return add(owner, ops, storage);
        } else {
            F* kept = new F(std::move(handler));
            std::memcpy(storage.bytes, &kept, sizeof kept);
            static constexpr Ops ops{
                [](const Storage& held, void* arguments) { call(arguments, *heldOnHeap<F>(held)); },
                [](Storage& held) { delete heldOnHeap<F>(held); }, false};
            return add(owner, ops, storage);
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
        if (!everSubscribed()) {
            return;
        }
        Arguments arguments{args...};
        raise(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class F>
    static F* heldOnHeap(const Storage& held)
    {
        F* kept = nullptr;
        std::memcpy(&kept, held.bytes, sizeof kept);
        return kept;
    }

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
