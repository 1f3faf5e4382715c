/*
 * Shows sparks on a struck object, or at a bare position, after a short wait. Placing the effect
 * starts the sequence: hidden for 0.8 seconds, visible for 1.6, then fading from 2.4 seconds on.
 */
#include "player/attacks/LightingHitEffect.h"

#include "battle/field/IBattleObject.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Object.h"
#include "player/attacks/LightingAttack.h"

namespace player {

using Names = LightingAttack::AnimationName;

namespace {

constexpr float DelaySeconds = 0.8f;
constexpr float CrackleSeconds = 1.6f;

} // namespace

void LightingHitEffect::Init()
{
    _skeletonAnimation.SetEnabled(false);
}

void LightingHitEffect::SetTarget(battle::IBattleObject& obj)
{
    SkeletonEffect::SetTarget(obj);
    SetPosition(obj.Position());
}

void LightingHitEffect::SetPosition(engine::Vec2 position)
{
    GetObject().SetPosition(position);
    StartRoutine(crackle());
}

void LightingHitEffect::DoDestroy()
{
    // Otherwise the waiting routine would go on and start the appearing clip over the fade.
    StopAllRoutines();
    fadeAway();
}

void LightingHitEffect::LateUpdate()
{
    if (const battle::IBattleObject* target = _target.Live()) {
        GetObject().SetPosition(target->Position());
    }
}

engine::Task<> LightingHitEffect::crackle()
{
    co_await engine::Seconds(DelaySeconds);
    _skeletonAnimation.SetEnabled(true);
    _skeletonAnimation.Play(Names::Appear);
    _skeletonAnimation.Queue(Names::Idle, engine::Loop::Yes);
    co_await engine::Seconds(CrackleSeconds);
    fadeAway();
}

void LightingHitEffect::fadeAway()
{
    // An early end can come while the rig is still hidden, and the fade has to be played all the
    // same.
    _skeletonAnimation.SetEnabled(true);
    _skeletonAnimation.Play(Names::Disappear);
    listenToCompletion();
}

} // namespace player
