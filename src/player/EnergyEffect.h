#pragma once

#include "battle/effects/EffectTemplates.h"
#include "battle/effects/IEnergyMarker.h"
#include "battle/effects/SkeletonEffect.h"

namespace engine {
class Trail;
}

namespace player {

class EnergyBar;

/// The orb that rides on a charged enemy and, when that dies, flies to the energy bar. It is only a sight: the bar
/// has had the energy since the death.
class EnergyEffect final : public battle::SkeletonEffect, public battle::IEnergyMarker {
public:
    struct AnimationName {
        static constexpr const char* Appear = "energy_appear";
        static constexpr const char* Idle = "energy_idle";
        static constexpr const char* Fly = "energy_fly";
    };

    static battle::EffectTemplate Template(EnergyBar& energyBar, engine::Object& spawnRoot);

    EnergyEffect(engine::Rig& rig, engine::Trail& trail, EnergyBar& energyBar, engine::Object& spawnRoot);

    void Init() override;
    void UpdateOriginScale(engine::Vec2 scale) override;
    void SetDelayTime(float seconds) override { _delayTime = seconds; }

private:
    void onDestroyTarget(battle::IBattleObject& obj) override;
    engine::Task<> fly();

    engine::Trail& _trail;
    EnergyBar& _energyBar;
    engine::Object& _spawnRoot;
    engine::Vec2 _originScale{1.0f, 1.0f};
    float _delayTime = 0.0f;
};

} // namespace player
