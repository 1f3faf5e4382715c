#pragma once

#include "engine/physics/Collider.h"

namespace engine {
class Renderer;
class WorldText;
} // namespace engine

namespace battle {

class BlockCollider;
class Destroyer;
class Health;
class HealthDisplay;

/// The components that every battle object has.
struct BattleParts {
    engine::Collider& Collider;
    battle::BlockCollider& BlockCollider;
    battle::Health& Health;
    battle::Destroyer& Destroyer;
    battle::HealthDisplay& HealthDisplay;
    /// The hit points, on a child of their own.
    engine::WorldText& Number;
};

/// Makes an object solid and mortal, with its hit points written over `body`. The caller goes on to add the
/// `IBattleObject` and an `IDestroyable`.
BattleParts AddBattleParts(engine::Object& object, engine::Renderer& body, engine::Shape shape,
                           engine::Vec2 numberAt = {0.55f, -0.6f});

} // namespace battle
