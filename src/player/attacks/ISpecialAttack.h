#pragma once

#include "engine/core/Math.h"

namespace player {

/// What the factory makes. An attack that follows a gesture subscribes to the input itself.
class ISpecialAttack {
public:
    virtual ~ISpecialAttack() = default;

    virtual void OnTouchBegan(engine::Vec2 /*position*/) {}
    virtual void OnTouchMoved(engine::Vec2 /*position*/) {}
    virtual void OnTouchEnded(engine::Vec2 /*position*/) {}
    virtual void OnShaked() {}
    /// Ends the attack and removes its object.
    virtual void DestroyAttack() = 0;
};

} // namespace player
