#pragma once

#include "battle/effects/Effect.h"

namespace engine {
class Rig;
}

namespace battle {

/// The warning sign on a block. It is not pooled.
class DangerAlert final : public Effect {
public:
    static void Preload();
    /// Puts a new sign on the object, to end with it.
    static DangerAlert& Create(IBattleObject& target, engine::Vec2 localPosition, float scale = 1.0f);

    explicit DangerAlert(engine::Rig& rig);

    void Init() override;

private:
    engine::Rig& _skeletonAnimation;
};

} // namespace battle
