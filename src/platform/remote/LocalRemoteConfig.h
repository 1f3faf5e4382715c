#pragma once

#include "platform/remote/IRemoteConfigSdk.h"

#include <map>

namespace platform {

/// Stands in for the remote-configuration service, and is ready at once. The members of "remote_config.json" in the
/// data folder, if there is one, count as the remote values. What is wrong with that file is logged and left out.
class LocalRemoteConfig final : public IRemoteConfigSdk {
public:
    static constexpr const char* FileName = "remote_config.json";

    LocalRemoteConfig();

    void CheckDependencies(engine::Callback<DependencyStatus> done) override { done(DependencyStatus::Available); }
    void SetDefaults(const engine::Json::Object& defaults) override;
    RemoteConfigValue GetValue(std::string_view key) const override;
    FetchInfo LastFetch() const override { return _lastFetch; }
    /// The file's values are in force from the start.
    void Activate(engine::Callback<> done) override { done(); }

private:
    std::map<std::string, RemoteConfigValue, std::less<>> _values;
    FetchInfo _lastFetch;
};

} // namespace platform
