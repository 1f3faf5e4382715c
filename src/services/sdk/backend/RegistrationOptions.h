#pragma once

#include <string>

namespace services::sdk {

/// Where and how the device registers with the backend.
struct RegistrationOptions {
    std::string AnalyticsProjectId;
    std::string OGSRootAPI;
    std::string OGSUsersAPI;
    std::string OGSUsername;
    std::string OGSPassword;
    int MaxRetryCount = 0;
    /// Seconds for which a success is not repeated.
    int TimeToNextRegister = 0;
};

} // namespace services::sdk
