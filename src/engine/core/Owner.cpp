#include "engine/core/Owner.h"

#include <deque>

namespace engine {

namespace {

detail::OwnerSlot* firstFree = nullptr;

detail::OwnerSlot* takeSlot()
{
    // Never destroyed, because references may outlive every static.
    static auto& slots = *new std::deque<detail::OwnerSlot>();
    if (!firstFree) {
        return &slots.emplace_back();
    }
    return std::exchange(firstFree, firstFree->nextFree);
}

} // namespace

Owner::Owner() : _slot(takeSlot()) {}

Owner::~Owner()
{
    expireRefs();
    _slot->life = 0;
    _slot->nextFree = std::exchange(firstFree, _slot);
}

} // namespace engine
