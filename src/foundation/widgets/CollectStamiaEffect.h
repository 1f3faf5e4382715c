#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Rig;
class Trail;
} // namespace engine

namespace foundation {

class BezierJump;

/// A coin on a canvas that falls, rests and then flies to a target. It builds its own looks.
class CollectStamiaEffect final : public engine::Component {
public:
    CollectStamiaEffect();

    engine::Event<CollectStamiaEffect&> OnComplete;

    /// Starts it, standing for one coin.
    void Init();
    void SetEndPosition(engine::Vec2 position) { _endPosition = position; }
    int Coin() const { return _coinAmount; }
    void SetCoin(int coins) { _coinAmount = coins; }

private:
    void jumpToTarget();
    void arrive();

    engine::Trail& _trail;
    engine::Rig& _rig;
    BezierJump& _bezierJump;
    int _coinAmount = 1;
    engine::Vec2 _endPosition{};
};

} // namespace foundation
