#pragma once

#include "data/tables/balance/BombConfig.h"
#include "data/tables/balance/DoubleThrowConfig.h"
#include "data/tables/balance/FireBreathConfig.h"
#include "data/tables/balance/FreezeConfig.h"
#include "data/tables/balance/LevelUpConfig.h"

namespace data {

/// The balance of the five power-ups, for one game mode.
struct PowerUpConfig {
    PowerUpConfig() = default;
    explicit PowerUpConfig(const JsonValue& json);

    /// Hit points that an item gains for each one dropped before it in the run.
    float HealthInscrease = 0.0f;
    data::FreezeConfig FreezeConfig;
    data::BombConfig BombConfig;
    data::DoubleThrowConfig DoubleThrowConfig;
    data::FireBreathConfig FireBreathConfig;
    data::LevelUpConfig LevelUpConfig;
};

} // namespace data
