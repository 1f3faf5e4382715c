/*
 * Declares a manager that answers from a map of defaults and hands out pointers to its entries,
 * which convert themselves when read. `Initialize` has to run before `GetValue` can find anything.
 */
#pragma once

#include "services/sdk/config/IRemoteConfigsManager.h"

#include <map>

namespace services::sdk {

class IMainAppService;

/// A remote configuration that fetches nothing: the defaults it is given stay in force.
class DummyRemoteConfigsManager final : public IRemoteConfigsManager {
public:
    explicit DummyRemoteConfigsManager(IMainAppService& appService) : _appService(appService) {}

    bool IsInitialized() const override { return _isInitialized; }
    // Both time stamps share one field, which `Run` sets, because no fetch can fail here.
    std::int64_t LastSuccessfulFetchTimeStamp() const override { return _lastFetch; }
    std::int64_t LastFetchTimeStamp() const { return _lastFetch; }
    // There is nothing to wait for, so the first fetch counts as done even before `Run`.
    bool IsFirstFetchCompleted() const override { return true; }
    bool IsFirstFetchSuccessful() const override { return true; }
    void CheckApplyLastFetchedConfigs() override;
    void Initialize(const engine::Json::Object& defaultConfigs) override;
    void Run() override;
    const IConfigValue* GetValue(std::string_view key) const override;

private:
    /// A default of one type, converted on demand to the others.
    class DefaultValue final : public IConfigValue {
    public:
        explicit DefaultValue(engine::Json rawValue) : _rawValue(std::move(rawValue)) {}

        bool BooleanValue() const override;
        double DoubleValue() const override;
        std::int64_t LongValue() const override;
        std::string StringValue() const override;

    private:
        engine::Json _rawValue;
    };

    // `std::less<>` allows a search by `string_view` without building a string. Entries keep their
    // address when others are added, so pointers from `GetValue` stay good.
    std::map<std::string, DefaultValue, std::less<>> _defaultValues;
    // Not owned: the service must outlive the manager.
    IMainAppService& _appService;
    bool _isInitialized = false;
    std::int64_t _lastFetch = 0;
};

} // namespace services::sdk
