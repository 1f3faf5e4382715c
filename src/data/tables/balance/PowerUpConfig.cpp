/*
 * Assembles a mode's power-up balance from one JSON object, handing each nested object to its own
 * config type.
 */
#include "data/tables/balance/PowerUpConfig.h"

#include "data/json/JsonObjectExtensions.h"

namespace data {

using namespace JsonObjectExtensions;

PowerUpConfig::PowerUpConfig(const JsonValue& json)
{
    HealthInscrease = parseJsonFloat(json, "health_increase");
    // The member hides the type of the same name inside this struct, so the template argument
    // needs the data:: prefix.
    FreezeConfig = parseJsonObj<data::FreezeConfig>(json, "freeze_config");
    BombConfig = parseJsonObj<data::BombConfig>(json, "bomb_config");
    DoubleThrowConfig = parseJsonObj<data::DoubleThrowConfig>(json, "double_throw_config");
    FireBreathConfig = parseJsonObj<data::FireBreathConfig>(json, "fire_breath_config");
    LevelUpConfig = parseJsonObj<data::LevelUpConfig>(json, "level_up_config");
}

} // namespace data
