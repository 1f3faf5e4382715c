#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "services/IService.h"
#include "services/ads/AdConfigurationData.h"

#include <optional>

namespace services {

/// The game's tunable settings: its built-in defaults, unless the remote configuration has others.
class IRemoteConfigService : public virtual IService {
public:
    virtual bool IsFetchDataCompleted() const = 0;
    /// Nothing before the first `FetchData`.
    virtual std::optional<AdConfigurationData> GetAdConfigurationData() const = 0;
    /// Publishes the values in force and raises success. While the service is not ready, nothing is raised.
    virtual void FetchData() = 0;
    virtual std::int64_t GetIntByKey(std::string_view key) const = 0;
    virtual std::string GetStringByKey(std::string_view key) const = 0;
    virtual bool GetBooleanByKey(std::string_view key) const = 0;
    virtual void SetUpdateAdsDataCallback(engine::Callback<const AdConfigurationData&> callback) = 0;

    // A handler is given as to any event.
    void AddFetchSuccessCallback(auto... handler) { OnFetchSuccess.Subscribe(handler...); }
    void AddFetchFailureCallback(auto... handler) { OnFetchFailure.Subscribe(handler...); }
    void AddFetchPendingCallback(auto... handler) { OnFetchPending.Subscribe(handler...); }
    void RemoveFetchSuccessCallback(auto... handler) { OnFetchSuccess.Unsubscribe(handler...); }
    void RemoveFetchFailureCallback(auto... handler) { OnFetchFailure.Unsubscribe(handler...); }
    void RemoveFetchPendingCallback(auto... handler) { OnFetchPending.Unsubscribe(handler...); }

protected:
    engine::Event<> OnFetchSuccess;
    engine::Event<> OnFetchFailure;
    engine::Event<> OnFetchPending;
};

} // namespace services
