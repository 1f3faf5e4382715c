/*
 * Runs full-screen ads over the mediation SDK, with one shared record per ad unit carrying its
 * state, routine and callbacks. A request finds or creates the record and starts a routine that
 * waits for initialisation, then for any delay, and then asks the SDK to load. A show checks that
 * the ad is ready, turns the app's input off, stores the closing callback in the record and hands
 * over to the SDK. Waits simply watch the record's state frame by frame. Construction subscribes
 * to the SDK, and Start must follow before any load can go out.
 */
#include "services/sdk/ads/MediationAdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/Masked.h"
#include "services/sdk/IMainAppService.h"
#include "services/sdk/ads/IAdEventsListener.h"

namespace services::sdk {

using engine::Log;
using engine::Task;

MediationAdManager::MediationAdManager(MediationOptions options, IMainAppService& appService,
                                       engine::Callback<> onSDKInitialized)
    : _options(std::move(options)),
      _appService(appService),
      _onSDKInitialized(std::move(onSDKInitialized)),
      _debuggerWanted(_options.ShowMediationDebugger),
      _banner{.AdId = _options.BannerAdId, .Adaptive = _options.UsingAdaptiveBanner}
{
    for (const auto& [type, adUnitId] : {std::pair{Type::InterNormal, _options.InterstitialAdId},
                                         {Type::InterSoftLaunch, _options.SoftLaunchAdId},
                                         {Type::InterColdStart, _options.ColdStartAdId},
                                         {Type::InterAdBreak, _options.AdBreakId},
                                         {Type::RewardedAd, _options.RewardedAdId}}) {
        // Empty ids are never stored by this loop, so several kinds may go without a unit and
        // still pass this test.
        if (find(adUnitId)) {
            throw engine::InvalidOperation("The ad unit " + adUnitId + " is given for two kinds of ad");
        }
        // A kind without an id gets no slot, and slot() will throw for it.
        if (!adUnitId.empty()) {
            _slots[type] = findOrAdd(adUnitId, type);
        }
    }
    subscribeToMediation();
}

void MediationAdManager::Start()
{
    // The key and the user id are handed over first, so that they are in place when initialisation
    // begins.
    mediation().SetSdkKey(_options.SdkKey);
    if (_options.IsSetUserJourney && !_options.UserJourneyId.empty()) {
        Log::Error("{}>>>UserID: {}<<<", LogTag, platform::Masked(_options.UserJourneyId));
        mediation().SetUserId(_options.UserJourneyId);
    }
    mediation().Initialize();
}

void MediationAdManager::ShowMediationDebugger()
{
    if (_initialized) {
        mediation().ShowMediationDebugger();
    } else {
        Log::Warning("{}The mediation debugger will be shown once the SDK has initialised", LogTag);
        // The same flag that the option sets at construction, so an early call and the option have
        // the same effect.
        _debuggerWanted = true;
    }
}

MediationAdManager::Record MediationAdManager::slot(Type type) const
{
    const auto found = _slots.find(type);
    if (found == _slots.end()) {
        throw engine::InvalidOperation("No ad unit is configured for this kind of ad");
    }
    return found->second;
}

MediationAdManager::Record MediationAdManager::find(Text adUnitId) const
{
    const auto found = _units.find(adUnitId);
    return found == _units.end() ? nullptr : found->second;
}

MediationAdManager::Record MediationAdManager::findOrAdd(Text adUnitId, Type type)
{
    // The index operator adds an empty pointer for a new id, which is filled below. A known id
    // keeps its record and its first kind; the type passed in counts only for a new one.
    Record& ad = _units[adUnitId];
    if (!ad) {
        ad = std::make_shared<VideoAdInfo>(VideoAdInfo{.AdUnitId = adUnitId, .AdType = type});
    }
    return ad;
}

bool MediationAdManager::isIn(State state, Text adUnitId) const
{
    const Record ad = find(adUnitId);
    // A unit without a record is in no state at all: it counts as neither loaded nor failed.
    return ad && ad->AdState == state;
}

VideoAdType MediationAdManager::getInterAdType(Text adUnitId) const
{
    const Record ad = find(adUnitId);
    // Unknown and rewarded units are both taken for a normal interstitial, so the result is always
    // an interstitial kind.
    return ad && !ad->IsRewarded() ? ad->AdType : Type::InterNormal;
}

void MediationAdManager::applyTestDevices() const
{
    if (!_testDevices.empty()) {
        mediation().SetTestDevices(_testDevices);
    }
}

std::string MediationAdManager::InterstitialAdId() const
{
    return _slots.contains(Type::InterNormal) ? slot(Type::InterNormal)->AdUnitId : "";
}

void MediationAdManager::RefreshInterstitialConfigs(Text interstitialAdId)
{
    // A refresh can replace a configured unit but not add the first one.
    if (InterstitialAdId().empty() || interstitialAdId.empty() || interstitialAdId == InterstitialAdId()) {
        return;
    }
    // What was loaded belongs to the old unit, so the new one starts afresh.
    const Record previous = std::exchange(_slots[Type::InterNormal], findOrAdd(interstitialAdId, Type::InterNormal));
    // Cancels a load that is still waiting for initialisation or for its delay, which would
    // otherwise go out for the old unit.
    previous->RequestAdRoutine.Stop();
    previous->AutoPreload = false;
    // An ad on the screen keeps its record, to close through.
    if (!previous->OnAdClosed) {
        _units.erase(previous->AdUnitId);
    }
    // Null means that the old unit was never asked for, so the new one waits for a request too. In
    // any other state the request is repeated, with the same wish for retries.
    if (previous->AdState != State::Null) {
        RequestInterstitial(previous->AutoRetry);
    }
}

void MediationAdManager::RequestInterstitial(bool autoRetry)
{
    const Record ad = slot(Type::InterNormal);
    ad->AutoRetry = autoRetry;
    if (ad->IsReady()) {
        Log::Info("{}Use last interstitial response!", LogTag);
    } else if (ad->AdState == State::Loading) {
        Log::Info("{}Waiting for last interstitial response!", LogTag);
    } else if (ad->RequestAdRoutine.IsRunning()) {
        Log::Info("{}Interstitial is already requested!", LogTag);
    } else {
        startLoading(ad);
    }
}

void MediationAdManager::RequestInterstitial(Text adUnitId, bool autoRetry)
{
    // Creates the record when needed, so a unit that is not in the options can be loaded by its id
    // and later shown the same way.
    request(findOrAdd(adUnitId, Type::InterNormal), autoRetry);
}

void MediationAdManager::RequestRewardedAd(Text adUnitId, bool autoRetry)
{
    request(findOrAdd(adUnitId, Type::RewardedAd), autoRetry);
}

void MediationAdManager::request(const Record& ad, bool autoRetry)
{
    // Stored even when no load starts below, so the latest caller decides about retries of a load
    // already under way.
    ad->AutoRetry = autoRetry;
    const char* kind = ad->IsRewarded() ? "rewarded" : "interstitial";
    // Not just loaded: an ad that has gone stale since must not block the next.
    if (ad->IsReady()) {
        Log::Info("{}Use last {} ad response!", LogTag, kind);
    } else if (ad->AdState == State::Loading) {
        Log::Info("{}Waiting for last {} ad response!", LogTag, kind);
    } else if (!ad->RequestAdRoutine.IsRunning()) {
        startLoading(ad);
    }
}

void MediationAdManager::startLoading(const Record& ad, float delay)
{
    // Stopping the old routine first leaves at most one per record, so a waiting load cannot go
    // out beside the new one.
    _appService.StopRoutine(ad->RequestAdRoutine);
    ad->RequestAdRoutine = _appService.StartRoutine(load(ad, delay));
}

// Holds the record by value, which keeps it alive across the waits even if a refresh erases it
// from the map.
Task<> MediationAdManager::load(Record ad, float delay)
{
    // Set before the waits, so that a further request sees the load as under way. It stays so
    // after this routine ends, as the SDK's answer comes separately.
    ad->AdState = State::Loading;
    while (!_initialized) {
        co_await engine::NextFrame();
    }
    // The delay counts from initialisation, not from the request: with 3 seconds to initialise and
    // a delay of 4, the load goes out after about 7.
    if (delay > 0.0f) {
        co_await engine::Seconds(delay);
    }
    Log::Info("{}Requesting {} ad...", LogTag, ad->IsRewarded() ? "rewarded" : "interstitial");
    report(ad->IsRewarded() ? &IAdEventsListener::OnRewardedAdStartLoading
                            : &IAdEventsListener::OnInterstitialAdStartLoading,
           ad->AdUnitId);
    // Remembered in the record, because a later reload for muting has to know whether this ad was
    // loaded with sound.
    ad->LoadedAdWithMutedSound = _appService.ShouldMuteVideoAd();
    applyTestDevices();
    // The muting is set before the load, so that it is in force when the SDK fetches the ad.
    mediation().SetMuted(ad->LoadedAdWithMutedSound);
    mediation().Load(ad->Format(), ad->AdUnitId);
}

void MediationAdManager::AskToReloadMutedInterstitialAd()
{
    AskToReloadMutedInterstitialAd(slot(Type::InterNormal)->AdUnitId);
}

void MediationAdManager::AskToReloadMutedInterstitialAd(Text adUnitId)
{
    // Only an ad that is loaded with sound is replaced. One still loading, failed, used or already
    // muted is left alone.
    if (const Record ad = find(adUnitId); ad && ad->AdState == State::Loaded && !ad->LoadedAdWithMutedSound) {
        Log::Info("{}Ask to reload muted interstitial ad: {}", LogTag, adUnitId);
        startLoading(ad);
    }
}

void MediationAdManager::ShowInterstitial(Text placementId, Closed cb, bool autoPreLoad)
{
    show(slot(Type::InterNormal), placementId, std::move(cb), autoPreLoad);
}

void MediationAdManager::ShowInterstitialAd(Text adUnitId, Text placementId, Closed cb, bool autoPreLoad)
{
    // An unknown id gives a null record and so a false callback, where the shows by kind throw for
    // a missing unit.
    show(find(adUnitId), placementId, std::move(cb), autoPreLoad);
}

void MediationAdManager::ShowAdBreak(Text placementId, Closed cb, bool autoPreLoad)
{
    show(slot(Type::InterAdBreak), placementId, std::move(cb), autoPreLoad);
}

void MediationAdManager::ShowAdSoftLaunch(Text placementId, Closed cb, bool autoPreLoad)
{
    show(slot(Type::InterSoftLaunch), placementId, std::move(cb), autoPreLoad);
}

void MediationAdManager::ShowAdColdStart(Text placementId, Closed cb, bool autoPreLoad)
{
    show(slot(Type::InterColdStart), placementId, std::move(cb), autoPreLoad);
}

void MediationAdManager::ShowRewardedAd(Text placementId, RewardEarned cbRewardEarned, Closed cbClosed,
                                        bool autoPreLoad)
{
    ShowRewardedAd(placementId, slot(Type::RewardedAd)->AdUnitId, std::move(cbRewardEarned), std::move(cbClosed),
                   autoPreLoad);
}

void MediationAdManager::ShowRewardedAd(Text placementId, Text adUnitId, RewardEarned cbRewardEarned, Closed cbClosed,
                                        bool autoPreLoad)
{
    const Record ad = find(adUnitId);
    // Set before the show, so that the reward has somewhere to go once the ad plays. Without a
    // record the reward callback is dropped and show() reports the failure.
    if (ad) {
        ad->OnRewardedEarned = std::move(cbRewardEarned);
    }
    show(ad, placementId, std::move(cbClosed), autoPreLoad);
}

void MediationAdManager::show(const Record& ad, Text placementId, Closed cb, bool autoPreload)
{
    // Comes before anything is changed: the input is still on, so the callback can be called
    // directly.
    if (!ad) {
        cb(false);
        return;
    }
    const std::string placement = placementId.empty() ? NoPlacement : placementId;
    (ad->IsRewarded() ? _videoPlacement : _interstitialPlacement) = placement;
    ad->AutoPreload = autoPreload;

    _appService.SetAppInputActive(false);
    // Both ways out from here go through this wrapper, which turns the input on again before
    // telling the caller. A path that skipped it would leave the app without input.
    const Closed closed = [this, cb](bool shown) {
        _appService.SetAppInputActive(true);
        cb(shown);
    };
    if (!ad->IsReady()) {
        Log::Warning("{}VideoAd is not loaded yet!", LogTag);
        // Loaded but not ready means that the ad has gone stale, so a fresh one is fetched for
        // next time; this show still fails. A load under way or never requested is not touched.
        if (ad->AdState == State::Loaded) {
            startLoading(ad);
        }
        closed(false);
        return;
    }
    _isPlaying = true;
    _videoPlacement = placement;
    // The callback and the state are in the record before Show is called, so whatever the SDK
    // reports finds them there.
    ad->OnAdClosed = closed;
    ad->AdState = State::Used;
    mediation().SetMuted(_appService.ShouldMuteVideoAd());
    ad->Show(placement);
}

Task<> MediationAdManager::WaitForInterstitialAdLoadedAndCallback(Polled cb, float timeout)
{
    // With no interstitial configured the id is empty, and the wait ends as NotRequested instead
    // of throwing.
    return waitForLoad(InterstitialAdId(), std::move(cb), timeout);
}

Task<> MediationAdManager::WaitForInterstitialAdLoadedAndCallback(std::string adUnitId, Polled cb, float timeout)
{
    return waitForLoad(std::move(adUnitId), std::move(cb), timeout);
}

Task<> MediationAdManager::WaitForRewardedAdLoadedAndCallback(std::string adUnitId, Polled cb, float timeout)
{
    return waitForLoad(std::move(adUnitId), std::move(cb), timeout);
}

Task<> MediationAdManager::waitForLoad(std::string adUnitId, Polled cb, float timeout)
{
    using Code = PollFullscreenAdErrorCode;
    const Record ad = find(adUnitId);
    if (!ad) {
        cb(false, Code::NotRequested);
        co_return;
    }
    // The state is tested before the time, so an ad that loads in the last frame still succeeds.
    // With a time-out of 1 second and frames of 0.25, Timeout comes after four frames. Null and
    // Used count as not yet loaded and keep the wait going.
    for (float waited = 0.0f; ad->AdState != State::Loaded && ad->AdState != State::LoadFailed;
         waited += engine::Time::Delta()) {
        if (timeout > 0.0f && waited >= timeout) {
            cb(false, Code::Timeout);
            co_return;
        }
        co_await engine::NextFrame();
    }
    const bool loaded = ad->AdState == State::Loaded;
    cb(loaded, loaded ? Code::Success : Code::Failed);
}

} // namespace services::sdk
