#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace battle {
class Block;
}

namespace engine {
class TaskGroup;
}

namespace chapter {

/// Crowd control: the ways in which a skill holds or moves an enemy. Holds overlap freely, and each ends only its own.
class EnemyCc {
public:
    static constexpr int NoHold = -1;

    /// For that many game seconds, unless it is immune. The timer runs in `timers`; cancelled, it never lets go.
    static void Stun(battle::Block& block, float seconds, engine::TaskGroup& timers);
    /// Puts it there, and has one that follows a path go on from there.
    static void Place(battle::Block& block, engine::Vec2 position);
    /// At once, and no further than the edge of the playfield, unless it is immune.
    static void Displace(battle::Block& block, engine::Vec2 worldDelta);
    /// Displaces it away from a point, or upwards if it stands on it.
    static void PushAway(battle::Block& block, engine::Vec2 origin, float distance);
    /// The token for `ReleasePull`, or `NoHold` for an enemy that cannot be pushed.
    static int HoldForPull(battle::Block& block);
    /// Does nothing for `NoHold`, or for an enemy that has left the field since.
    static void ReleasePull(const engine::Ref<battle::Block>& block, int token);
};

/// The unit vector along `offset`, or up when it is too short to have a direction.
engine::Vec2 DirectionOrUp(engine::Vec2 offset);

} // namespace chapter
