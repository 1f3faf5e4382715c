#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// Stops game time while one of a run's screens is open, and lets it go again at once or gradually.
class TimeFreeze final : public engine::Component {
public:
    /// Also cuts a gradual release short.
    void Engage();
    void Release();
    /// The time scale rises evenly over that many real seconds.
    void ReleaseOver(float seconds);

private:
    void OnDestroy() override { Release(); }
    engine::Task<> ramp(float seconds);

    int _scalerId = 0;
    engine::TaskGroup _ramp;
};

} // namespace foundation
