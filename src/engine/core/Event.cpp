#include "engine/core/Event.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

/// One raise under way, on the stack of the call that raises. The outermost raise of a list holds what the list
/// leaves behind while it is walked: the storage it grew out of, and the whole list if the event lets go of it.
struct EventBase::Raise {
    ~Raise();

    Raise* outer = nullptr;
    /// Null once the event has let go of the list.
    EventBase* event = nullptr;
    /// The event's list, or `kept`.
    const std::vector<Entry>* entries = nullptr;
    /// The clock when the raise began: what ended later is still called.
    std::uint64_t start = 0;
    std::vector<Entry> kept;
    std::vector<std::vector<Entry>> outgrown;

    Raise& Outermost()
    {
        Raise* raise = this;
        while (raise->outer) {
            raise = raise->outer;
        }
        return *raise;
    }
};

EventBase::Raise::~Raise()
{
    if (event) {
        event->_handlers->raising = outer;
        if (!outer && event->halfEnded()) {
            event->sweep(false);
        }
    }
    // The storage outgrown holds only copies of the entries that the list took along.
    destroyAll(kept);
}

bool EventBase::isOf(std::size_t index, const Owner* owner) const
{
    // The address alone could be that of an ended owner whose memory the new one took.
    return _handlers->addresses[index] == owner && _handlers->entries[index].owner.Get() == owner;
}

EventBase::MethodKey EventBase::Entry::Key() const
{
    MethodKey key{};
    if (ops->isMethod) {
        std::memcpy(key.data(), storage.bytes, sizeof key);
    }
    return key;
}

EventBase::~EventBase()
{
    if (!_handlers) {
        return;
    }
    if (_handlers->raising) {
        letGo();
    } else {
        destroyAll(_handlers->entries);
    }
}

void EventBase::Unsubscribe(Subscription subscription)
{
    if (!_handlers) {
        return;
    }
    const std::vector<Entry>& entries = _handlers->entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].endedAt == 0 && entries[i].id == subscription) {
            end(i);
            return;
        }
    }
}

void EventBase::Unsubscribe(const Owner* owner)
{
    if (!_handlers) {
        return;
    }
    bool ended = false;
    for (std::size_t i = 0; i < _handlers->addresses.size(); ++i) {
        if (isOf(i, owner)) {
            mark(i);
            ended = true;
        }
    }
    if (ended && !_handlers->raising && halfEnded()) {
        sweep(false);
    }
}

void EventBase::Clear()
{
    if (!_handlers) {
        return;
    }
    if (_handlers->raising) {
        letGo();
        return;
    }
    destroyAll(_handlers->entries);
    _handlers->addresses.clear();
    _handlers->ended = 0;
    _handlers->clock = 0;
}

bool EventBase::HasHandlers() const
{
    return _handlers && std::ranges::any_of(_handlers->entries,
                                            [](const Entry& entry) { return entry.endedAt == 0 && bool(entry.owner); });
}

Subscription EventBase::add(const Owner* owner, const Ops& ops, Storage storage)
{
    static std::uint64_t lastId = 0;
    const auto id = Subscription{++lastId};
    if (!_handlers) {
        _handlers = std::make_unique<Handlers>();
    }
    Handlers& handlers = *_handlers;
    std::vector<Entry>& entries = handlers.entries;
    if (!handlers.raising) {
        // Those of ended owners are let go of only when the list has doubled since, so that subscribing stays cheap.
        if (entries.size() >= handlers.pruneAt) {
            sweep(true);
            handlers.pruneAt = std::max(SmallestPrune, entries.size() * 2);
        }
    } else if (entries.size() == entries.capacity()) {
        // A handler under way may be the one that subscribes: its storage stays where it is until the raise ends.
        std::vector<Entry> grown;
        grown.reserve(std::max(SmallestPrune, entries.capacity() * 2));
        grown.assign(entries.begin(), entries.end());
        handlers.raising->Outermost().outgrown.push_back(std::exchange(entries, std::move(grown)));
    }
    entries.push_back({.owner = Ref(owner), .id = id, .ops = &ops, .storage = storage});
    handlers.addresses.push_back(owner);
    return id;
}

void EventBase::removeLast(const Owner* owner, MethodKey key)
{
    if (!_handlers) {
        return;
    }
    for (std::size_t i = _handlers->entries.size(); i-- > 0;) {
        if (isOf(i, owner) && _handlers->entries[i].Key() == key) {
            end(i);
            return;
        }
    }
}

void EventBase::raise(void* arguments) const
{
    // Most contact events of the field have no handler: they are raised without a look at the list.
    if (!_handlers || _handlers->entries.empty()) {
        return;
    }
    Handlers& handlers = *_handlers;
    // A handler may destroy the event itself, so nothing but the list is touched from here on, through the raise.
    Raise raise{.outer = handlers.raising,
                .event = const_cast<EventBase*>(this),
                .entries = &handlers.entries,
                .start = handlers.clock};
    handlers.raising = &raise;
    const std::size_t count = handlers.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = (*raise.entries)[i];
        if ((entry.endedAt != 0 && entry.endedAt <= raise.start) || !entry.owner) {
            continue;
        }
        const Ops& ops = *entry.ops;
        const Storage& storage = entry.storage;
        Guarded([&] { ops.call(storage, arguments); });
    }
}

void EventBase::mark(std::size_t index)
{
    Handlers& handlers = *_handlers;
    handlers.entries[index].endedAt = ++handlers.clock;
    handlers.addresses[index] = nullptr;
    ++handlers.ended;
}

void EventBase::end(std::size_t index)
{
    mark(index);
    if (!_handlers->raising && halfEnded()) {
        sweep(false);
    }
}

void EventBase::sweep(bool dead)
{
    Handlers& handlers = *_handlers;
    std::vector<Entry>& entries = handlers.entries;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        if (entry.endedAt != 0 || (dead && !entry.owner)) {
            if (entry.ops->destroy) {
                entry.ops->destroy(entry.storage);
            }
            continue;
        }
        handlers.addresses[kept] = handlers.addresses[i];
        entries[kept++] = entry;
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
    handlers.addresses.resize(kept);
    handlers.ended = 0;
    handlers.clock = 0;
}

void EventBase::letGo()
{
    Handlers& handlers = *_handlers;
    Raise& outermost = handlers.raising->Outermost();
    outermost.kept = std::move(handlers.entries);
    for (Raise* raise = handlers.raising; raise; raise = raise->outer) {
        raise->entries = &outermost.kept;
        raise->event = nullptr;
    }
    handlers.raising = nullptr;
    handlers.entries = {};
    handlers.addresses.clear();
    handlers.ended = 0;
    handlers.clock = 0;
}

void EventBase::destroyAll(std::vector<Entry>& entries)
{
    for (Entry& entry : entries) {
        if (entry.ops->destroy) {
            entry.ops->destroy(entry.storage);
        }
    }
    entries.clear();
}

} // namespace engine
