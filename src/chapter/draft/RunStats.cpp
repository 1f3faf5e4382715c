/*
 * Sums a run's modifiers by stat and applies the sums to whatever base value the caller passes in.
 * No result is stored, so listeners of `OnChanged` have to ask again.
 */
#include "chapter/draft/RunStats.h"

#include "engine/core/Math.h"

namespace chapter {

std::string_view NameOf(StatType type)
{
    constexpr std::array Names{"Damage",         "FireRate", "ProjectileCount", "ProjectileSpeed",
                               "ProjectileSize", "XpGain",   "MaxBounce",       "EnergyGain"};
    return Names.at(static_cast<size_t>(type));
}

void RunStats::Add(StatModifier modifier)
{
    StatModifier& sum = _sums[modifier.Type];
    sum.Flat += modifier.Flat;
    sum.Percent += modifier.Percent;
    OnChanged.Raise();
}

float RunStats::Get(StatType type, float baseValue) const
{
    const auto sum = _sums.find(type);
    // Base 10, flat 2 and percentages 0.15 and 0.1 give (10 + 2) * 1.25 = 15.
    return sum == _sums.end() ? baseValue : (baseValue + sum->second.Flat) * (1.0f + sum->second.Percent);
}

int RunStats::GetInt(StatType type, float baseValue) const
{
    return engine::RoundToInt(Get(type, baseValue));
}

void RunStats::Reset()
{
    _sums.clear();
    OnChanged.Raise();
}

} // namespace chapter
