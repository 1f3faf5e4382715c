/*
 * Writes attribution events and ad revenue as lines of one local file, and answers Start within
 * the call. An event with a deduplication id passes through remember first, which drops repeats of
 * recent ids, so Start has to come before such events to set how many are kept.
 */
#include "platform/analytics/LocalAttribution.h"

#include <algorithm>

namespace platform {

std::unique_ptr<IAttributionSdk> IAttributionSdk::MakeLocal()
{
    return std::make_unique<LocalAttribution>();
}

void LocalAttribution::Start(AttributionConfig config)
{
    // Until this is set the limit is 0, and remember drops each id as soon as it has stored it.
    _maxRecentIds = config.MaxDeduplicationIds;
    config.OnAttributionChanged(Attribution{.Network = "Organic"});
}

void LocalAttribution::TrackEvent(const AttributionEvent& event)
{
    // An event with an empty id is written every time.
    if (!event.DeduplicationId.empty() && !remember(event.DeduplicationId)) {
        return;
    }
    engine::Json parameters = engine::Json::Object();
    for (const auto& [key, value] : event.CallbackParameters) {
        parameters.Set(key, value);
    }
    engine::Json::Object line = {{"event", event.Token}, {"parameters", std::move(parameters)}};
    if (event.Revenue) {
        line.push_back({"revenue", *event.Revenue});
        line.push_back({"currency", event.Currency});
    }
    _file.Append(std::move(line));
}

void LocalAttribution::TrackAdRevenue(const AttributionAdRevenue& revenue)
{
    _file.Append({{"ad_revenue", revenue.Revenue},
                  {"currency", revenue.Currency},
                  {"source", revenue.Source},
                  {"network", revenue.Network},
                  {"unit", revenue.Unit},
                  {"placement", revenue.Placement}});
}

bool LocalAttribution::remember(const std::string& deduplicationId)
{
    if (std::ranges::find(_recentIds, deduplicationId) != _recentIds.end()) {
        return false;
    }
    _recentIds.push_back(deduplicationId);
    // The oldest id goes first: with a limit of 2, after a, b and c another a is accepted again.
    if (_recentIds.size() > _maxRecentIds) {
        _recentIds.pop_front();
    }
    return true;
}

} // namespace platform
