#pragma once

#include "battle/effects/Effect.h"

#include <string>

namespace engine {
class Rig;
class RigEntry;
} // namespace engine

namespace battle {

/// An effect that plays an animation of its rig once and then ends.
class SkeletonEffect : public Effect {
public:
    SkeletonEffect(engine::Rig& rig, std::string defaultAnimationName);

    /// An override that does not call this one plays nothing and does not end by itself.
    void Init() override;
    void DestroyEffect() override;

protected:
    /// Has `onComplete` called for every animation that completes from now to the end of this life.
    void listenToCompletion();
    virtual void onComplete(const engine::RigEntry& entry);

    engine::Rig& _skeletonAnimation;
    std::string _defaultAnimationName;
};

} // namespace battle
