/*
 * One coroutine runs the stages in turn and chooses between flying and bursting on the spot when
 * the flare ends. `Init` clears the callback and the target, so both have to be set after it, and
 * a target given after the flare is ignored.
 */
#include "player/pickups/LevelUpEffect.h"

#include "battle/Layers.h"
#include "battle/effects/EffectSpawner.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Object.h"
#include "foundation/utils/MathHelper.h"

namespace player {

using engine::Task;
using engine::Vec2;

namespace {
constexpr float Velocity = 15.0f;
constexpr float LeadShare = 0.15f;
constexpr float LiftFactor = 3.0f;
constexpr float ShrinksFrom = 0.3f;
} // namespace

battle::EffectTemplate LevelUpEffect::Template()
{
    return {Type::LEVEL_UP_ACTIVE, [](engine::Object& object) -> Effect& {
                return object.Add<LevelUpEffect>(
                    object.Add<engine::Rig>({.name = "pickups/gun_upgrade", .layer = battle::SortingLayer::Effects}));
            }};
}

LevelUpEffect& LevelUpEffect::Spawn(battle::EffectSpawner& effects, Vec2 position)
{
    return effects.Spawn<LevelUpEffect>(Type::LEVEL_UP_ACTIVE, position);
}

void LevelUpEffect::Init()
{
    OnComplete = nullptr;
    _destination.reset();
    StartRoutine(play());
}

void LevelUpEffect::JumpToTarget(const engine::Object& target)
{
    // Copies the position, so a target that moves later is not followed.
    _destination = target.Position();
}

Task<> LevelUpEffect::play()
{
    co_await _rig.Play("levelup_active").Finished();
    if (_destination) {
        _rig.Play("levelup_fly", engine::Loop::Yes);
        co_await fly(GetObject().Position(), *_destination);
    }
    _rig.Play("levelup_up").OnComplete.Subscribe(this, &LevelUpEffect::DestroyEffect);
    // Runs while the burst is still playing; the effect is destroyed only when that animation
    // completes.
    OnComplete();
}

Task<> LevelUpEffect::fly(Vec2 start, Vec2 target)
{
    // From (0, 0) to (10, 0) the lead is (1.5, 0), the control point (1.5, 4.5) and the flight 10
    // / 15 = 0.67 seconds. With no distance the loop is skipped, so nothing is divided by zero.
    const Vec2 lead = (target - start) * LeadShare;
    const Vec2 control = start + lead + Vec2{0.0f, LiftFactor * engine::Length(lead)};
    const float seconds = engine::Distance(start, target) / Velocity;
    for (float moved = 0.0f; moved < seconds; moved += engine::Time::Delta()) {
        const float t = moved / seconds;
        GetObject().SetPosition(foundation::MathHelper::GetPositionWithBezier(start, control, target, t));
        // Full size up to t = 0.3, then shrinking, for example to 0.5 at t = 0.8.
        GetObject().SetLocalScale(std::min(1.0f, 1.0f - t + ShrinksFrom));
        co_await engine::NextFrame();
    }
    GetObject().SetPosition(target);
    GetObject().SetLocalScale(1.0f);
}

} // namespace player
