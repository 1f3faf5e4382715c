#pragma once

#include <string>

namespace services::sdk {

/// What the host sets its ad manager up with. An empty unit id means that there are no ads of that kind.
struct MediationOptions {
    std::string SdkKey;
    bool EnablePaddingBanner = false;
    bool UsingAdaptiveBanner = false;
    std::string BannerAdId;
    std::string InterstitialAdId;
    std::string SoftLaunchAdId;
    std::string ColdStartAdId;
    std::string AdBreakId;
    std::string RewardedAdId;
    bool ShowMediationDebugger = false;
    bool IsSetUserJourney = false;
    std::string UserJourneyId;
};

} // namespace services::sdk
