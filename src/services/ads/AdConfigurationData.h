#pragma once

#include <string>

namespace engine {
class JsonMembers;
}

namespace services {

/// The game's own note of its ad units, as shipped or as the remote configuration gives them.
struct AdConfigurationData {
    std::string Remote_URL;
    std::string Sorvit_Banner_AUID;
    std::string Sorvit_Interstitial_AUID;
    std::string Sorvit_Rewarded_AUID;

    std::string ToJsonString() const;
    /// The empty text changes nothing.
    void LoadFromJson(const std::string& json);
    void Members(engine::JsonMembers& json);
};

} // namespace services
