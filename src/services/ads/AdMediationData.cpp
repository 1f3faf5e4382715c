/*
 * Reads the mediation setup from JSON and folds its two network lists into one list with an entry
 * for each host. The `FromJson` readers build the tree from the top down, and their array
 * counterparts share `readList`, so an absent list and an empty one look the same afterwards.
 * `MergeNetworkData` then works on that tree in place, writing the ratios for each format into it
 * before it copies the result out.
 */
#include "services/ads/AdMediationData.h"

#include "engine/core/Json.h"

#include <algorithm>

namespace services {

using engine::Json;

namespace {

// A list that is present therefore has at least one element. One element that throws abandons the
// whole list.
template <class T>
typename T::List readList(const Json* array)
{
    if (!array || array->Items().empty()) {
        return std::nullopt;
    }
    std::vector<T> list;
    for (const Json& item : array->Items()) {
        list.push_back(T::FromJson(item));
    }
    return list;
}

} // namespace

AdUnitData AdUnitData::FromJson(const Json& object)
{
    return {.ad_unit_id = object.At("ad_unit_id").AsString(), .ad_unit_ratio = object.At("ad_unit_ratio").AsInt()};
}

AdUnitData::List AdUnitData::ArrayFromJson(const Json* array)
{
    return readList<AdUnitData>(array);
}

AdNetworkData AdNetworkData::FromJson(const Json& object)
{
    // The host and ratio go through `At` because they are required; the unit lists go through
    // `Find` because a network may lack some formats.
    return {.ad_host = object.At("ad_host").AsString(),
            .ad_ratio = object.At("ad_ratio").AsInt(),
            .ad_banners = AdUnitData::ArrayFromJson(object.Find("ad_banners")),
            .ad_interstitials = AdUnitData::ArrayFromJson(object.Find("ad_interstitials")),
            .ad_video_list = AdUnitData::ArrayFromJson(object.Find("ad_video_list"))};
}

AdNetworkData::List AdNetworkData::ArrayFromJson(const Json* array)
{
    return readList<AdNetworkData>(array);
}

IAdType AdNetworkData::GetAdType() const
{
    // The match is exact, including case. `House` has no host name here, so this method never
    // returns it.
    for (const auto& [host, type] : {std::pair{"sorvit", IAdType::Sorvit},
                                     {"belmora", IAdType::Belmora},
                                     {"quillan", IAdType::Quillan},
                                     {"dravik", IAdType::Dravik},
                                     {"nuvola", IAdType::Nuvola}}) {
        if (ad_host == host) {
            return type;
        }
    }
    return IAdType::Invalid;
}

std::optional<AdMediationData> AdMediationData::FromJson(const Json* object)
{
    if (!object || object->IsNull()) {
        return std::nullopt;
    }
    return AdMediationData{.adnetwork_nonincentive =
                               AdNetworkData::ArrayFromJson(object->Find("adnetwork_nonincentive")),
                           .adnetwork_incentive = AdNetworkData::ArrayFromJson(object->Find("adnetwork_incentive"))};
}

// For example, sorvit 70 and belmora 30 in the first list with belmora 40 and dravik 60 in the
// second give three entries: sorvit with 70 for banners and interstitials and 0 for videos,
// belmora with 30, 30 and 40, and dravik with 0, 0 and 60.
std::vector<AdNetworkData> AdMediationData::MergeNetworkData()
{
    if (!adnetwork_nonincentive) {
        throw engine::InvalidOperation("There are no networks for banners and interstitials");
    }
    // These point into the two member lists, so neither list may grow or shrink until the copies
    // are made below.
    std::vector<AdNetworkData*> entries;
    const auto entryOf = [&](const AdNetworkData& network) {
        const auto found = std::ranges::find(entries, network.ad_host, &AdNetworkData::ad_host);
        return found == entries.end() ? nullptr : *found;
    };
    for (AdNetworkData& network : *adnetwork_nonincentive) {
        if (entryOf(network)) {
            throw engine::InvalidOperation("The ad network " + network.ad_host + " is listed twice");
        }
        network.ad_interstitial_ratio = network.ad_ratio;
        network.ad_banner_ratio = network.ad_ratio;
        entries.push_back(&network);
    }
    if (adnetwork_incentive) {
        for (AdNetworkData& network : *adnetwork_incentive) {
            AdNetworkData* entry = entryOf(network);
            if (entry) {
                // Only the videos and their ratio come from the second list; the entry keeps its
                // own `ad_ratio`, banners and interstitials. A host repeated within the second
                // list also lands here, and its later videos and ratio replace the earlier ones.
                entry->ad_video_list = network.ad_video_list;
            } else {
                entry = entries.emplace_back(&network);
            }
            entry->ad_video_ratio = network.ad_ratio;
        }
    }
    std::vector<AdNetworkData> merged;
    for (const AdNetworkData* entry : entries) {
        merged.push_back(*entry);
    }
    return merged;
}

} // namespace services
