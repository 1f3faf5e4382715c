#pragma once

#include "battle/effects/EffectTemplates.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace battle {
class EffectSpawner;
}

namespace engine {
class Rig;
}

namespace player {

/// The flourish of a gun upgrade or a level-up: it flares, flies to a target if it is given one, and bursts.
class LevelUpEffect final : public battle::Effect {
public:
    static battle::EffectTemplate Template();
    static LevelUpEffect& Spawn(battle::EffectSpawner& effects, engine::Vec2 position);

    explicit LevelUpEffect(engine::Rig& rig) : _rig(rig) {}

    /// As it bursts.
    engine::Callback<> OnComplete;

    void Init() override;
    void JumpToTarget(const engine::Object& target);
    void PlayInPlace() { _destination.reset(); }

private:
    engine::Task<> play();
    engine::Task<> fly(engine::Vec2 start, engine::Vec2 target);

    engine::Rig& _rig;
    std::optional<engine::Vec2> _destination;
};

} // namespace player
