/*
 * Ends an effect when its rig reports a completed animation; a subclass that plays several, such
 * as FreezeHitEffect, starts listening only at the last.
 */
#include "battle/effects/SkeletonEffect.h"

#include "engine/animation/Rig.h"

namespace battle {

SkeletonEffect::SkeletonEffect(engine::Rig& rig, std::string defaultAnimationName)
    : _skeletonAnimation(rig), _defaultAnimationName(std::move(defaultAnimationName))
{
}

void SkeletonEffect::Init()
{
    _skeletonAnimation.Play(_defaultAnimationName);
    listenToCompletion();
}

void SkeletonEffect::listenToCompletion()
{
    // Keeps to one subscription when this runs again on the same rig.
    _skeletonAnimation.OnComplete.Unsubscribe(this);
    _skeletonAnimation.OnComplete.Subscribe(this, &SkeletonEffect::onComplete);
}

void SkeletonEffect::onComplete(const engine::RigEntry& /*entry*/)
{
    DestroyEffect();
}

void SkeletonEffect::DestroyEffect()
{
    // A later completion must not end the object's next life.
    _skeletonAnimation.OnComplete.Unsubscribe(this);
    Effect::DestroyEffect();
}

} // namespace battle
