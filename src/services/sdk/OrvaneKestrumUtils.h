#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace services::sdk {

class IMainAppService;

/// Odd jobs that several parts of the SDK share.
class OrvaneKestrumUtils {
public:
    /// In density-independent pixels.
    static constexpr int BANNER_AD_HEIGHT_ANDROID_LARGE = 90;
    static constexpr int BANNER_AD_HEIGHT_ANDROID_MEDIUM = 50;
    static constexpr int BANNER_AD_HEIGHT_ANDROID_SMALL = 32;
    /// The diagonal, in inches, from which a screen is a tablet's.
    static constexpr float TabletDiagonal = 6.5f;

    /// The one of the three heights that suits the screen.
    static int DefaultBannerHeight();
    /// The order id inside a store receipt, or `transactionId` when the receipt cannot be read.
    static std::string GetIAPProductTransactionId(const std::string& receipt, const std::string& transactionId);

    /// Calls back later, on the host, if the analytics service can run on this device; otherwise never.
    static void InitAnalyticsSdk(IMainAppService& appService, engine::Callback<> callback);
    static void SetAnalyticsUserId(const std::string& userId);
};

} // namespace services::sdk
