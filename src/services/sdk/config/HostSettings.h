#pragma once

#include "services/sdk/ads/MediationOptions.h"
#include "services/sdk/backend/RegistrationOptions.h"

#include <optional>
#include <vector>

namespace services::sdk {

class AppConfigs;

/// Everything that the host takes from its text configuration. It is read in one go, so that a bad key shows before
/// any part has been built or any outside service started.
struct HostSettings {
    /// Throws a `ConfigError` that names the first key that is missing or of the wrong type.
    static HostSettings Read(const AppConfigs& configs);

    /// Seconds; nothing when the frame rate is not measured.
    std::optional<float> FpsUpdateInterval;
    std::string SocialAppId;
    int SessionTimeout = 0;

    std::string AttributionAppToken;
    std::vector<std::string> AttributionEventNames;
    std::vector<std::string> AttributionEventTokens;
    bool SetSocialReferrer = false;

    MediationOptions Mediation;
    bool ShowMediationDebugger = false;
    std::string TestDevices;
    bool AutoRunFirstFetch = false;

    RegistrationOptions Registration;
    std::string FeedbackEndpoint;
};

} // namespace services::sdk
