#pragma once

#include "engine/core/Math.h"
#include "platform/Replaceable.h"
#include "platform/ads/AdCallbacks.h"

#include <optional>
#include <vector>

namespace platform {

enum class FullscreenFormat { Interstitial, Rewarded };

/// The outside service that finds and shows ads. It reports on the main thread, and on a load never inside the call.
/// Lengths are in density-independent pixels.
class IAdMediationSdk : public Replaceable<IAdMediationSdk> {
public:
    using Text = const std::string&;

    static std::unique_ptr<IAdMediationSdk> MakeLocal();

    engine::Event<> OnInitialized;
    AdCallbacks Banner;
    AdCallbacks Interstitial;
    AdCallbacks Rewarded;
    AdCallbacks MRec;
    AdCallbacks AppOpen;

    virtual void SetSdkKey(Text key) = 0;
    virtual void SetUserId(Text userId) = 0;
    virtual void SetTestDevices(const std::vector<std::string>& advertisingIds) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void Load(FullscreenFormat format, Text adUnitId) = 0;
    virtual bool IsReady(FullscreenFormat format, Text adUnitId) const = 0;
    virtual void Show(FullscreenFormat format, Text adUnitId, Text placement) = 0;

    /// `topLeft` counts from the screen's top left corner; without it the banner is at the bottom centre.
    virtual void CreateBanner(Text adUnitId, std::optional<engine::Vec2> topLeft) = 0;
    virtual void SetBannerExtraParameter(Text adUnitId, Text key, Text value) = 0;
    virtual void SetBannerPlacement(Text adUnitId, Text placement) = 0;
    virtual void SetBannerWidth(Text adUnitId, float width) = 0;
    virtual void ShowBanner(Text adUnitId) = 0;
    virtual void HideBanner(Text adUnitId) = 0;
    virtual void DestroyBanner(Text adUnitId) = 0;
    /// A negative width is the screen's.
    virtual float AdaptiveBannerHeight(float width) const = 0;
};

} // namespace platform
