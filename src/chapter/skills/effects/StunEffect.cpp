/*
 * Stuns the enemy struck and shows a visual on it for as long. The stun itself runs through
 * EnemyCc with `_holds`, while `_active` tracks only the visuals, which check takes down when
 * their time is up or their enemy is gone.
 */
#include "chapter/skills/effects/StunEffect.h"

#include "battle/blocks/Block.h"
#include "chapter/draft/SkillDef.h"
#include "chapter/skills/EnemyCc.h"
#include "chapter/skills/SkillVfxService.h"
#include "chapter/skills/visuals/StunVisual.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace chapter {

using battle::Block;
using engine::Object;
using engine::Task;
using engine::Time;

namespace {

constexpr float CheckSeconds = 0.05f;

} // namespace

void StunEffect::setUp(const SkillDef& def)
{
    _every = def.GetInt("every_bounce", _every);
    _duration = def.GetFloat("duration", _duration);
}

void StunEffect::OnBallBounce(const battle::BallBounceInfo& info)
{
    Block* enemy = enemyHit(info);
    if (!enemy || !isEvery(_every, info) || enemy->IsStunImmune()) {
        return;
    }
    // Comes before the search for a visual, so the enemy is stunned even if none can be spawned.
    EnemyCc::Stun(*enemy, _duration, _holds);

    const float expiry = Time::Now() + _duration;
    const auto shown = std::ranges::find(_active, enemy, [](const Active& entry) { return entry.Enemy.Live(); });
    if (shown != _active.end()) {
        // A new stun counts from now and is not added to the old: 2 seconds begun at 10 end at 12,
        // and struck again at 11, at 13. The visual already there is reused.
        shown->Expiry = expiry;
    } else if (Object* vfx = spawnPersistent(Key, enemy->Position())) {
        vfx->GetOrAdd<StunVisual>().Bind(enemy->GetObject());
        _active.push_back({.Enemy = enemy, .Vfx = vfx, .Expiry = expiry});
    }
}

Task<> StunEffect::RunLoop()
{
    return repeat(CheckSeconds, [this] { check(); });
}

void StunEffect::check()
{
    for (const Active& entry : _active) {
        if (!entry.Enemy.Live() || entry.Expiry <= Time::Now()) {
            SkillVfxService::Despawn(entry.Vfx);
        }
    }
    // An entry goes when its visual does, not when its time is up; one still standing is despawned
    // again at the next check.
    std::erase_if(_active, [](const Active& entry) { return !entry.Vfx.Live() || entry.Vfx->IsBeingDestroyed(); });
}

void StunEffect::Dispose()
{
    for (const Active& entry : _active) {
        SkillVfxService::Despawn(entry.Vfx);
    }
    _active.clear();
}

} // namespace chapter
