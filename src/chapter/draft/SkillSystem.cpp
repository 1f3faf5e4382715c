/*
 * Turns a drafted skill into a plain number on one of two shared stat holders, and gives back a
 * log line that says what happened. Apply chooses the path by effect type: attribute upgrades are
 * looked up by name in a fixed table and added to the run's stats, while power-up upgrades are
 * added under the names the skill gives. A line that opens with [runtime] or [stage] means that
 * neither holder was changed.
 */
#include "chapter/draft/SkillSystem.h"

#include "chapter/draft/RunStats.h"
#include "chapter/draft/SkillDef.h"
#include "player/powerups/PowerUpStats.h"

#include <algorithm>
#include <fmt/format.h>

namespace chapter {

namespace {

struct Attribute {
    std::string_view name;
    StatType stat = StatType::Damage;
    bool isPercent = false;
};

// Damage has two names: ball_damage adds a flat amount and damage_percent a percentage, so
// isPercent, not the stat, decides which field is filled.
constexpr std::array Attributes{
    Attribute{"fire_rate_percent", StatType::FireRate, true},
    Attribute{"max_bounce", StatType::MaxBounce, false},
    Attribute{"projectile_speed_percent", StatType::ProjectileSpeed, true},
    Attribute{"energy_gain_percent", StatType::EnergyGain, true},
    Attribute{"ball_damage", StatType::Damage, false},
    Attribute{"damage_percent", StatType::Damage, true},
};

std::string leftToRuntime(const SkillDef& def, std::string_view why)
{
    return fmt::format("[runtime] {} ({})", def.Id, why);
}

} // namespace

std::string SkillSystem::Apply(const SkillDef& def)
{
    switch (def.EffectType()) {
    case SkillEffectType::AttributeUpgrade:
        return applyAttribute(def);
    case SkillEffectType::PowerUpUpgrade:
        return applyPowerUp(def);
    default:
        return leftToRuntime(def, NameOf(def.EffectType()));
    }
}

std::string SkillSystem::applyAttribute(const SkillDef& def)
{
    // Comes before the table lookup, or a bonus tied to a bounce would be added unconditionally.
    if (def.HasParam("trigger_at_bounce")) {
        return leftToRuntime(def, "bounce-conditional attribute");
    }
    const std::string name = def.GetString("attribute");
    const auto attribute = std::ranges::find(Attributes, name, &Attribute::name);
    if (attribute == Attributes.end()) {
        return fmt::format("[stage] AttributeUpgrade '{}' unknown attribute '{}'", def.Id, name);
    }
    const float amount = def.GetFloat("amount", 0.0f);
    // Percentages are held as fractions: an amount of 0.25 is added as 0.25 and logged as +25%.
    if (attribute->isPercent) {
        _stats.Add({.Type = attribute->stat, .Percent = amount});
        return fmt::format("AttributeUpgrade '{}' -> {} +{:g}%", def.Id, NameOf(attribute->stat), amount * 100.0f);
    }
    _stats.Add({.Type = attribute->stat, .Flat = amount});
    return fmt::format("AttributeUpgrade '{}' -> {} +{:g} flat", def.Id, NameOf(attribute->stat), amount);
}

std::string SkillSystem::applyPowerUp(const SkillDef& def)
{
    const std::string powerUp = def.GetString("powerup");
    const std::string attribute = def.GetString("attribute");
    // Checked before anything is added, so a half-filled skill leaves the power-up stats as they
    // were.
    if (powerUp.empty() || attribute.empty()) {
        return fmt::format("[stage] PowerUpUpgrade '{}' missing powerup/attribute", def.Id);
    }
    const float amount = def.GetFloat("amount", 0.0f);
    _powerUps.Add(powerUp, attribute, amount);
    return fmt::format("PowerUpUpgrade '{}' -> {}.{} +{:g}", def.Id, powerUp, attribute, amount);
}

} // namespace chapter
