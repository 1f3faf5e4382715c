/*
 * Stands between the game and the ad SDK in both directions. Requests go down through
 * `readyManager`, mostly inside `safe`, which turns an exception into a warning. Reports come up
 * through the handlers that `Initialize` subscribes, which raise the matching event of the
 * interface. `_closedCount` ties the two together: a show compares it before and after the call to
 * learn whether a closed event has already been raised. The interstitial gate works from a session
 * clock in memory and from the stored time of the last full-screen ad.
 */
#include "services/ads/AdsService.h"

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "foundation/utils/StoredTime.h"
#include "foundation/utils/StringHelper.h"
#include "platform/Preferences.h"
#include "platform/ads/IAdMediationSdk.h"
#include "services/sdk/OrvaneApp.h"
#include "services/sdk/ads/IAdManager.h"
#include "services/sdk/config/AppConfigs.h"

#include <limits>

namespace services {

using engine::DateTime;
using platform::Preferences;
using sdk::IAdManager;
using sdk::OrvaneApp;

namespace {

constexpr const char* ConfigurationResource = "Ads/androidAdConfigurationData.json";

// The host is looked up on each call, so no pointer to its manager is kept between calls.
IAdManager* adManager()
{
    return OrvaneApp::Instance() ? &OrvaneApp::Instance()->AdManager() : nullptr;
}

/// Keeps a failure of the ad layer away from the game; a query then answers false.
template <class Call>
std::invoke_result_t<Call> safe(std::string_view operation, Call call)
{
    try {
        return call();
    } catch (const std::exception& error) {
        engine::Log::Warning("[Ads] {} failed (non-fatal): {}", operation, error.what());
        // The value is a default-constructed result: false for a query, an empty configuration for
        // `GetConfiguration`, nothing for a void call.
        return std::invoke_result_t<Call>();
    }
}

/// now − then, kept within range for a stored time that has been edited to an extreme.
std::int64_t secondsSince(std::int64_t then, std::int64_t now)
{
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();
    // Subtracting first could overflow, which is undefined for signed integers, so `then` is moved
    // to the other side of the comparison. With `then` = −10, a `now` above `Most` − 10 gives
    // `Most`. The sign test keeps `Most + then` itself in range.
    if (then < 0 && now > Most + then) {
        return Most;
    }
    if (then > 0 && now < Least + then) {
        return Least;
    }
    return now - then;
}

// The first answer is kept in `cache`, the fallback included, so a setting that changes later in
// the session is not seen. A negative setting would count as unread and be looked up again on each
// call.
int gateSetting(int& cache, const char* key, int fallback)
{
    if (cache < 0) {
        try {
            const OrvaneApp* host = OrvaneApp::Instance();
            cache = host ? host->AppConfigs().GetValue(key, "AdConfig").IntValue() : fallback;
        } catch (const sdk::ConfigError&) {
            cache = fallback;
        }
    }
    return cache;
}

} // namespace

engine::Task<> AdsService::Initialize()
{
    // A second run would subscribe each handler again and raise every event twice.
    if (_isInited) {
        co_return;
    }
    _configurationData = GetConfiguration();
    subscribeMediationCallbacks();
    // Covers a mediation service that came up before this point; the subscription just made covers
    // one that comes up later.
    _mediationReady = platform::IAdMediationSdk::Instance().IsInitialized();
    _isInited = true;
    co_await engine::EndOfFrame();
}

AdConfigurationData AdsService::GetConfiguration() const
{
    return safe("GetConfiguration", [] {
        return engine::Resources::Exists(ConfigurationResource)
                   ? engine::FromJson<AdConfigurationData>(engine::Json::Load(ConfigurationResource))
                   : AdConfigurationData();
    });
}

void AdsService::subscribeMediationCallbacks()
{
    using Text = const std::string&;
    const auto relay = [this](auto& callback, const AdEvent& event) {
        // The handler outlives this method, but `event` refers to a member of the service and not
        // to a local. The trailing pack takes whatever a callback passes after the ad unit's id,
        // so one relay fits callbacks of different shapes.
        callback.Subscribe(this, [&event](Text adUnitId, const auto&...) { event.Raise(adUnitId); });
    };
    // Both endings lead to the same closed event and go through `raiseClosed`, so that they are
    // counted.
    const auto relayClosing = [this](platform::AdCallbacks& callbacks, const AdEvent& event) {
        const auto close = [this, &event](Text adUnitId, const auto&...) { raiseClosed(event, adUnitId); };
        callbacks.OnHidden.Subscribe(this, close);
        callbacks.OnDisplayFailed.Subscribe(this, close);
    };

    auto& mediation = platform::IAdMediationSdk::Instance();
    mediation.OnInitialized.Subscribe(this, &AdsService::onMediationInitialized);

    relay(mediation.Banner.OnLoaded, OnBannerLoadedEvent);
    relay(mediation.Banner.OnLoadFailed, OnBannerFailedEvent);
    relay(mediation.Banner.OnClicked, OnBannerLeaveAppEvent);

    relay(mediation.Interstitial.OnLoaded, OnInterstitialLoadedEvent);
    relay(mediation.Interstitial.OnLoadFailed, OnInterstitialFailedEvent);
    mediation.Interstitial.OnDisplayed.Subscribe(this, &recordInterstitialShown);
    relay(mediation.Interstitial.OnDisplayed, OnInterstitialShowingEvent);
    relay(mediation.Interstitial.OnClicked, OnInterstitialLeaveAppEvent);
    relayClosing(mediation.Interstitial, OnInterstitialClosedEvent);

    relay(mediation.Rewarded.OnLoaded, OnRewardedAdLoadedEvent);
    relay(mediation.Rewarded.OnLoadFailed, OnRewardedAdFailedEvent);
    relay(mediation.Rewarded.OnDisplayed, OnRewardedAdStartedEvent);
    // A video stamps the same clock as an interstitial, so the gap before the next interstitial
    // also runs from the last video.
    mediation.Rewarded.OnDisplayed.Subscribe(this, &recordInterstitialShown);
    relay(mediation.Rewarded.OnDisplayed, OnRewardedAdShowingEvent);
    relay(mediation.Rewarded.OnClicked, OnRewardedAdLeaveAppEvent);
    relay(mediation.Rewarded.OnReceivedReward, OnRewardedAdReceivedRewardEvent);
    relayClosing(mediation.Rewarded, OnRewardedAdClosedEvent);
}

void AdsService::onMediationInitialized()
{
    _mediationReady = true;
    // Makes up for a load that `SetAutoLoadAndShowBanner` asked for too early, when `readyManager`
    // still gave null.
    if (_autoLoadAndShowBanner) {
        LoadBanner();
    }
}

IAdManager* AdsService::readyManager() const
{
    return _mediationReady ? adManager() : nullptr;
}

void AdsService::SetAutoLoadAndShowBanner(bool autoLoad)
{
    // Takes effect at once if the mediation service is up; otherwise the stored flag lets
    // `onMediationInitialized` load the banner later. Only a change from off to on loads.
    if (autoLoad && !_autoLoadAndShowBanner) {
        LoadBanner();
    }
    _autoLoadAndShowBanner = autoLoad;
}

void AdsService::LoadBanner()
{
    safe("LoadBanner", [this] {
        if (IAdManager* ads = readyManager(); ads && !ads->BannerAdId().empty() && !_bannerRequested) {
            ads->RequestBanner();
            ads->DeactiveBannerAd();
            // Set last, so a request that throws leaves the flag clear and a later call can try
            // again.
            _bannerRequested = true;
        }
    });
}

void AdsService::ShowBanner()
{
    // Asked outside the condition, so the session clock starts even if no banner can be shown yet.
    // Whole seconds are compared and the limit itself does not pass: with a clock started at 12.0,
    // a call at 312.9 counts 300 and is refused, and one at 313.0 counts 301 and passes.
    const bool warmedUp = getSessionPlaytimeSeconds() > BANNER_MIN_PLAYTIME_SECONDS;
    safe("ShowBanner", [&] {
        if (IAdManager* ads = readyManager(); ads && !ads->BannerAdId().empty() && warmedUp) {
            ads->ActiveBannerAd();
        }
    });
}

void AdsService::HideBanner()
{
    // Unlike showing, hiding waits neither for the mediation service nor for the warm-up.
    safe("HideBanner", [] {
        if (IAdManager* ads = adManager()) {
            ads->DeactiveBannerAd();
        }
    });
}

// The session begins with the first call, which answers 0, and not with the start of the process.
std::int64_t AdsService::getSessionPlaytimeSeconds()
{
    const double now = engine::Time::Source().Seconds();
    if (!_sessionStartRealtime) {
        _sessionStartRealtime = now;
    }
    return static_cast<std::int64_t>(now - *_sessionStartRealtime);
}

// Tests the warm-up first, then the gap, and lets a value equal to its limit pass. With the
// default limits, 400 seconds played give "warmup|session_s=400|need_s=900"; after 1000 seconds,
// an ad shown 100 seconds ago gives "cooldown|since_s=100|need_s=180".
std::string AdsService::DescribeInterstitialGate()
{
    const std::int64_t played = getSessionPlaytimeSeconds();
    const int warmUp = gateSetting(_interstitialMinPlaytimeSeconds, "interstitial_min_playtime",
                                   DEFAULT_INTERSTITIAL_MIN_PLAYTIME_SECONDS);
    if (played < warmUp) {
        return fmt::format("warmup|session_s={}|need_s={}", played, warmUp);
    }

    // Zero stands for no ad so far. Text that does not parse also becomes zero, so it skips the
    // gap test, and `since` stays at −1 in the answer.
    std::int64_t last =
        foundation::StringHelper::TryParse<std::int64_t>(Preferences::GetString(KEY_LAST_INTERSTITIAL_TIME, "0"))
            .value_or(0);
    std::int64_t since = -1;
    if (last != 0) {
        const std::int64_t now = DateTime::UnixNow();
        if (foundation::StoredTime::Mend(last, now)) {
            // Stores what `Mend` has left in `last`, so the next call starts from the mended time.
            Preferences::SetString(KEY_LAST_INTERSTITIAL_TIME, std::to_string(last));
        }
        since = secondsSince(last, now);
        const int gap =
            gateSetting(_interstitialCapSeconds, "interstitial_capping_time", DEFAULT_INTERSTITIAL_CAP_SECONDS);
        if (since < gap) {
            return fmt::format("cooldown|since_s={}|need_s={}", since, gap);
        }
    }
    // `CanShowInterstitial` tests for the leading "ok", so the refusals above must not begin with
    // it.
    return fmt::format("ok|session_s={}|since_s={}", played, since);
}

void AdsService::recordInterstitialShown()
{
    Preferences::SetString(KEY_LAST_INTERSTITIAL_TIME, std::to_string(DateTime::UnixNow()));
    // Saved at once, so the gap still holds if the game ends while the ad is on screen.
    Preferences::Save();
}

void AdsService::LoadInterstitial()
{
    safe("LoadInterstitial", [this] {
        if (IAdManager* ads = readyManager(); ads && !ads->InterstitialAdId().empty()) {
            ads->RequestInterstitial(true);
        }
    });
}

bool AdsService::IsInterstitialLoaded() const
{
    return safe("IsInterstitialLoaded", [] { return adManager() && adManager()->IsInterstitialReady(); });
}

void AdsService::ShowInterstitial(const std::string& placement)
{
    IAdManager* ads = readyManager();
    if (!ads || ads->InterstitialAdId().empty()) {
        return;
    }
    // Taken before the show, because the SDK may report the ad as closed or failed within the call
    // itself.
    const int closedBefore = _closedCount;
    safe("ShowInterstitial", [&] {
        if (ads->IsInterstitialReady()) {
            ads->ShowInterstitial(placement.empty() ? PLACEMENT_INTERSTITIAL : placement, {}, true);
        } else {
            ads->RequestInterstitial(true);
        }
    });
    // Also reached when the show threw, since `safe` has swallowed the exception by then; the
    // waiting screen still gets its closed event.
    closeUnlessPlaying(OnInterstitialClosedEvent, ads->InterstitialAdId(), closedBefore);
}

void AdsService::LoadRewardedAd()
{
    safe("LoadRewardedAd", [this] {
        if (IAdManager* ads = readyManager()) {
            ads->RequestRewardedAd(true);
        }
    });
}

bool AdsService::IsRewardedAdLoaded() const
{
    return safe("IsRewardedAdLoaded", [] { return adManager() && adManager()->IsRewardedAdLoaded(); });
}

void AdsService::ShowRewardedAd(const std::string& placement)
{
    IAdManager* ads = readyManager();
    if (!ads) {
        return;
    }
    const int closedBefore = _closedCount;
    safe("ShowRewardedAd", [&] {
        if (ads->IsRewardedAdLoaded()) {
            ads->ShowRewardedAd(placement.empty() ? PLACEMENT_REWARDED : placement, {}, {}, true);
        } else {
            ads->RequestRewardedAd(true);
        }
    });
    closeUnlessPlaying(OnRewardedAdClosedEvent, "", closedBefore);
}

void AdsService::raiseClosed(const AdEvent& closed, const std::string& adUnitId)
{
    // Closed events are raised only here, so the count moves with each of them, whichever format
    // it belongs to.
    ++_closedCount;
    closed.Raise(adUnitId);
}

void AdsService::closeUnlessPlaying(const AdEvent& closed, const std::string& adUnitId, int closedBefore)
{
    // With a count of 4 before the show and no ad ready, the count is still 4 and nothing plays,
    // so the event is raised here. A count of 5 means it has been raised already, and an ad still
    // playing will raise it when hidden. Both callers return early without a manager, which the
    // call on `adManager()` relies on.
    if (_closedCount == closedBefore && !adManager()->IsPlayingFullscreenlAds()) {
        raiseClosed(closed, adUnitId);
    }
}

} // namespace services
