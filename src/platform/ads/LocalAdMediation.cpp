/*
 * Plays the part of an ad service inside the game. Full-screen ads go from loading to ready to
 * showing, and a show uses the ready ad up; banners are records that get a strip on screen once
 * they are both loaded and wanted. Loads and failed shows answer a frame later through the task
 * group, while a shown card passes its own events on to the callbacks of its format. Two settings,
 * read at each attempt, make loads or shows fail.
 */
#include "platform/ads/LocalAdMediation.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "platform/IHandset.h"
#include "platform/Settings.h"
#include "platform/ads/DemoAdCard.h"
#include "platform/ads/DemoBanner.h"

namespace platform {

namespace {

constexpr const char* NoFillSetting = "ads_no_fill";
constexpr const char* DisplayFailureSetting = "ads_display_failure";
constexpr const char* NoFill = "No fill";
/// Nobody pays it: it only gives the analytics something to count.
constexpr double DemoRevenue = 0.01;
// A width of 360 gives a height of 50.
constexpr float AdaptiveAspect = 50.0f / 360.0f;

AdInfo describe(const std::string& adUnitId, const char* format)
{
    return {.AdUnitId = adUnitId,
            .AdFormat = format,
            .NetworkName = "demo",
            .Revenue = DemoRevenue,
            .RevenuePrecision = "estimated"};
}

AdInfo describe(const std::string& adUnitId, FullscreenFormat format)
{
    return describe(adUnitId, format == FullscreenFormat::Rewarded ? "REWARDED" : "INTER");
}

float screenWidth()
{
    // Turns pixels into density-independent ones: 1080 pixels at a density of 3 are 360.
    const DisplayMetrics display = IHandset::Instance().Display();
    return static_cast<float>(display.WidthPixels) / display.Density;
}

} // namespace

std::unique_ptr<IAdMediationSdk> IAdMediationSdk::MakeLocal()
{
    return std::make_unique<LocalAdMediation>();
}

void LocalAdMediation::Initialize()
{
    _initialized = true;
    // Raised inside the call, so listeners must have subscribed before it.
    OnInitialized.Raise();
}

void LocalAdMediation::ShowMediationDebugger()
{
    engine::Log::Info("[DemoAds] {} full-screen ads ready, {} loading, {} banners", _ready.size(), _loading.size(),
                      _banners.size());
}

AdCallbacks& LocalAdMediation::callbacksOf(FullscreenFormat format)
{
    return format == FullscreenFormat::Rewarded ? Rewarded : Interstitial;
}

void LocalAdMediation::Load(FullscreenFormat format, Text adUnitId)
{
    // A second request for a unit that is still loading is dropped, so both callers share one
    // answer.
    if (_loading.insert({format, adUnitId}).second) {
        _tasks.Start(load({format, adUnitId}));
    }
}

// The unit is taken by value because the task outlives the caller's reference to the id.
engine::Task<> LocalAdMediation::load(Unit unit)
{
    co_await engine::NextFrame();
    // Cleared before the events, so that a handler may ask for the same unit again at once.
    _loading.erase(unit);
    if (Settings::Flag(NoFillSetting)) {
        callbacksOf(unit.first).OnLoadFailed.Raise(unit.second, NoFill);
    } else {
        _ready.insert(unit);
        callbacksOf(unit.first).OnLoaded.Raise(unit.second, describe(unit.second, unit.first));
    }
}

bool LocalAdMediation::IsReady(FullscreenFormat format, Text adUnitId) const
{
    return _ready.contains({format, adUnitId});
}

void LocalAdMediation::Show(FullscreenFormat format, Text adUnitId, Text placement)
{
    AdInfo info = describe(adUnitId, format);
    info.Placement = placement;
    // The ad is used up even when the show then fails, so another load is needed before the next
    // try.
    const bool wasReady = _ready.erase({format, adUnitId}) > 0;
    if (!wasReady || _showing || Settings::Flag(DisplayFailureSetting)) {
        _tasks.Start(failToDisplay(format, info, wasReady ? "The ad could not be displayed" : "No ad is ready"));
        return;
    }

    _showing = true;
    AdCallbacks& callbacks = callbacksOf(format);
    DemoAdCard& card = DemoAdCard::Open(format == FullscreenFormat::Rewarded);
    // The card's events begin a frame after it opens, so subscribing here misses none. The
    // handlers keep their own copy of the info, as the arguments are gone by then.
    card.OnDisplayed.Subscribe(this, [&callbacks, info] {
        callbacks.OnDisplayed.Raise(info.AdUnitId, info);
        callbacks.OnRevenuePaid.Raise(info.AdUnitId, info);
    });
    card.OnRewardEarned.Subscribe(this, [&callbacks, info] {
        callbacks.OnReceivedReward.Raise(info.AdUnitId, {.Label = "reward", .Amount = 1}, info);
    });
    card.OnClosed.Subscribe(this, [this, &callbacks, info] {
        // Reset before the event, so that a handler can show the next ad straight away.
        _showing = false;
        callbacks.OnHidden.Raise(info.AdUnitId, info);
    });
}

engine::Task<> LocalAdMediation::failToDisplay(FullscreenFormat format, AdInfo info, std::string error)
{
    co_await engine::NextFrame();
    callbacksOf(format).OnDisplayFailed.Raise(info.AdUnitId, error, info);
}

void LocalAdMediation::CreateBanner(Text adUnitId, std::optional<engine::Vec2> topLeft)
{
    // A banner made again under the same id starts afresh: the old strip goes, and it must be
    // loaded and shown anew.
    DestroyBanner(adUnitId);
    _banners[adUnitId] = {.info = describe(adUnitId, "BANNER"), .topLeft = topLeft};
    _tasks.Start(loadBanner(adUnitId));
}

engine::Task<> LocalAdMediation::loadBanner(std::string adUnitId)
{
    co_await engine::NextFrame();
    BannerView* banner = findBanner(adUnitId);
    // The banner may have been destroyed during the wait. If it was created twice within a frame,
    // two of these tasks run, and the second finds it loaded and stops.
    if (!banner || banner->loaded) {
        co_return;
    }
    if (Settings::Flag(NoFillSetting)) {
        Banner.OnLoadFailed.Raise(adUnitId, NoFill);
        co_return;
    }
    banner->loaded = true;
    // Copied before the refresh, whose revenue event may run a handler that destroys the banner.
    const AdInfo info = banner->info;
    refresh(*banner);
    Banner.OnLoaded.Raise(adUnitId, info);
}

LocalAdMediation::BannerView* LocalAdMediation::findBanner(Text adUnitId)
{
    const auto found = _banners.find(adUnitId);
    return found == _banners.end() ? nullptr : &found->second;
}

void LocalAdMediation::SetBannerPlacement(Text adUnitId, Text placement)
{
    if (BannerView* banner = findBanner(adUnitId)) {
        banner->info.Placement = placement;
    }
}

void LocalAdMediation::SetBannerWidth(Text adUnitId, float width)
{
    if (BannerView* banner = findBanner(adUnitId)) {
        // Read only when the strip is built, so set it before the banner is first visible.
        banner->width = width;
    }
}

void LocalAdMediation::ShowBanner(Text adUnitId)
{
    if (BannerView* banner = findBanner(adUnitId)) {
        // Before the load is done this only notes the wish; the strip then appears when the load
        // succeeds.
        banner->wanted = true;
        refresh(*banner);
    }
}

void LocalAdMediation::HideBanner(Text adUnitId)
{
    if (BannerView* banner = findBanner(adUnitId)) {
        banner->wanted = false;
        refresh(*banner);
    }
}

void LocalAdMediation::DestroyBanner(Text adUnitId)
{
    if (const BannerView* banner = findBanner(adUnitId); banner && banner->strip) {
        banner->strip->Destroy();
    }
    _banners.erase(adUnitId);
}

float LocalAdMediation::AdaptiveBannerHeight(float width) const
{
    return (width < 0.0f ? screenWidth() : width) * AdaptiveAspect;
}

// Brings the strip into line with the two flags. It is built on first need and afterwards only
// switched on and off.
void LocalAdMediation::refresh(BannerView& banner)
{
    const bool visible = banner.loaded && banner.wanted;
    if (banner.strip) {
        banner.strip->SetActive(visible);
    } else if (visible) {
        const DisplayMetrics display = IHandset::Instance().Display();
        DemoBanner::Options place{.width = banner.width.value_or(screenWidth()) * display.Density};
        if (banner.topLeft) {
            place.left = banner.topLeft->x * display.Density;
            // The given place counts down from the top, the strip's up from the bottom. On a
            // screen 2400 pixels high at density 3, a top of 700 gives 2400 - 2100 - 96 = 204.
            place.bottom =
                static_cast<float>(display.HeightPixels) - banner.topLeft->y * display.Density - DemoBanner::Height;
        }
        banner.strip = DemoBanner::Create(place);
    }
    // Pays once for each created banner, however often it is hidden and shown again.
    if (visible && !std::exchange(banner.paid, true)) {
        const AdInfo info = banner.info;
        Banner.OnRevenuePaid.Raise(info.AdUnitId, info);
    }
}

} // namespace platform
