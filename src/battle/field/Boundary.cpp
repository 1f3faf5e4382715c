/*
 * Sorts what enters one edge trigger: a block is told to enter the field, while a shuriken has its
 * off-screen event raised and is then destroyed unless that is suppressed.
 */
#include "battle/field/Boundary.h"

#include "battle/blocks/Block.h"
#include "battle/shuriken/Ball.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace battle {

using engine::Vec2;

Boundary::Boundary(engine::Collider& collider) : _collider(collider)
{
    _collider.OnTriggerEnter.Subscribe(this, &Boundary::onEnter);
}

void Boundary::onEnter(engine::Collider& other)
{
    if (auto* block = other.GetObject().Find<Block>()) {
        block->EnterField();
    } else if (const engine::Ref ball = other.GetObject().Find<Ball>()) {
        ball->OnOffScreen.Raise(*ball, inwardNormal());
        // Read after the raise, since a handler may end the ball or set the flag.
        if (ball.Live() && !ball->SuppressOffScreenDestruction) {
            ball->Destroy();
        }
    }
}

Vec2 Boundary::inwardNormal() const
{
    const engine::Rect bounds = _collider.Bounds();
    const Vec2 position = GetObject().Position();
    // A wide box is a top or bottom edge: at y = 6 the normal is {0, -1}, back towards the origin.
    if (bounds.Width() >= bounds.Height()) {
        return {0.0f, position.y >= 0.0f ? -1.0f : 1.0f};
    }
    return {position.x >= 0.0f ? -1.0f : 1.0f, 0.0f};
}

} // namespace battle
