// How the host builds its parts, starts the outside services and applies the remote configuration.

#include "services/sdk/OrvaneApp.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/analytics/IAttributionSdk.h"
#include "services/sdk/OrvaneKestrumUtils.h"
#include "services/sdk/ads/MediationAdManager.h"
#include "services/sdk/analytics/AnalyticsManager.h"
#include "services/sdk/analytics/AttributionAnalyticsAgent.h"
#include "services/sdk/analytics/EventAnalyticsAgent.h"
#include "services/sdk/backend/FeedbackManager.h"
#include "services/sdk/backend/OrvaneGameService.h"
#include "services/sdk/config/AppConfigs.h"
#include "services/sdk/config/DummyRemoteConfigsManager.h"
#include "services/sdk/config/HostSettings.h"
#include "services/sdk/device/FrameRateMeter.h"

#include <algorithm>

namespace services::sdk {

using engine::Log;
using platform::IAttributionSdk;

namespace {

// These five keys are registered by setupDefaultConfigs and read by ShouldApplyFetchedConfigs;
// both must use the same names, or a default would not be found.
constexpr const char* DebuggerKey = "Mediation_show_mediation_debugger";
constexpr const char* PaddingXKey = "padding_banner_x_value";
constexpr const char* PaddingYKey = "padding_banner_y_value";
constexpr const char* AdaptiveKey = "use_adaptive_banner";
constexpr const char* TestDevicesKey = "test_devices";
constexpr std::size_t MaxDeduplicationIds = 20;

void setTestDevices(IAdManager& adManager, const std::string& list)
{
    // An empty list leaves the ad manager's test devices as they are, so a remote configuration
    // without one does not wipe the list set at start.
    if (!list.empty()) {
        adManager.SetTestDevices(ConfigValue(list).ListValue());
    }
}

} // namespace

void OrvaneApp::initializeServices()
{
    // Set before the first Update, which would otherwise take the default date for an earlier day
    // and raise OnDateChanged.
    _currentDay = engine::DateTime::Today();
    _appConfigs = std::make_unique<sdk::AppConfigs>();
    _appConfigs->Load(engine::Resources::Read(AppConfigs::ResourceName));
    _settings = std::make_unique<HostSettings>(HostSettings::Read(*_appConfigs));
    if (_settings->FpsUpdateInterval) {
        _frameRate = std::make_unique<FrameRateMeter>(*_settings->FpsUpdateInterval);
    }

    _analyticsManager = std::make_unique<sdk::AnalyticsManager>(_settings->SessionTimeout, *this);
    // Subscribed before Start, so a report made while the manager starts is not missed. The
    // routine may begin before the remote manager below exists, which is why it waits for the
    // pointer as well.
    _analyticsManager->OnRequiredUserPropertiesReported.Subscribe(
        this, [this] { StartRoutine(startFetchingRemoteConfigs()); });
    registerDefaultAnalyticsAgents();
    _analyticsManager->Start();
    copyAdNumbers();

    createAdManager();
    _remoteConfigsManager = std::make_unique<DummyRemoteConfigsManager>(*this);
    createBackendClients();
}

void OrvaneApp::registerDefaultAnalyticsAgents()
{
    _analyticsManager->AddAgent(std::make_unique<AttributionAnalyticsAgent>(_settings->AttributionEventNames,
                                                                            _settings->AttributionEventTokens, *this));
    _analyticsManager->AddAgent(std::make_unique<EventAnalyticsAgent>(*this));
}

void OrvaneApp::createAdManager()
{
    _adManager =
        std::make_unique<MediationAdManager>(_settings->Mediation, *this, [this] { mediationSdkInitialized(); });
    _adManager->SetBannerPlacementId("banner_all");
    // Listener and test devices are set before Start, so anything the manager reports while
    // starting already reaches the host.
    _adManager->SetAdEventsListener(this);
    setTestDevices(*_adManager, _settings->TestDevices);
    _adManager->Start();
}

void OrvaneApp::createBackendClients()
{
    _gameService = std::make_unique<sdk::OrvaneGameService>(_settings->Registration, *this);
    _gameService->OnRegisterSuccessEvent.Subscribe(this,
                                                   [this](Text userId) { StartRoutine(reportRegistration(userId)); });
    // Sent without waiting for the analytics SDK, unlike the success event, which goes through
    // reportRegistration.
    _gameService->OnRegisterFailedEvent.Subscribe(this, [this](OrvaneGameService::ErrorCode, Text message) {
        AnalyticsManager().TrackEventWithParameters("OGS_RegisterUserFailed", {{"error_message", message}}, false);
    });
    _feedbackManager = std::make_unique<sdk::FeedbackManager>(_settings->FeedbackEndpoint, *this);
}

// Takes the id by value, because the coroutine outlives the call and a reference could point to a
// string that is gone when the wait ends. The id is set before the event is tracked, so the event
// follows it.
engine::Task<> OrvaneApp::reportRegistration(std::string userId)
{
    co_await engine::Until([this] { return _isAnalyticsReady; });
    OrvaneKestrumUtils::SetAnalyticsUserId(userId);
    AnalyticsManager().TrackEvent("OGS_RegisterUserSuccess", false);
}

void OrvaneApp::onAnalyticsSdkReady()
{
    // The order matters. The flag is set first, so a handler of evtAnalyticsReady finds
    // IsAnalyticsReady true; the event comes before setupDefaultConfigs, so a handler can still
    // add defaults; Initialize comes last and gets the whole list.
    _isAnalyticsReady = true;
    evtAnalyticsReady.Raise();
    setupDefaultConfigs();
    _remoteConfigsManager->Initialize(_defaultRemoteConfigs);
}

void OrvaneApp::WaitToAnalyticsReady(engine::Callback<> callback)
{
    evtAnalyticsReady.Clear();
    evtAnalyticsReady.Subscribe(this, std::move(callback));
}

void OrvaneApp::AddDefaultRemoteConfig(std::string key, engine::Json value)
{
    // Checked before anything is added, so a repeated key leaves the list as it was. The host adds
    // its own keys last: if the game has already given "use_adaptive_banner", it is
    // setupDefaultConfigs that throws.
    if (std::ranges::count(_defaultRemoteConfigs, key, &engine::Json::Member::name) > 0) {
        throw ConfigError(key + ": duplicate remote default");
    }
    _defaultRemoteConfigs.push_back({std::move(key), std::move(value)});
}

void OrvaneApp::setupDefaultConfigs()
{
    AddDefaultRemoteConfig(DebuggerKey, _settings->ShowMediationDebugger);
    AddDefaultRemoteConfig("banner_ad_id", _settings->Mediation.BannerAdId);
    AddDefaultRemoteConfig("interstitial_ad_id", _settings->Mediation.InterstitialAdId);
    AddDefaultRemoteConfig(PaddingXKey, 0);
    AddDefaultRemoteConfig(PaddingYKey, 0);
    AddDefaultRemoteConfig(AdaptiveKey, _settings->Mediation.UsingAdaptiveBanner);
    AddDefaultRemoteConfig(TestDevicesKey, "");
}

engine::Task<> OrvaneApp::startFetchingRemoteConfigs()
{
    co_await engine::Until([this] { return _remoteConfigsManager && _remoteConfigsManager->IsInitialized(); });
    if (_settings->AutoRunFirstFetch) {
        Log::Info("[OrvaneApp] Start fetching Remote Configs!");
        _remoteConfigsManager->Run();
    } else {
        ShouldRunFirstFetchRemoteConfigs.Raise();
    }
}

void OrvaneApp::ShouldApplyFetchedConfigs()
{
    const IRemoteConfigsManager& remote = RemoteConfigsManager();
    const MediationOptions& configured = _settings->Mediation;
    // A missing value and an empty one both give the fallback, so an empty remote ad id cannot
    // replace the configured one.
    const auto text = [&](const char* key, Text fallback) {
        const IConfigValue* value = remote.GetValue(key);
        return value && !value->StringValue().empty() ? value->StringValue() : fallback;
    };
    // Only a missing value gives the fallback; a remote false counts.
    const auto flag = [&](const char* key, bool fallback) {
        const IConfigValue* value = remote.GetValue(key);
        return value ? value->BooleanValue() : fallback;
    };
    // Needs both a remote value and the configured switch: a remote 24 gives 24 with
    // EnablePaddingBanner on and 0 with it off.
    const auto padding = [&](const char* key) {
        const IConfigValue* value = remote.GetValue(key);
        return value && configured.EnablePaddingBanner ? static_cast<int>(value->LongValue()) : 0;
    };

    setTestDevices(*_adManager, text(TestDevicesKey, ""));
    _adManager->RefreshBannerConfigs(text("Mediation_android_banner_ad_id", configured.BannerAdId),
                                     padding(PaddingXKey), padding(PaddingYKey),
                                     flag(AdaptiveKey, configured.UsingAdaptiveBanner));
    _adManager->RefreshInterstitialConfigs(text("Mediation_android_interstitial_ad_id", configured.InterstitialAdId));
    // Falls back to false, so the debugger stays closed when the manager has no value for the key.
    if (flag(DebuggerKey, false)) {
        _adManager->ShowMediationDebugger();
    }
    // Raised last, so handlers run after the ad manager has been given the new values.
    OnRemoteConfigsUpdated.Raise();
}

void OrvaneApp::mediationSdkInitialized()
{
    // Handlers run before attribution starts, so on the first pass they can still see
    // IsAttributionReady false.
    AdSDKInitialized();
    initializeAttribution();
}

void OrvaneApp::initializeAttribution()
{
    if (_isAttributionReady) {
        Log::Info("[OrvaneApp] The attribution SDK is already initialised; skipping the duplicate start");
        return;
    }
    Log::Info("[OrvaneApp] Attribution environment: production");
    platform::AttributionConfig config{.AppToken = _settings->AttributionAppToken,
                                       .SendInBackground = true,
                                       .MaxDeduplicationIds = MaxDeduplicationIds};
    if (_settings->SetSocialReferrer && !SocialAppId().empty()) {
        config.SocialAppId = SocialAppId();
        Log::Info("[OrvaneApp] Install referrer for the social app {}", SocialAppId());
    }
    // The attribution SDK may call this after the manager has been dropped, so it holds a
    // reference that can be checked, and not the host.
    config.OnAttributionChanged = [manager =
                                       engine::Ref(AnalyticsManager())](const platform::Attribution& attribution) {
        if (manager) {
            manager->AttributionChangedDelegate(attribution);
        }
    };
    IAttributionSdk::Instance().Start(std::move(config));
    // Set after Start returns, so an exception there leaves the flag down and a later call can try
    // again.
    _isAttributionReady = true;
}

void OrvaneApp::RequestTrackingAuthorization()
{
    IAttributionSdk& attribution = IAttributionSdk::Instance();
    // Asks only while no decision has been made; an answer already given, either way, is left
    // alone.
    if (attribution.TrackingAuthorization() == IAttributionSdk::Authorization::NotDetermined) {
        attribution.RequestTrackingAuthorization();
    }
}

} // namespace services::sdk
