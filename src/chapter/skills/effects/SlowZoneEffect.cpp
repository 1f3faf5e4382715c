/*
 * Bounces lay timed zones, and a check every CheckSeconds compares who stands in one with who is
 * slowed already. The speed multiplier is applied once on entering and undone once on leaving, so
 * `_slowed` must match exactly the enemies that carry it; Dispose undoes it for those left.
 */
#include "chapter/skills/effects/SlowZoneEffect.h"

#include "battle/blocks/Block.h"
#include "battle/blocks/BlockMove.h"
#include "chapter/draft/SkillDef.h"

#include <algorithm>

namespace chapter {

using battle::Block;
using engine::Ref;
using engine::Task;

namespace {

constexpr float CheckSeconds = 0.1f;

} // namespace

void SlowZoneEffect::setUp(const SkillDef& def)
{
    _every = def.GetInt("every_bounce", _every);
    _duration = def.GetFloat("duration", _duration);
    _radius = def.GetFloat("radius", _radius);
    // `slow_mult` wins over `slow_percent`, which is the share of speed taken away: 0.4 there
    // gives a multiplier of 0.6. With neither, the present value comes back.
    const float mult = def.GetFloat("slow_mult", 1.0f - def.GetFloat("slow_percent", 1.0f - _slowMult));
    // Zero must stay out because leaving a zone divides by this value, and 1 or more would not
    // slow.
    if (mult > 0.0f && mult < 1.0f) {
        _slowMult = mult;
    }
}

void SlowZoneEffect::OnBallBounce(const battle::BallBounceInfo& info)
{
    if (isEvery(_every, info)) {
        _zones.Add(info.Position, _duration);
        play(Key, info.Position);
    }
}

Task<> SlowZoneEffect::RunLoop()
{
    return repeat(CheckSeconds, [this] { check(); });
}

void SlowZoneEffect::check()
{
    _zones.RemoveExpired();
    // An enemy's next life starts at full speed, and is owed nothing.
    std::erase_if(_slowed, [](const Ref<Block>& enemy) { return !enemy.Live(); });
    _wasSlowed.clear();
    for (const Ref<Block>& enemy : _slowed) {
        _wasSlowed.push_back(enemy.Live());
    }
    std::ranges::sort(_wasSlowed);
    // The field lists each enemy once, so what this check changes need not be looked up again.
    _leaving.clear();
    for (Block* enemy : blocks()) {
        // One zone in reach is enough, so passing from one into another that overlaps it changes
        // nothing.
        const bool inside = _zones.Within(enemy->Position(), _radius);
        const bool wasSlowed = std::ranges::binary_search(_wasSlowed, enemy);
        if (inside && !wasSlowed) {
            enemy->BlockMove().ApplySpeedMultiplier(_slowMult);
            _slowed.emplace_back(enemy);
        } else if (!inside && wasSlowed) {
            // The inverse takes back just this effect's share: 0.7 times 1 / 0.7 is 1.
            enemy->BlockMove().ApplySpeedMultiplier(1.0f / _slowMult);
            _leaving.push_back(enemy);
        }
    }
    if (!_leaving.empty()) {
        std::ranges::sort(_leaving);
        std::erase_if(_slowed,
                      [&](const Ref<Block>& enemy) { return std::ranges::binary_search(_leaving, enemy.Live()); });
    }
}

void SlowZoneEffect::Dispose()
{
    for (const Ref<Block>& enemy : _slowed) {
        if (enemy.Live()) {
            enemy->BlockMove().ApplySpeedMultiplier(1.0f / _slowMult);
        }
    }
    _slowed.clear();
    _zones.Clear();
}

} // namespace chapter
