#include "engine/core/Shared.h"

#include <mutex>
#include <vector>

namespace engine::detail {

namespace {
std::vector<void (*)()> releases;
/// Recursive: making one shared thing often asks for another.
std::recursive_mutex making;
} // namespace

void AtShutdown(void (*release)())
{
    releases.push_back(release);
}

void ReleaseShared()
{
    // A destructor may itself use, and so bring back, another shared thing.
    while (!releases.empty()) {
        const auto release = releases.back();
        releases.pop_back();
        release();
    }
}

void LockMaking()
{
    making.lock();
}

void UnlockMaking()
{
    making.unlock();
}

} // namespace engine::detail
