#pragma once

#include "engine/core/Json.h"

namespace services::sdk {

/// One value of the SDK's remote configuration, readable as any type.
class IConfigValue {
public:
    virtual ~IConfigValue() = default;

    virtual bool BooleanValue() const = 0;
    virtual double DoubleValue() const = 0;
    virtual std::int64_t LongValue() const = 0;
    virtual std::string StringValue() const = 0;
};

/// Where the host reads the ad settings that can be tuned from afar.
class IRemoteConfigsManager {
public:
    virtual ~IRemoteConfigsManager() = default;

    virtual bool IsInitialized() const = 0;
    /// Unix seconds; 0 before the first fetch.
    virtual std::int64_t LastSuccessfulFetchTimeStamp() const = 0;
    virtual bool IsFirstFetchCompleted() const = 0;
    virtual bool IsFirstFetchSuccessful() const = 0;
    virtual void CheckApplyLastFetchedConfigs() = 0;
    /// The defaults are flags, integers and texts.
    virtual void Initialize(const engine::Json::Object& defaultConfigs) = 0;
    /// Starts fetching.
    virtual void Run() = 0;
    /// Null when there is no such key.
    virtual const IConfigValue* GetValue(std::string_view key) const = 0;
};

} // namespace services::sdk
