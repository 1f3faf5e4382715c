#pragma once

#include "platform/analytics/IAttributionSdk.h"
#include "platform/analytics/JsonLinesFile.h"

#include <deque>

namespace platform {

/// Stands in for the attribution service. It sends nothing anywhere: reports go to a file in the data folder, every
/// install counts as organic, and tracking is never authorised.
class LocalAttribution final : public IAttributionSdk {
public:
    static constexpr const char* FileName = "attribution.jsonl";

    void Start(AttributionConfig config) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
    Authorization TrackingAuthorization() const override { return Authorization::Restricted; }
    void RequestTrackingAuthorization() override {}

private:
    /// False for an id that is remembered already.
    bool remember(const std::string& deduplicationId);

    JsonLinesFile _file{FileName};
    std::size_t _maxRecentIds = 0;
    std::deque<std::string> _recentIds;
};

} // namespace platform
