#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/utils/BezierInfo.h"

namespace foundation {

/// Moves its object along a curve, in the game time that the straight way would take at its speed.
class BezierJump final : public engine::Component {
public:
    /// Every frame of the move.
    engine::Event<> OnJump;
    engine::Event<> OnComplete;

    void Init(float velocity);
    void Jump(engine::Vec2 start, engine::Vec2 end, engine::Vec2 control);
    /// A coin's flight: from where the object is, in a rising arc, to one unit below the target.
    void ArcBelow(engine::Vec2 target);

private:
    void Update() override;

    BezierInfo _curve;
    float _velocity = 1.0f;
    float _movingTime = 0.0f;
    float _movedTime = 0.0f;
    bool _doMove = false;
};

} // namespace foundation
