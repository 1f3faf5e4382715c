#pragma once

namespace services::sdk {

/// Lets the game have a say in how full-screen ads play.
class IFullscreenAdDelegate {
public:
    virtual ~IFullscreenAdDelegate() = default;

    virtual bool ShouldMuteVideoAd() const = 0;
    virtual void FullscreenAdSetAppInputActive(bool active) = 0;
};

} // namespace services::sdk
