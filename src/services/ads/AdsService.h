#pragma once

#include "services/BaseService.h"
#include "services/ads/IAdsService.h"

#include <optional>

namespace services {

namespace sdk {
class IAdManager;
}

/// The game's ads, over the SDK host's ad manager. It relays the mediation service's reports as they come, and holds
/// the clocks that keep ads out of a session's first minutes and apart from each other.
class AdsService final : public BaseService, public IAdsService {
public:
    static constexpr const char* PLACEMENT_INTERSTITIAL = "interstitial";
    static constexpr const char* PLACEMENT_REWARDED = "rewarded";
    static constexpr const char* KEY_LAST_INTERSTITIAL_TIME = "LAST_INTERSTITIAL_SHOWN_UNIX";
    static constexpr int DEFAULT_INTERSTITIAL_CAP_SECONDS = 180;
    static constexpr int DEFAULT_INTERSTITIAL_MIN_PLAYTIME_SECONDS = 900;
    static constexpr int BANNER_MIN_PLAYTIME_SECONDS = 300;

    engine::Task<> Initialize() override;

    void UpdateConfiguration(const AdConfigurationData& configData, bool) override { _configurationData = configData; }
    AdConfigurationData GetConfiguration() const override;
    /// The units in use are the SDK's, which has a remote configuration of its own.
    void OnUpdateData(const AdConfigurationData&) override {}

    void SetAutoLoadAndShowBanner(bool autoLoad) override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;

    void LoadInterstitial() override;
    bool IsInterstitialLoaded() const override;
    bool CanShowInterstitial() override { return DescribeInterstitialGate().starts_with("ok"); }
    std::string DescribeInterstitialGate() override;
    void MarkInterstitialShown() override { recordInterstitialShown(); }
    void ShowInterstitial(const std::string& placement = {}) override;

    void LoadRewardedAd() override;
    bool IsRewardedAdLoaded() const override;
    void ShowRewardedAd(const std::string& placement = {}) override;

private:
    void subscribeMediationCallbacks();
    void onMediationInitialized();
    /// Null unless the mediation service is up and there is a host.
    sdk::IAdManager* readyManager() const;
    std::int64_t getSessionPlaytimeSeconds();
    static void recordInterstitialShown();
    void raiseClosed(const AdEvent& closed, const std::string& adUnitId);
    /// Whoever asked for an ad waits for its closed event, so one that never appeared gets it here.
    void closeUnlessPlaying(const AdEvent& closed, const std::string& adUnitId, int closedBefore);

    bool _isInited = false;
    bool _mediationReady = false;
    bool _autoLoadAndShowBanner = false;
    bool _bannerRequested = false;
    /// Negative until read.
    int _interstitialCapSeconds = -1;
    int _interstitialMinPlaytimeSeconds = -1;
    std::optional<double> _sessionStartRealtime;
    int _closedCount = 0;
    AdConfigurationData _configurationData;
};

} // namespace services
