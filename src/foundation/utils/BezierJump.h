#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/utils/BezierInfo.h"

namespace foundation {

/// Moves its object along a curve, in the game time that the straight way would take at its speed.
class BezierJump final : public engine::Component {
public:
    void Init(float velocity);
    void Jump(engine::Vec2 start, engine::Vec2 end, engine::Vec2 control);
    /// A coin's flight: from where the object is, in a rising arc, to one unit below the target.
    void ArcBelow(engine::Vec2 target);

private:
    void Update() override;

    // Whether it moves comes first, on the component's first line, which the update phase has asked for: a coin
    // rests for a while before it flies, and a frame asks each resting one only that.
    bool _doMove = false;
    float _movedTime = 0.0f;
    float _movingTime = 0.0f;
    float _velocity = 1.0f;
    BezierInfo _curve;

public:
    // Declared last, so that they lie after all that a frame reads.
    /// Every frame of the move.
    engine::Event<> OnJump;
    engine::Event<> OnComplete;
};

} // namespace foundation
