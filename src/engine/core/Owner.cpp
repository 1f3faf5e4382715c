#include "engine/core/Owner.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace {

/// Slots are handed out from blocks this long, so that the slots read all over a frame lie on a few pages together
/// rather than on as many pages as small blocks scattered among everything else.
constexpr std::size_t SlotsPerBlock = 4096;

detail::OwnerSlot* firstFree = nullptr;
detail::OwnerSlot* nextUnused = nullptr;
detail::OwnerSlot* blockEnd = nullptr;

detail::OwnerSlot* takeSlot()
{
    if (firstFree) {
        return std::exchange(firstFree, firstFree->nextFree);
    }
    if (nextUnused == blockEnd) {
        // Never freed, because references may outlive every static.
        static auto& blocks = *new std::vector<std::unique_ptr<detail::OwnerSlot[]>>();
        nextUnused = blocks.emplace_back(std::make_unique<detail::OwnerSlot[]>(SlotsPerBlock)).get();
        blockEnd = nextUnused + SlotsPerBlock;
    }
    return nextUnused++;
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
