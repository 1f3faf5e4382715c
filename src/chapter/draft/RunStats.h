#pragma once

#include "engine/core/Event.h"

#include <map>
#include <string_view>

namespace chapter {

enum class StatType {
    Damage,
    FireRate,
    ProjectileCount,
    ProjectileSpeed,
    ProjectileSize,
    XpGain,
    MaxBounce,
    EnergyGain
};

std::string_view NameOf(StatType type);

struct StatModifier {
    StatType Type = StatType::Damage;
    float Flat = 0.0f;
    /// A fraction: 0.15 is 15 % more.
    float Percent = 0.0f;
};

/// The bonuses that a run's skills have given to the character's throwing.
class RunStats {
public:
    engine::Event<> OnChanged;

    void Add(StatModifier modifier);
    /// The flat bonuses are added first, and the percentages then apply together.
    float Get(StatType type, float baseValue) const;
    int GetInt(StatType type, float baseValue) const;
    void Reset();

private:
    std::map<StatType, StatModifier> _sums;
};

} // namespace chapter
