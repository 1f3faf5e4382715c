/*
 * Maps the JSON settings of the skill draft onto their fields and answers how strongly a rarity
 * weighs in a draw.
 */
#include "chapter/draft/SkillConfig.h"

#include "chapter/ConfigFile.h"
#include "engine/core/JsonRecord.h"

namespace chapter {

void SkillPoolDef::Members(engine::JsonMembers& json)
{
    json("name", Name);
    json("skills", Skills);
}

float SkillConfig::RarityMultiplier(SkillRarity rarity) const
{
    // The keys are the names that `NameOf` gives, such as "Epic", and have to match exactly.
    const auto found = RarityWeightMultipliers.find(std::string(NameOf(rarity)));
    // A multiplier of 0 or less counts as 1, so it cannot remove a rarity from the draw. With only
    // "Epic" set to 0.5, Epic weighs 0.5 and Rare stays at 1.
    const bool applies = RarityAffectsDropRate && found != RarityWeightMultipliers.end() && found->second > 0.0f;
    return applies ? found->second : 1.0f;
}

void SkillConfig::Members(engine::JsonMembers& json)
{
    json("base_max_bounce", BaseMaxBounce);
    json("variety_rerolls", VarietyRerolls);
    json("rarity_affects_drop_rate", RarityAffectsDropRate);
    json("rarity_weight_multipliers", RarityWeightMultipliers);
    json("bounce_damage_cumulative", BounceDamageCumulative);
    json("pool_draw_enabled", PoolDrawEnabled);
    ListWithGaps(json, "pools", Pools);
    json("levelup_safe_wait_max_seconds", LevelUpSafeWaitMaxSeconds);
    json("levelup_safe_enemy_radius", LevelUpSafeEnemyRadius);
    json("levelup_resume_ramp_seconds", LevelUpResumeRampSeconds);
    json("levelup_resume_grace_seconds", LevelUpResumeGraceSeconds);
}

} // namespace chapter
