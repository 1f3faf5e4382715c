#pragma once

#include "services/remote/IRemoteConfigService.h"

namespace services {

/// Gives the platform's remote configuration the game's defaults, and publishes what it has in force.
class RemoteConfigService final : public IRemoteConfigService {
public:
    /// Waits ten seconds at most for the platform.
    engine::Task<> Initialize() override;

    bool IsFetchDataCompleted() const override { return _adConfigurationData.has_value(); }
    std::optional<AdConfigurationData> GetAdConfigurationData() const override { return _adConfigurationData; }
    void FetchData() override;
    std::int64_t GetIntByKey(std::string_view key) const override;
    std::string GetStringByKey(std::string_view key) const override;
    bool GetBooleanByKey(std::string_view key) const override;
    void SetUpdateAdsDataCallback(engine::Callback<const AdConfigurationData&> callback) override;

private:
    void start();
    void updateData();

    bool _isInited = false;
    std::optional<AdConfigurationData> _adConfigurationData;
    engine::Callback<const AdConfigurationData&> _onUpdateAdsData;
};

} // namespace services
