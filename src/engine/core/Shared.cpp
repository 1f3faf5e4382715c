#include "engine/core/Shared.h"

#include <vector>

namespace engine::detail {

namespace {
std::vector<void (*)()> releases;
}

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

} // namespace engine::detail
