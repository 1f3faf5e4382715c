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
        event->_raising = outer;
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
    return _addresses[index] == owner && _entries[index].owner.Get() == owner;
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
    if (_raising) {
        letGo();
    } else {
        destroyAll(_entries);
    }
}

void EventBase::Unsubscribe(Subscription subscription)
{
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].endedAt == 0 && _entries[i].id == subscription) {
            end(i);
            return;
        }
    }
}

void EventBase::Unsubscribe(const Owner* owner)
{
    bool ended = false;
    for (std::size_t i = 0; i < _addresses.size(); ++i) {
        if (isOf(i, owner)) {
            mark(i);
            ended = true;
        }
    }
    if (ended && !_raising && halfEnded()) {
        sweep(false);
    }
}

void EventBase::Clear()
{
    if (_raising) {
        letGo();
        return;
    }
    destroyAll(_entries);
    _addresses.clear();
    _ended = 0;
    _clock = 0;
}

bool EventBase::HasHandlers() const
{
    return std::ranges::any_of(_entries, [](const Entry& entry) { return entry.endedAt == 0 && bool(entry.owner); });
}

Subscription EventBase::add(const Owner* owner, const Ops& ops, Storage storage)
{
    static std::uint64_t lastId = 0;
    const auto id = Subscription{++lastId};
    if (!_raising) {
        // Those of ended owners are let go of only when the list has doubled since, so that subscribing stays cheap.
        if (_entries.size() >= _pruneAt) {
            sweep(true);
            _pruneAt = std::max(SmallestPrune, _entries.size() * 2);
        }
    } else if (_entries.size() == _entries.capacity()) {
        // A handler under way may be the one that subscribes: its storage stays where it is until the raise ends.
        std::vector<Entry> grown;
        grown.reserve(std::max(SmallestPrune, _entries.capacity() * 2));
        grown.assign(_entries.begin(), _entries.end());
        _raising->Outermost().outgrown.push_back(std::exchange(_entries, std::move(grown)));
    }
    _entries.push_back({.owner = Ref(owner), .id = id, .ops = &ops, .storage = storage});
    _addresses.push_back(owner);
    return id;
}

void EventBase::removeLast(const Owner* owner, MethodKey key)
{
    for (std::size_t i = _entries.size(); i-- > 0;) {
        if (isOf(i, owner) && _entries[i].Key() == key) {
            end(i);
            return;
        }
    }
}

void EventBase::raise(void* arguments) const
{
    // Most contact events of the field have no handler: they are raised without a look at the list.
    if (_entries.empty()) {
        return;
    }
    // A handler may destroy the event itself, so nothing but the list is touched from here on, through the raise.
    Raise raise{.outer = _raising, .event = const_cast<EventBase*>(this), .entries = &_entries, .start = _clock};
    _raising = &raise;
    const std::size_t count = _entries.size();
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
    _entries[index].endedAt = ++_clock;
    _addresses[index] = nullptr;
    ++_ended;
}

void EventBase::end(std::size_t index)
{
    mark(index);
    if (!_raising && halfEnded()) {
        sweep(false);
    }
}

void EventBase::sweep(bool dead)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        if (entry.endedAt != 0 || (dead && !entry.owner)) {
            if (entry.ops->destroy) {
                entry.ops->destroy(entry.storage);
            }
            continue;
        }
        _addresses[kept] = _addresses[i];
        _entries[kept++] = entry;
    }
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(kept), _entries.end());
    _addresses.resize(kept);
    _ended = 0;
    _clock = 0;
}

void EventBase::letGo()
{
    Raise& outermost = _raising->Outermost();
    outermost.kept = std::move(_entries);
    for (Raise* raise = _raising; raise; raise = raise->outer) {
        raise->entries = &outermost.kept;
        raise->event = nullptr;
    }
    _raising = nullptr;
    _entries = {};
    _addresses.clear();
    _ended = 0;
    _clock = 0;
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
