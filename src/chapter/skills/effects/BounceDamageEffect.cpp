/*
 * Each pick files a threshold with an amount, and a bounce deals the sum of the bonuses that apply
 * in a single blow.
 */
#include "chapter/skills/effects/BounceDamageEffect.h"

#include "battle/blocks/Block.h"
#include "battle/health/Health.h"
#include "chapter/draft/SkillConfig.h"
#include "chapter/draft/SkillDef.h"

namespace chapter {

using battle::Block;

void BounceDamageEffect::setUp(const SkillDef& def)
{
    const Bonus bonus{.Threshold = def.GetInt("trigger_at_bounce", 0), .Amount = def.GetInt("amount", 0)};
    if (bonus.Threshold > 0) {
        _bonuses.push_back(bonus);
    }
}

void BounceDamageEffect::OnStacked(const SkillDef& def, int /*rank*/)
{
    setUp(def);
}

void BounceDamageEffect::OnBallBounce(const battle::BallBounceInfo& info)
{
    const bool cumulative = context().Config && context().Config->BounceDamageCumulative;
    int sum = 0;
    for (const Bonus& bonus : _bonuses) {
        // With bonuses of 10 at bounce 3 and 20 at bounce 5, bounce 5 gives 30 if cumulative and
        // 20 if not; bounce 4 gives 10 or nothing.
        if (cumulative ? info.BounceCount >= bonus.Threshold : info.BounceCount == bonus.Threshold) {
            sum += bonus.Amount;
        }
    }
    if (sum <= 0) {
        return;
    }
    if (Block* enemy = enemyHit(info)) {
        enemy->Health().ApplyDamage(sum);
    }
    // Played even if the bounce met no enemy.
    play(Key, info.Position);
}

} // namespace chapter
