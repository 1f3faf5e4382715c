/*
 * Sums bonuses in a map under a joined key such as "bomb.aoe_percent", and raises an event after
 * each change.
 */
#include "player/powerups/PowerUpStats.h"

namespace player {

namespace {

std::string keyOf(std::string_view powerup, std::string_view attribute)
{
    return std::string(powerup).append(".").append(attribute);
}

} // namespace

void PowerUpStats::Add(std::string_view powerup, std::string_view attribute, float amount)
{
    if (powerup.empty() || attribute.empty()) {
        return;
    }
    // A new key starts at 0, so two additions of 0.1 give 0.2.
    _bonus[keyOf(powerup, attribute)] += amount;
    OnChanged.Raise();
}

float PowerUpStats::Get(std::string_view powerup, std::string_view attribute) const
{
    // Looks the key up without creating it, so reading an unknown bonus yields 0 and leaves the
    // map unchanged.
    const auto bonus = _bonus.find(keyOf(powerup, attribute));
    return bonus == _bonus.end() ? 0.0f : bonus->second;
}

float PowerUpStats::Apply(std::string_view powerup, std::string_view attribute, float baseValue) const
{
    return baseValue + Get(powerup, attribute);
}

void PowerUpStats::Reset()
{
    _bonus.clear();
    // Raised after the clearing, so listeners already read 0.
    OnChanged.Raise();
}

} // namespace player
