#pragma once

#include <string>

namespace services::sdk {

/// The settings of a banner that the remote configuration may change. Paddings are in density-independent pixels.
struct BannerConfigs {
    std::string AdId;
    int PaddingX = 0;
    int PaddingY = 0;
    bool Adaptive = false;

    /// Takes the new settings, of which an empty id keeps the unit. False when nothing has changed.
    bool Refresh(BannerConfigs next)
    {
        if (next.AdId.empty()) {
            next.AdId = AdId;
        }
        const bool changed = next != *this;
        *this = std::move(next);
        return changed;
    }

    bool operator==(const BannerConfigs&) const = default;
};

} // namespace services::sdk
