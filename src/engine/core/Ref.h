#pragma once

#include "engine/core/Error.h"
#include "engine/core/Owner.h"

#include <cstddef>
#include <type_traits>

namespace engine {

/// A weak reference to an `Owner`, or to an interface that an owner implements. It is null once its target has been
/// destroyed, and remembers which life of a pooled target it was taken in.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : _target(target)
    {
        if (target) {
            _slot = ownerOf(*target)._slot;
            _generation = _slot->generation;
            _life = _slot->life;
        }
    }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _slot(other._slot), _generation(other._generation), _life(other._life)
    {
    }

    /// The target unless it has been destroyed. It may be resting in a pool, or be in a later life.
    T* Get() const { return _slot && _slot->generation == _generation ? _target : nullptr; }
    /// The target only while it is in the life it was in when referred to: what delayed work wants.
    T* Live() const { return Get() && _slot->life == _life && _life % 2 == 0 ? _target : nullptr; }
    /// The target has been recycled and handed out again since.
    bool IsReissued() const { return Get() && _slot->life > (_life | 1); }

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!Get()) {
            throw InvalidOperation("Use of an empty or destroyed reference");
        }
        return *_target;
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

    /// Asks for what making a reference to `target` reads, which lies apart from it, ahead of making one.
    static void Prefetch(T& target) { __builtin_prefetch(ownerOf(target)._slot); }

private:
    template <class U>
    friend class Ref;

    static const Owner& ownerOf(T& target)
    {
        if constexpr (std::is_convertible_v<T*, const Owner*>) {
            return target;
        } else {
            return dynamic_cast<const Owner&>(target);
        }
    }

    T* _target = nullptr;
    const detail::OwnerSlot* _slot = nullptr;
    std::uint32_t _generation = 0;
    std::uint32_t _life = 0;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(Ref<T>&) -> Ref<T>;

} // namespace engine
