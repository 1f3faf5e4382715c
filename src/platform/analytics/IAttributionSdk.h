#pragma once

#include "engine/core/Callback.h"
#include "platform/Replaceable.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Where an install came from.
struct Attribution {
    std::string Network;
};

struct AttributionConfig {
    std::string AppToken;
    bool Production = true;
    bool SuppressLog = true;
    /// For the install-referrer integration; empty for none.
    std::string SocialAppId;
    bool SendInBackground = false;
    /// How many of the latest `AttributionEvent::DeduplicationId`s are remembered.
    std::size_t MaxDeduplicationIds = 0;
    engine::Callback<const Attribution&> OnAttributionChanged;
};

struct AttributionEvent {
    std::string Token;
    std::optional<double> Revenue;
    std::string Currency;
    std::string TransactionId;
    std::string ProductId;
    /// An event that repeats a remembered id is dropped.
    std::string DeduplicationId;
    std::vector<std::pair<std::string, std::string>> CallbackParameters;
};

struct AttributionAdRevenue {
    std::string Source;
    double Revenue = 0.0;
    std::string Currency;
    std::string Network;
    std::string Unit;
    std::string Placement;
};

/// The outside service that tells which campaign brought a player, and is told what that player earned.
class IAttributionSdk : public Replaceable<IAttributionSdk> {
public:
    /// The `Source` of revenue that the ad mediation reports.
    static constexpr const char* MediationSource = "mediation_sdk";
    enum class Authorization { NotDetermined, Restricted, Denied, Authorized };

    static std::unique_ptr<IAttributionSdk> MakeLocal();

    virtual void Start(AttributionConfig config) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
    virtual Authorization TrackingAuthorization() const = 0;
    virtual void RequestTrackingAuthorization() = 0;
};

} // namespace platform
