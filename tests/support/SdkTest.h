#pragma once

#include "engine/core/Json.h"
#include "support/PlatformTest.h"

#include <map>

namespace services::sdk {
class OrvaneApp;
}

/// A platform on which the SDK host can be started, with ways to read what the local services wrote down.
class SdkTest : public PlatformTest {
protected:
    using Names = std::vector<std::string>;
    /// Keys of the shipped "app_configs" and their new values; a key without one is left out.
    using ConfigChanges = std::map<std::string, std::optional<std::string>>;

    services::sdk::OrvaneApp& StartHost(const ConfigChanges& changes = {});

    /// The lines of a journal in the data folder that have that member.
    std::vector<engine::Json> Journal(std::string_view fileName, std::string_view member) const;
    Names AnalyticsEvents() const;
    /// The tokens.
    Names AttributionEvents() const;
    /// Each as "name=value".
    Names UserProperties() const;
    /// Those of the latest such analytics event, as JSON text.
    std::string ParametersOf(std::string_view eventName) const;

private:
    Names eventsOf(std::string_view fileName) const;

    platform::TemporaryFolder _resources;
};
