/*
 * Bounces lay timed zones, and a check every CheckSeconds moves each enemy within reach a step
 * towards the nearest centre. An enemy must be held through EnemyCc before it is moved, and the
 * token it gives is kept in `_held` until the enemy is released. Each check first lets go of those
 * out of reach, then holds and moves the rest.
 */
#include "chapter/skills/effects/VacuumEffect.h"

#include "battle/blocks/Block.h"
#include "chapter/draft/SkillDef.h"
#include "chapter/skills/EnemyCc.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace chapter {

using battle::Block;
using engine::Task;
using engine::Vec2;

namespace {

constexpr float CheckSeconds = 0.05f;
/// Nearer than this, a point has no side of the character.
constexpr float LeastOffset = 0.01f;

} // namespace

void VacuumEffect::setUp(const SkillDef& def)
{
    _every = def.GetInt("every_bounce", _every);
    _duration = def.GetFloat("duration", _duration);
    _radius = def.GetFloat("radius", _radius);
    _pullSpeed = def.GetFloat("pull_speed", _pullSpeed);
    _mcSafeRadius = def.GetFloat("mc_safe_radius", _mcSafeRadius);
}

void VacuumEffect::OnBallBounce(const battle::BallBounceInfo& info)
{
    if (isEvery(_every, info)) {
        _zones.Add(info.Position, _duration);
        play(Key, info.Position);
    }
}

Task<> VacuumEffect::RunLoop()
{
    return repeat(CheckSeconds, [this] { check(); });
}

void VacuumEffect::check()
{
    _zones.RemoveExpired();
    const auto isOver = [this](const Hold& held) {
        return !held.Enemy.Live() || !_zones.Within(held.Enemy->Position(), _radius);
    };
    // Released before they are erased, since the token needed for it is lost with the entry.
    for (const Hold& held : _held) {
        if (isOver(held)) {
            EnemyCc::ReleasePull(held.Enemy, held.Token);
        }
    }
    std::erase_if(_held, isOver);

    _heldNow.clear();
    for (const Hold& held : _held) {
        _heldNow.push_back(held.Enemy.Live());
    }
    std::ranges::sort(_heldNow);
    // The field lists each enemy once, so one held in this check need not be looked up again.
    for (Block* enemy : blocks()) {
        const Vec2 position = enemy->Position();
        const std::optional<Vec2> center = _zones.Nearest(position, _radius);
        // The hold is asked for only when a zone is in reach, so enemies elsewhere are left free.
        if (center && hold(*enemy)) {
            // The step assumes that a check comes on time: at the default speed it is 4 * 0.05 =
            // 0.2 units, and MoveTowards does not overshoot the centre.
            const Vec2 next = engine::MoveTowards(position, *center, _pullSpeed * CheckSeconds);
            EnemyCc::Place(*enemy, clearOfCharacter(next, position));
        }
    }
}

/// False for an enemy that cannot be held.
bool VacuumEffect::hold(Block& enemy)
{
    // Already held from an earlier check; holding it again would add a second token for the same
    // enemy.
    if (std::ranges::binary_search(_heldNow, &enemy)) {
        return true;
    }
    const int token = EnemyCc::HoldForPull(enemy);
    if (token == EnemyCc::NoHold) {
        return false;
    }
    _held.push_back({.Enemy = enemy, .Token = token});
    return true;
}

Vec2 VacuumEffect::clearOfCharacter(Vec2 next, Vec2 previous) const
{
    if (!context().McTransform) {
        return next;
    }
    const Vec2 character = context().McTransform->Position();
    const float distance = engine::Distance(character, next);
    if (distance >= _mcSafeRadius) {
        return next;
    }
    // Moves a point that is too near out to the safe radius on its own side: with the character at
    // (0, 0) and a radius of 1.5, (0.6, 0.8) becomes (0.9, 1.2). A point almost on the character
    // takes its side from where the enemy stood before.
    return character + DirectionOrUp((distance < LeastOffset ? previous : next) - character) * _mcSafeRadius;
}

// Zones may still be running here, so every hold left is released by hand; no later check would do
// it.
void VacuumEffect::Dispose()
{
    for (const Hold& held : _held) {
        EnemyCc::ReleasePull(held.Enemy, held.Token);
    }
    _held.clear();
    _heldNow.clear();
    _zones.Clear();
}

} // namespace chapter
