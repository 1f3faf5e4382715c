#pragma once

#include "platform/analytics/IAnalyticsSdk.h"
#include "platform/analytics/JsonLinesFile.h"

namespace platform {

/// Stands in for the analytics service. It sends nothing anywhere: what would be sent goes to a file in the data
/// folder.
class LocalAnalytics final : public IAnalyticsSdk {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    void CheckDependencies(engine::Callback<DependencyStatus> done) override { done(DependencyStatus::Available); }
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view userId) override;

private:
    void write(engine::Json::Object line);

    JsonLinesFile _file{FileName};
    bool _collecting = true;
};

} // namespace platform
