/*
 * Carries the ad settings to and from JSON, with `Members` as the one list of names that both
 * directions use.
 */
#include "services/ads/AdConfigurationData.h"

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"

namespace services {

using engine::Log;

void AdConfigurationData::Members(engine::JsonMembers& json)
{
    // The keys are part of the stored format, so renaming one stops existing JSON from filling its
    // field.
    json("Remote_URL", Remote_URL);
    json("Sorvit_Banner_AUID", Sorvit_Banner_AUID);
    json("Sorvit_Interstitial_AUID", Sorvit_Interstitial_AUID);
    json("Sorvit_Rewarded_AUID", Sorvit_Rewarded_AUID);
}

std::string AdConfigurationData::ToJsonString() const
{
    const std::string json = engine::ToJson(*this).Dump();
    Log::Info("To Json: {}", json);
    return json;
}

void AdConfigurationData::LoadFromJson(const std::string& json)
{
    if (json.empty()) {
        // Parsing and conversion finish before the assignment, so an exception from either leaves
        // the current values as they were.
        return;
    }
    *this = engine::FromJson<AdConfigurationData>(engine::Json::Parse(json, "ad configuration"));
    Log::Info("remote: {}, banner: {}, interstitial: {}, reward: {}", Remote_URL, Sorvit_Banner_AUID,
              Sorvit_Interstitial_AUID, Sorvit_Rewarded_AUID);
}

} // namespace services
