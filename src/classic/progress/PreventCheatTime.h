#pragma once

#include "engine/core/DateTime.h"
#include "foundation/SingletonComponent.h"

namespace classic {

/// The clock guard. It measures each pause of the app by a clock that the player cannot set, and so notices when the
/// calendar was changed meanwhile.
class PreventCheatTime final : public foundation::SingletonComponent<PreventCheatTime> {
public:
    PreventCheatTime();

    /// Whether the calendar was changed during the last pause.
    bool IsUserCheatTime() const { return _isUserCheatTime; }
    /// The true length of the last pause, in seconds.
    double TotalTimePause() const { return _totalTimePause; }
    engine::DateTime TimeNetwork() const { return _timeNetwork; }

    /// Measures the pause at every call, but judges it only once.
    void CheckTimeCheatAfterPause();
    /// Whether the device's clock is more than ten minutes off the network's.
    engine::Task<bool> IsUserCheat();
    /// UTC by the server of the setting "network_time_host"; the device's own when there is no answer.
    engine::Task<engine::DateTime> GetNetworkTime();

private:
    void OnAppPause(bool paused) override;
    void markPause();

    engine::DateTime _dateTimeBeforePause;
    engine::DateTime _timeNetwork;
    double _totalSecondBeforePause = 0.0;
    double _totalTimePause = 0.0;
    bool _isCheckCheatAfterPause = false;
    bool _isUserCheatTime = false;
};

} // namespace classic
