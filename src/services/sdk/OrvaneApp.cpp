/*
 * Keeps one host registered as the running one, hands out its parts and turns engine callbacks
 * into events for subscribers. A successful start registers the host, builds the parts, then adds
 * the quit relay and starts the analytics SDK, whose readiness sets off the remote configuration.
 * A failed start goes through the same cleanup as destruction, which also frees the registration.
 * While the host runs, each frame feeds the frame rate meter and checks for a change of day.
 */
#include "services/sdk/OrvaneApp.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "services/sdk/OrvaneKestrumUtils.h"
#include "services/sdk/ads/MediationAdManager.h"
#include "services/sdk/analytics/AnalyticsManager.h"
#include "services/sdk/backend/FeedbackManager.h"
#include "services/sdk/backend/OrvaneGameService.h"
#include "services/sdk/config/AppConfigs.h"
#include "services/sdk/config/HostSettings.h"
#include "services/sdk/config/IRemoteConfigsManager.h"
#include "services/sdk/device/FrameRateMeter.h"

namespace services::sdk {

using engine::Log;

namespace {

struct RunningHost {
    engine::Ref<OrvaneApp> host;
};

// Turns a part that was not built, or was dropped after a failed start, into an exception instead
// of a null dereference.
template <class T>
T& built(const std::unique_ptr<T>& part)
{
    if (!part) {
        throw engine::InvalidOperation("The SDK host has not started");
    }
    return *part;
}

} // namespace

/// Hears the engine's quit hook for the host, whose own event of that name hides it.
class OrvaneApp::QuitRelay final : public engine::Component {
public:
    explicit QuitRelay(OrvaneApp& host) : _host(host) {}

private:
    void OnAppQuit() override
    {
        if (_host) {
            _host->OnAppQuit.Raise();
        }
    }

    engine::Ref<OrvaneApp> _host;
};

// Defined here, where the parts' full types are known: the header only declares them, and a
// unique_ptr needs the full type to destroy what it holds.
OrvaneApp::OrvaneApp() = default;
OrvaneApp::~OrvaneApp() = default;

OrvaneApp* OrvaneApp::Instance()
{
    return engine::Shared<RunningHost>().host.Get();
}

void OrvaneApp::Initialize()
{
    // A second host is left without parts; its Update then finds nothing to do, and its OnDestroy
    // leaves the running host registered.
    if (Instance()) {
        Log::Error("[OrvaneApp] Orvane instance is already created!");
        return;
    }
    engine::Shared<RunningHost>().host = this;
    try {
        initializeServices();
    } catch (const std::exception& error) {
        Log::Error("[OrvaneApp] {}: {}; going on without ads and analytics", AppConfigs::ResourceName, error.what());
        shutDownParts();
        return;
    }
    GetObject().Add<QuitRelay>(*this);
    OrvaneKestrumUtils::InitAnalyticsSdk(*this, [this] { onAnalyticsSdkReady(); });
}

const AppConfigs& OrvaneApp::AppConfigs() const
{
    return built(_appConfigs);
}

AnalyticsManager& OrvaneApp::AnalyticsManager() const
{
    return built(_analyticsManager);
}

IAdManager& OrvaneApp::AdManager() const
{
    return built(_adManager);
}

IRemoteConfigsManager& OrvaneApp::RemoteConfigsManager() const
{
    return built(_remoteConfigsManager);
}

FeedbackManager& OrvaneApp::FeedbackManager() const
{
    return built(_feedbackManager);
}

OrvaneGameService& OrvaneApp::OrvaneGameService() const
{
    return built(_gameService);
}

int OrvaneApp::AverageFPS() const
{
    return _frameRate ? _frameRate->AverageFPS() : 0;
}

void OrvaneApp::TrackPurchaseRevenue(const PurchasedProduct& product, Text name, Text sku, Text screenName)
{
    _lastProduct = product;
    LogAttributionRevenue();
    AnalyticsManager().LogBussinessEvent(name, sku, product.LocalizedPrice, product.IsoCurrencyCode, product.Receipt,
                                         GetOrderIdAndroid(product.Receipt), screenName, "");
}

void OrvaneApp::LogAttributionRevenue()
{
    AnalyticsManager().LogRevenue(_lastProduct.LocalizedPrice, _lastProduct.IsoCurrencyCode, _lastProduct.TransactionId,
                                  _lastProduct.Id);
}

std::string OrvaneApp::GetOrderIdAndroid(Text receipt)
{
    return OrvaneKestrumUtils::GetIAPProductTransactionId(receipt, "unknow");
}

void OrvaneApp::RunOnMainThread(engine::Callback<> action)
{
    // Even a zero delay goes through a routine, so the action is lost if the host's routines are
    // stopped before it runs.
    StartRoutine(engine::After(0.0f, std::move(action), engine::Clock::Real));
}

engine::TaskHandle OrvaneApp::StartRoutine(engine::Task<> routine)
{
    // The qualified name reaches the engine's own routine starter; unqualified, the method would
    // call itself without end.
    return Component::StartRoutine(std::move(routine));
}

bool OrvaneApp::ShouldMuteVideoAd() const
{
    return FullscreenAdDelegate && FullscreenAdDelegate->ShouldMuteVideoAd();
}

const std::string& OrvaneApp::SocialAppId() const
{
    return built(_settings).SocialAppId;
}

void OrvaneApp::SetAppInputActive(bool active)
{
    if (FullscreenAdDelegate) {
        FullscreenAdDelegate->FullscreenAdSetAppInputActive(active);
    }
}

void OrvaneApp::SubscribeAppPause(const Owner* owner, AppPaused listener)
{
    OnAppPaused.Subscribe(owner, std::move(listener));
}

void OrvaneApp::SubscribeAppQuit(const Owner* owner, engine::Callback<> listener)
{
    OnAppQuit.Subscribe(owner, std::move(listener));
}

void OrvaneApp::SubscribeAppPerfChanged(const Owner* owner, AppPerfChanged listener)
{
    OnAppPerfChanged.Subscribe(owner, std::move(listener));
}

void OrvaneApp::SubscribeAppDateChanged(const Owner* owner, engine::Callback<> onDateChanged)
{
    OnDateChanged.Subscribe(owner, std::move(onDateChanged));
}

void OrvaneApp::Update()
{
    if (_frameRate && _frameRate->CountFrame(engine::Time::Delta(), engine::Time::RealDelta())) {
        Log::Warning("[OrvaneApp] {}",
                     _frameRate->IsLow() ? "App is running in low performance!" : "App back to normal performance!");
        ProcessAppPerfChanged(_frameRate->IsLow());
    }
    checkForNewDay();
}

void OrvaneApp::OnAppPause(bool paused)
{
    if (paused == _isAppPaused) {
        return;
    }
    // On return the day is checked first, so listeners for a new date run before those for the end
    // of the pause.
    if (!paused) {
        checkForNewDay();
    }
    OnAppPaused.Raise(paused);
    _isAppPaused = paused;
}

void OrvaneApp::OnDestroy()
{
    if (_adManager) {
        _adManager->CleanUp();
    }
    // shutDownParts comes through here too, and a host turned away as a duplicate must not
    // unregister the running one.
    if (Instance() == this) {
        engine::Shared<RunningHost>().host = nullptr;
    }
}

void OrvaneApp::shutDownParts()
{
    // Routines go first, since one started during the build could otherwise resume and use parts
    // that are gone.
    StopAllRoutines();
    OnDestroy();
    // It alone follows the host's notifications.
    _analyticsManager.reset();
    // Nothing is left to warn of a slow frame rate.
    _frameRate.reset();
}

void OrvaneApp::checkForNewDay()
{
    const engine::DateTime today = engine::DateTime::Today();
    // The exchange stores today and returns the day held before, so a change is noticed once: with
    // 3 May stored on 4 May it returns 3 May and the event is raised, and the next frame gets 4
    // May back and does nothing.
    if (_analyticsManager && std::exchange(_currentDay, today) != today) {
        OnDateChanged.Raise();
        // Copied after the event, so the numbers include whatever its handlers did to the counts.
        copyAdNumbers();
    }
}

void OrvaneApp::copyAdNumbers()
{
    _interstitialAdNumber = AnalyticsManager().InterstitialAdNumber();
    _rewardedAdNumber = AnalyticsManager().RewardedAdNumber();
}

} // namespace services::sdk
