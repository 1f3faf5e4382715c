#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Owner.h"
#include "engine/core/TaskGroup.h"

#include <string>

namespace services::sdk {

using AppPaused = engine::Callback<bool>;
using AppPerfChanged = engine::Callback<bool>;

/// What the host does for the parts of the SDK. A notification's handler ends with its owner, or when that owner
/// unsubscribes. Routines end with the host, so a part that starts any must live as long as the host does.
class IMainAppService {
public:
    virtual ~IMainAppService() = default;

    /// The action always runs later, never inside the call.
    virtual void RunOnMainThread(engine::Callback<> action) = 0;
    virtual engine::TaskHandle StartRoutine(engine::Task<> routine) = 0;
    virtual void StopRoutine(const engine::TaskHandle& routine) = 0;

    virtual bool IsAppPaused() const = 0;
    virtual bool ShouldMuteVideoAd() const = 0;
    virtual bool IsAnalyticsReady() const = 0;
    virtual bool IsAttributionReady() const = 0;
    virtual const std::string& SocialAppId() const = 0;
    /// Switches the app's own input off and on around a full-screen ad.
    virtual void SetAppInputActive(bool active) = 0;

    virtual void SubscribeAppPause(const engine::Owner* owner, AppPaused listener) = 0;
    virtual void UnSubscribeAppPause(const engine::Owner* owner) = 0;
    virtual void SubscribeAppQuit(const engine::Owner* owner, engine::Callback<> listener) = 0;
    virtual void UnSubscribeAppQuit(const engine::Owner* owner) = 0;
    virtual void SubscribeAppPerfChanged(const engine::Owner* owner, AppPerfChanged listener) = 0;
    virtual void UnSubscribeAppPerfChanged(const engine::Owner* owner) = 0;
    virtual void SubscribeAppDateChanged(const engine::Owner* owner, engine::Callback<> onDateChanged) = 0;
    virtual void UnSubscribeAppDateChanged(const engine::Owner* owner) = 0;

    /// Asks the host to hand the current remote values to the parts.
    virtual void ShouldApplyFetchedConfigs() = 0;
};

} // namespace services::sdk
