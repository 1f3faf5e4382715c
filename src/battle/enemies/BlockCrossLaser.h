#pragma once

#include "battle/enemies/BlockBehaviour.h"
#include "battle/enemies/TintPreset.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace battle {

class LaserCross;

/// Every shuriken that hits the laser sushi sets off beams along its row and column, which hurt the other enemies.
class BlockCrossLaser final : public BlockBehaviour {
public:
    static constexpr int LaserDamage = 1;
    static constexpr float BeamHalfThickness = 0.12f;
    static constexpr float BeamHoldSeconds = 0.05f;
    static constexpr float BeamFadeSeconds = 0.25f;

    BlockCrossLaser(Block& block, LaserCross& beams, TintPreset tint = TintPreset::OrangeRed);

    void Init();

    void OnBlockInit(engine::Vec2 /*target*/) override { Init(); }
    void OnRecycle() override;

private:
    void onHit(engine::Object& hitter);
    void burn(engine::Vec2 origin);
    engine::Task<> flash(engine::Vec2 origin, bool killing);

    LaserCross& _beams;
    TintPreset _tint = TintPreset::OrangeRed;
    engine::TaskGroup _flash;
};

} // namespace battle
