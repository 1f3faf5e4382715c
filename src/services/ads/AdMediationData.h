#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Json;
}

namespace services {

enum class IAdType { Invalid, Sorvit, Belmora, Quillan, Dravik, Nuvola, House };

/// An ad unit and its share of a network's requests.
struct AdUnitData {
    using List = std::optional<std::vector<AdUnitData>>;

    std::string ad_unit_id;
    int ad_unit_ratio = 0;

    /// The readers throw a `JsonError` for a missing name or ratio. No array, or an empty one, gives no list.
    static AdUnitData FromJson(const engine::Json& object);
    static List ArrayFromJson(const engine::Json* array);
};

/// An ad network, its units and its share of each format.
struct AdNetworkData {
    using List = std::optional<std::vector<AdNetworkData>>;

    std::string ad_host;
    int ad_ratio = 0;
    AdUnitData::List ad_banners;
    int ad_banner_ratio = 0;
    AdUnitData::List ad_interstitials;
    int ad_interstitial_ratio = 0;
    AdUnitData::List ad_video_list;
    int ad_video_ratio = 0;

    static AdNetworkData FromJson(const engine::Json& object);
    static List ArrayFromJson(const engine::Json* array);
    IAdType GetAdType() const;
};

/// The networks for banners and interstitials, and those for rewarded videos.
struct AdMediationData {
    AdNetworkData::List adnetwork_nonincentive;
    AdNetworkData::List adnetwork_incentive;

    static std::optional<AdMediationData> FromJson(const engine::Json* object);
    /// One entry for each host, which the lists keep too. Throws unless there is a first list of distinct hosts.
    std::vector<AdNetworkData> MergeNetworkData();
};

} // namespace services
