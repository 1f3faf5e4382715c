// The ad manager's banner. Lengths are in density-independent pixels unless their name says otherwise.

#include "services/sdk/ads/MediationAdManager.h"

#include "engine/core/Log.h"
#include "platform/IHandset.h"
#include "services/sdk/IMainAppService.h"
#include "services/sdk/OrvaneKestrumUtils.h"
#include "services/sdk/ads/IAdEventsListener.h"

namespace services::sdk {

using engine::Log;
using engine::Task;
using engine::Vec2;

namespace {

// In seconds: revealBanner waits this long after a load.
constexpr float RevealDelay = 0.5f;
// Given to AdaptiveBannerHeight in place of a real width when the banner has no padding.
constexpr float WholeWidth = -1.0f;

// Pixel lengths are divided by the density here, so they can be mixed with the configured
// paddings. Only safeBottomPixels stays in pixels, for use in _bannerPosition.
struct Screen {
    float density = 1.0f;
    float width = 0.0f;
    /// The safe area's lower edge, from the top.
    float bottomEdge = 0.0f;
    float safeBottomPixels = 0.0f;
};

// At density 3, a display of 1080 by 2400 pixels with 90 safe pixels at the bottom gives a width
// of 360 and a bottom edge of (2400 - 90) / 3 = 770.
Screen measureScreen()
{
    const platform::DisplayMetrics display = platform::IHandset::Instance().Display();
    return {.density = display.Density,
            .width = static_cast<float>(display.WidthPixels) / display.Density,
            .bottomEdge =
                std::trunc(static_cast<float>(display.HeightPixels - display.SafeBottomPixels) / display.Density),
            .safeBottomPixels = static_cast<float>(display.SafeBottomPixels)};
}

} // namespace

void MediationAdManager::RequestBanner()
{
    // A repeated request does nothing while the routine still waits for initialization or once a
    // view exists. recreateBanner has to clear both flags to get past this check.
    if (!_bannerCreation.IsRunning() && !_bannerCreated && !_bannerLoaded) {
        _bannerCreation = _appService.StartRoutine(createBanner());
    }
}

void MediationAdManager::ActiveBannerAd()
{
    _bannerAskedHidden = false;
    // Without a view, or during low performance, only the wish is recorded. OnAppPerfChanged calls
    // this method again when performance recovers.
    if (_bannerCreated && !_bannerHiddenForLowPerformance) {
        mediation().ShowBanner(_banner.AdId);
    }
}

void MediationAdManager::DeactiveBannerAd()
{
    // Kept after the call, so that a recovery from low performance doesn't bring back a banner
    // that the caller has hidden.
    _bannerAskedHidden = true;
    if (_bannerCreated) {
        mediation().HideBanner(_banner.AdId);
    }
}

void MediationAdManager::DestroyBannerAd()
{
    _bannerAskedHidden = true;
    if (_bannerCreated) {
        mediation().DestroyBanner(_banner.AdId);
    }
}

void MediationAdManager::RefreshBannerConfigs(Text bannerAdId, int paddingX, int paddingY, bool useAdaptiveBanner)
{
    // A copy, because Refresh may replace the id and recreateBanner needs the old one to destroy
    // the old view.
    const std::string previousAdId = _banner.AdId;
    // Refresh is the left operand, so it runs even when no banner exists yet; a banner created
    // later reads its settings from _banner.
    if (_banner.Refresh({bannerAdId, paddingX, paddingY, useAdaptiveBanner}) && _bannerCreated) {
        Log::Info("{}Banner ad configs are updated! Let re-create banner ad!", LogTag);
        recreateBanner(previousAdId);
    }
}

void MediationAdManager::SetSafeTopAdaptiveBanner(float screenPosY)
{
    // Whole pixels: a move from 300.2 to 300.9 compares as equal and doesn't rebuild the banner.
    const auto safeTop = static_cast<int>(screenPosY);
    if (std::exchange(_bannerSafeTop, safeTop) != safeTop && _bannerCreated) {
        recreateBanner(_banner.AdId);
    }
}

void MediationAdManager::OnAppPerfChanged(bool lowPerformance)
{
    // The new flag must be stored before ActiveBannerAd tests it below, or the banner would stay
    // hidden. The old value keeps a repeated report of good performance from showing the banner
    // again.
    const bool wasHidden = std::exchange(_bannerHiddenForLowPerformance, lowPerformance);
    if (lowPerformance) {
        Log::Warning("{}OnAppPerfChanged(True) - Hide banner ad!", LogTag);
        if (_bannerCreated) {
            mediation().HideBanner(_banner.AdId);
        }
    } else if (wasHidden) {
        Log::Info("{}OnAppPerfChanged(False) - Show banner ad!", LogTag);
        if (!_bannerAskedHidden) {
            ActiveBannerAd();
        }
    }
}

void MediationAdManager::recreateBanner(Text previousAdId)
{
    // Nothing could hide the old unit's view any more.
    if (previousAdId != _banner.AdId) {
        mediation().DestroyBanner(previousAdId);
    }
    // RequestBanner refuses to start while either flag is set, so both are cleared first.
    _bannerLoaded = false;
    _bannerCreated = false;
    RequestBanner();
    OnBannerDidUpdateConfigs.Raise();
}

Task<> MediationAdManager::createBanner()
{
    // A banner may be requested before the service is ready; onInitialized sets the flag that ends
    // this wait.
    while (!_initialized) {
        co_await engine::NextFrame();
    }
    applyTestDevices();
    createBannerView();
    _bannerCreated = true;
    mediation().ShowBanner(_banner.AdId);
    // A hide request made during the wait found no view and was only recorded, so it is applied
    // now.
    if (isBannerHidden()) {
        mediation().HideBanner(_banner.AdId);
    }
}

void MediationAdManager::createBannerView()
{
    const Screen screen = measureScreen();
    // Padding counts only if the option is on and at least one side is nonzero; otherwise the
    // margin is zero and no explicit position or width is set.
    const bool padded = _options.EnablePaddingBanner && (_banner.PaddingX != 0 || _banner.PaddingY != 0);
    const Vec2 margin = padded ? Vec2(_banner.PaddingX, _banner.PaddingY) : Vec2();
    const float width = padded ? std::trunc(screen.width - 2.0f * margin.x) : screen.width;
    const float height = _banner.Adaptive ? mediation().AdaptiveBannerHeight(padded ? width : WholeWidth)
                                          : static_cast<float>(OrvaneKestrumUtils::DefaultBannerHeight());

    if (padded) {
        placeBanner(Vec2(margin.x, screen.bottomEdge - height - margin.y), width);
    } else {
        placeBanner(std::nullopt, std::nullopt);
    }
    // In pixels, with y measured up from the bottom of the display to the banner's top. At density
    // 3, a height of 50, a vertical padding of 8 and 90 safe pixels give 3 * 58 + 90 = 264.
    _bannerPosition = {screen.density * margin.x, screen.density * (height + margin.y) + screen.safeBottomPixels};

    // Zero means that no limit is set. With a limit of 240, a banner reaching up to 264 is
    // destroyed and laid out again under the same unit id.
    if (_banner.Adaptive && _bannerSafeTop != 0 && _bannerSafeTop < static_cast<int>(_bannerPosition.y)) {
        mediation().DestroyBanner(_banner.AdId);
        createBannerInSafeArea({width, height});
    }
}

// Keeps the proportions of the first layout. The room under the limit is turned into a width, the
// service names the adaptive height for that width, and the final width follows from that height.
// Both sides of size must be nonzero, because the aspect is used as a divisor.
void MediationAdManager::createBannerInSafeArea(Vec2 size)
{
    const Screen screen = measureScreen();
    const Vec2 margin(_banner.PaddingX, _banner.PaddingY);
    // With a limit of 240 pixels, 90 safe pixels, density 3 and a padding of 8, this leaves (240 -
    // 90) / 3 - 8 = 42.
    const float limit = (static_cast<float>(_bannerSafeTop) - screen.safeBottomPixels) / screen.density -
                        (_options.EnablePaddingBanner ? margin.y : 0.0f);
    const float aspect = size.y / size.x;
    const float height = mediation().AdaptiveBannerHeight(limit / aspect);
    const float width = height / aspect;
    _bannerPosition = {screen.density * margin.x, screen.density * (height + margin.y) + screen.safeBottomPixels};
    placeBanner(Vec2((screen.width - width) / 2.0f, screen.bottomEdge - height - margin.y), width);
}

void MediationAdManager::placeBanner(std::optional<Vec2> topLeft, std::optional<float> width) const
{
    // The view is created first, since the calls below address it by its unit id.
    mediation().CreateBanner(_banner.AdId, topLeft);
    if (_banner.Adaptive) {
        mediation().SetBannerExtraParameter(_banner.AdId, "adaptive_banner", "true");
    }
    mediation().SetBannerPlacement(_banner.AdId, _bannerPlacement);
    if (width) {
        mediation().SetBannerWidth(_banner.AdId, *width);
    }
}

void MediationAdManager::onBannerLoaded(Text adUnitId, Info info)
{
    _bannerLoaded = true;
    report(&IAdEventsListener::OnBannerAdRefresh, _bannerPlacement, adUnitId, info.NetworkName,
           static_cast<float>(info.Revenue));
    // A load can finish while the banner is meant to be hidden, so the hide is repeated here
    // instead of starting the reveal.
    if (isBannerHidden()) {
        mediation().HideBanner(_banner.AdId);
    } else {
        _appService.StartRoutine(revealBanner());
    }
}

Task<> MediationAdManager::revealBanner()
{
    // On a phone a freshly loaded banner may stay blank until it has been hidden and shown again.
    co_await engine::Seconds(RevealDelay);
    // Checked again because the banner may have been hidden during the wait, and showing it would
    // undo that.
    if (!isBannerHidden()) {
        mediation().HideBanner(_banner.AdId);
        mediation().ShowBanner(_banner.AdId);
    }
}

void MediationAdManager::onBannerLoadFailed(Text adUnitId, Text error)
{
    // _bannerCreated stays set, so a failed load doesn't let RequestBanner create a second view.
    _bannerLoaded = false;
    report(&IAdEventsListener::OnBannerAdFailedToLoad, adUnitId, error);
}

} // namespace services::sdk
