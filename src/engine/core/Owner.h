#pragma once

#include <cstdint>

namespace engine {

namespace detail {

/// What a weak reference checks. Slots are reused but never freed, so a reference can always look at its own.
struct OwnerSlot {
    /// Raised when the owner is destroyed.
    std::uint32_t generation = 0;
    /// Raised when the owner enters or leaves a pool: odd while it rests there.
    std::uint32_t life = 0;
    OwnerSlot* nextFree = nullptr;
};

} // namespace detail

/// Anything that a `Ref` can point at and that can own subscriptions and tweens. Objects and components are owners;
/// a plain class becomes one by deriving from this.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

protected:
    /// Makes every reference read as destroyed, ahead of the destructor.
    void expireRefs() { ++_slot->generation; }
    void setResting(bool resting) { _slot->life += resting != isResting() ? 1 : 0; }
    bool isResting() const { return _slot->life % 2 == 1; }

private:
    template <class T>
    friend class Ref;
    detail::OwnerSlot* _slot = nullptr;
};

} // namespace engine
