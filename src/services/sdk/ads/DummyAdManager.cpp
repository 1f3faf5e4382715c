/*
 * Answers banner refreshes and waits without any ad service behind them.
 */
#include "services/sdk/ads/DummyAdManager.h"

namespace services::sdk {

DummyAdManager::DummyAdManager(bool usingAdaptiveBanner, std::string bannerAdId, std::string interstitialAdId)
    : _banner{.AdId = std::move(bannerAdId), .Adaptive = usingAdaptiveBanner},
      _interstitialAdId(std::move(interstitialAdId))
{
}

void DummyAdManager::RefreshBannerConfigs(Text bannerAdId, int paddingX, int paddingY, bool useAdaptiveBanner)
{
    // Listeners hear only of real changes; repeating the current settings raises nothing.
    if (_banner.Refresh({bannerAdId, paddingX, paddingY, useAdaptiveBanner})) {
        OnBannerDidUpdateConfigs.Raise();
    }
}

engine::Task<> DummyAdManager::fail(Polled cb)
{
    cb(false, PollFullscreenAdErrorCode::Failed);
    // This makes the function a coroutine, which its Task return type needs.
    co_return;
}

} // namespace services::sdk
