#pragma once

#include "chapter/draft/SkillDef.h"

#include <map>

namespace chapter {

/// A named group of skills. A draft offers one skill of each pool.
struct SkillPoolDef {
    std::string Name;
    std::vector<std::string> Skills;

    void Members(engine::JsonMembers& json);
};

/// How skills are drawn, and the pacing of a level-up.
struct SkillConfig {
    static constexpr int DefaultVarietyRerolls = 3;

    /// Every run overwrites it with the bounces of the equipped shuriken.
    int BaseMaxBounce = 5;
    /// The next three only count while the pool draw is off.
    int VarietyRerolls = DefaultVarietyRerolls;
    bool RarityAffectsDropRate = false;
    std::map<std::string, float> RarityWeightMultipliers;
    bool BounceDamageCumulative = false;
    bool PoolDrawEnabled = true;
    std::vector<SkillPoolDef> Pools;
    float LevelUpSafeWaitMaxSeconds = 6.0f;
    float LevelUpSafeEnemyRadius = 2.5f;
    float LevelUpResumeRampSeconds = 0.4f;
    float LevelUpResumeGraceSeconds = 0.5f;

    float RarityMultiplier(SkillRarity rarity) const;

    void Members(engine::JsonMembers& json);
};

} // namespace chapter
