#pragma once

#include "engine/core/Math.h"

namespace battle {

/// What the field asks of an effect of the type `ENERGY`.
class IEnergyMarker {
public:
    virtual void UpdateOriginScale(engine::Vec2 scale) = 0;
    /// How long it waits before it flies to the energy bar.
    virtual void SetDelayTime(float seconds) = 0;

protected:
    ~IEnergyMarker() = default;
};

} // namespace battle
