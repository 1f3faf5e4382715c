#pragma once

#include "services/sdk/analytics/IAnalyticsAgent.h"

namespace services::sdk {

/// The base of the user-acquisition agents, which report what a player does with ads as a fixed set of plain events.
class UAAnalyticsAgent : public IAnalyticsAgent {
public:
    bool IsUAAgent() const final { return true; }
    void LogLoyalUser() override;
    void LogShowBannerAd() final;
    void LogShowInterstitialAd() final;
    void LogBannerAdClicked(Text adUnitId, Text adNetwork) final;
    void LogInterstitialAdClicked(Text adUnitId, Text adNetwork) final;
    void LogCompleteRewardedAd(Text adUnitId, Text adNetwork) final;
};

} // namespace services::sdk
