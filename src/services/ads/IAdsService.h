#pragma once

#include "engine/core/Event.h"
#include "services/IService.h"
#include "services/ads/AdConfigurationData.h"

namespace services {

/// How screens load and show ads. Nothing here throws: a failure in the ad layer is a logged warning. `TarnelAds`
/// and `RewardedVideo` wrap the two usual exchanges.
class IAdsService : public virtual IService {
public:
    virtual void UpdateConfiguration(const AdConfigurationData& configData, bool forceSave) = 0;
    /// The shipped configuration; empty when there is none.
    virtual AdConfigurationData GetConfiguration() const = 0;
    virtual void OnUpdateData(const AdConfigurationData& data) = 0;

    virtual void SetAutoLoadAndShowBanner(bool autoLoad) = 0;
    /// The banner loads hidden, once.
    virtual void LoadBanner() = 0;
    /// Shows nothing in a session's first five minutes.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    /// Whether the session's warm-up and the gap since the last full-screen ad have passed.
    virtual bool CanShowInterstitial() = 0;
    /// The same in words: "warmup|...", "cooldown|..." or "ok|...".
    virtual std::string DescribeInterstitialGate() = 0;
    virtual void MarkInterstitialShown() = 0;
    /// Asks no gate. With no ad loaded, either show requests one and raises its closed event inside the call.
    virtual void ShowInterstitial(const std::string& placement = {}) = 0;

    virtual void LoadRewardedAd() = 0;
    virtual bool IsRewardedAdLoaded() const = 0;
    /// The reward event comes before the closed event, or not at all.
    virtual void ShowRewardedAd(const std::string& placement = {}) = 0;

    // A handler is given as to any event, `(this, &Screen::onClosed)`, and may take the ad unit's id. An ad that
    // fails to display counts as closed, and a click as leaving the app.

    void AddBannerLoadedEvent(auto... handler) { OnBannerLoadedEvent.Subscribe(handler...); }
    void AddBannerLoadFailedEvent(auto... handler) { OnBannerFailedEvent.Subscribe(handler...); }
    void AddBannerLeaveAppEvent(auto... handler) { OnBannerLeaveAppEvent.Subscribe(handler...); }
    void AddInterstitialLoadedEvent(auto... handler) { OnInterstitialLoadedEvent.Subscribe(handler...); }
    void AddInterstitialLoadFailedEvent(auto... handler) { OnInterstitialFailedEvent.Subscribe(handler...); }
    void AddInterstitialCloseEvent(auto... handler) { OnInterstitialClosedEvent.Subscribe(handler...); }
    void AddInterstitialShowingEvent(auto... handler) { OnInterstitialShowingEvent.Subscribe(handler...); }
    void AddInterstitialLeaveAppEvent(auto... handler) { OnInterstitialLeaveAppEvent.Subscribe(handler...); }
    void AddRewardedAdLoadedEvent(auto... handler) { OnRewardedAdLoadedEvent.Subscribe(handler...); }
    void AddRewardedAdLoadFailedEvent(auto... handler) { OnRewardedAdFailedEvent.Subscribe(handler...); }
    void AddRewardedAdReceivedRewardEvent(auto... handler) { OnRewardedAdReceivedRewardEvent.Subscribe(handler...); }
    void AddRewardedAdClosedEvent(auto... handler) { OnRewardedAdClosedEvent.Subscribe(handler...); }
    void AddRewardedAdShowingEvent(auto... handler) { OnRewardedAdShowingEvent.Subscribe(handler...); }
    void AddRewardLeaveAppEvent(auto... handler) { OnRewardedAdLeaveAppEvent.Subscribe(handler...); }
    void AddRewardAdStartedEvent(auto... handler) { OnRewardedAdStartedEvent.Subscribe(handler...); }

    void RemoveBannerLoadedEvent(auto... handler) { OnBannerLoadedEvent.Unsubscribe(handler...); }
    void RemoveBannerLoadFailedEvent(auto... handler) { OnBannerFailedEvent.Unsubscribe(handler...); }
    void RemoveBannerLeaveAppEvent(auto... handler) { OnBannerLeaveAppEvent.Unsubscribe(handler...); }
    void RemoveInterstitialLoadedEvent(auto... handler) { OnInterstitialLoadedEvent.Unsubscribe(handler...); }
    void RemoveInterstitialLoadFailedEvent(auto... handler) { OnInterstitialFailedEvent.Unsubscribe(handler...); }
    void RemoveInterstitialCloseEvent(auto... handler) { OnInterstitialClosedEvent.Unsubscribe(handler...); }
    void RemoveInterstitialShowingEvent(auto... handler) { OnInterstitialShowingEvent.Unsubscribe(handler...); }
    void RemoveInterstitialLeaveAppEvent(auto... handler) { OnInterstitialLeaveAppEvent.Unsubscribe(handler...); }
    void RemoveRewardedAdLoadedEvent(auto... handler) { OnRewardedAdLoadedEvent.Unsubscribe(handler...); }
    void RemoveRewardedAdLoadFailedEvent(auto... handler) { OnRewardedAdFailedEvent.Unsubscribe(handler...); }
    void RemoveRewardedAdReceivedRewardEvent(auto... handler)
    {
        OnRewardedAdReceivedRewardEvent.Unsubscribe(handler...);
    }
    void RemoveRewardedAdClosedEvent(auto... handler) { OnRewardedAdClosedEvent.Unsubscribe(handler...); }
    void RemoveRewardedAdShowingEvent(auto... handler) { OnRewardedAdShowingEvent.Unsubscribe(handler...); }
    void RemoveRewardLeaveAppEvent(auto... handler) { OnRewardedAdLeaveAppEvent.Unsubscribe(handler...); }
    void RemoveRewardAdStartedEvent(auto... handler) { OnRewardedAdStartedEvent.Unsubscribe(handler...); }

protected:
    using AdEvent = engine::Event<const std::string&>;

    AdEvent OnBannerLoadedEvent;
    AdEvent OnBannerFailedEvent;
    AdEvent OnBannerLeaveAppEvent;
    AdEvent OnInterstitialLoadedEvent;
    AdEvent OnInterstitialFailedEvent;
    AdEvent OnInterstitialClosedEvent;
    AdEvent OnInterstitialShowingEvent;
    AdEvent OnInterstitialLeaveAppEvent;
    AdEvent OnRewardedAdLoadedEvent;
    AdEvent OnRewardedAdFailedEvent;
    AdEvent OnRewardedAdReceivedRewardEvent;
    AdEvent OnRewardedAdClosedEvent;
    AdEvent OnRewardedAdShowingEvent;
    AdEvent OnRewardedAdLeaveAppEvent;
    AdEvent OnRewardedAdStartedEvent;
};

} // namespace services
