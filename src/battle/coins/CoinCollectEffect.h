#pragma once

#include "battle/effects/EffectTemplates.h"

namespace engine {
class Rig;
class Trail;
} // namespace engine

namespace foundation {
class BezierJump;
}

namespace battle {

/// A dropped coin: it bounces, rests a moment and flies off to the counter.
class CoinCollectEffect final : public Effect {
public:
    static EffectTemplate Template(const engine::Component& keeper);

    CoinCollectEffect(const engine::Object& keeper, engine::Rig& rig, engine::Trail& trail);

    /// It has arrived. The handlers are dropped when it ends.
    engine::Event<CoinCollectEffect&> OnComplete;

    /// How many coins it stands for.
    int Coin() const { return _coinAmount; }
    void SetCoin(int coins) { _coinAmount = coins; }
    /// In place of the keeper's position, for this flight.
    void SetEndPosition(engine::Vec2 position) { _endPosition = position; }
    void JumpToTarget();

    void Init() override;
    void DestroyEffect() override;

private:
    void arrive();

    const engine::Object& _keeper;
    engine::Rig& _rig;
    engine::Trail& _trail;
    foundation::BezierJump& _bezierJump;
    int _coinAmount = 1;
    std::optional<engine::Vec2> _endPosition;
};

} // namespace battle
