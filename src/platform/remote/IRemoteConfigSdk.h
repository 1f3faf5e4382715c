#pragma once

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "platform/DependencyStatus.h"
#include "platform/Replaceable.h"
#include "platform/remote/RemoteConfigValue.h"

namespace platform {

/// How the latest fetch of the remote configuration went.
struct FetchInfo {
    enum class Status { Success, Failure, Pending };

    Status LastStatus = Status::Success;
    /// Set when the fetch failed because the service throttles this device.
    std::optional<engine::DateTime> ThrottledUntil;
};

/// The outside service whose values override the game's built-in defaults. Its answers may come inside the call.
class IRemoteConfigSdk : public Replaceable<IRemoteConfigSdk> {
public:
    static std::unique_ptr<IRemoteConfigSdk> MakeLocal();

    virtual void CheckDependencies(engine::Callback<DependencyStatus> done) = 0;
    /// Flags, numbers and texts by key: `{{"game_mode", 0}, {"cpc_data_url", ""}}`.
    virtual void SetDefaults(const engine::Json::Object& defaults) = 0;
    virtual RemoteConfigValue GetValue(std::string_view key) const = 0;
    virtual FetchInfo LastFetch() const = 0;
    /// Puts the values of the latest fetch in force.
    virtual void Activate(engine::Callback<> done) = 0;
};

} // namespace platform
