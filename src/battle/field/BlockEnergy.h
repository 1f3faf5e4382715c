#pragma once

namespace battle {

/// Marks a battle object that feeds the energy bar when it is killed.
struct BlockEnergy {
    float EnergyValue = 0.0f;
};

} // namespace battle
