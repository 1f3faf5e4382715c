/*
 * Picks one of four sides for the shield when the block is prepared, then installs a damage gate
 * on the block's health that answers for hits from that side. The chosen side also selects the
 * animation prefix, and recycling removes the gate until the next Init.
 */
#include "battle/enemies/BlockShield.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/health/Health.h"
#include "battle/shuriken/Ball.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "data/tables/balance/BlockData.h"
#include "engine/scene/Object.h"

#include <array>

namespace battle {

using namespace engine;

namespace {

constexpr float NoLength = 0.001f;
// Indexed by Facing, so the order must stay Up, Down, Left, Right.
constexpr std::array<Vec2, 4> FacingVectors{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

} // namespace

void BlockShield::Init(Vec2 moveTarget)
{
    const BlockSpawnerHolder& ring = _block.Arena().Ring();
    const Vec2 extents = ring.SpawnRingHalfExtents();
    const bool hasRing = extents.x > NoLength && extents.y > NoLength;
    const Vec2 position = GetObject().Position();
    // Dividing by the half extents compares the axes on a ring that is not square. With extents
    // (4, 8), an offset of (3, 4) becomes (0.75, 0.5), so x wins and the shield faces left.
    const Vec2 offset = hasRing ? (position - ring.SpawnRingCenter()) / extents : position - moveTarget;
    if (std::abs(offset.y) >= std::abs(offset.x)) {
        _facing = offset.y >= 0.0f ? Facing::Down : Facing::Up;
    } else {
        _facing = offset.x >= 0.0f ? Facing::Left : Facing::Right;
    }
    _block.Health().DamageGate = [this](Object& hitter) { return blocks(hitter); };
}

std::string BlockShield::AnimPrefix() const
{
    switch (_facing) {
    case Facing::Up:
        return "shield_sushi3_";
    case Facing::Down:
        return "shield_sushi2_";
    // Left and Right share this prefix, and FlipX mirrors it for Left.
    default:
        return "shield_sushi1_";
    }
}

void BlockShield::OnRecycle()
{
    _block.Health().DamageGate = nullptr;
}

bool BlockShield::blocks(const Object& hitter) const
{
    const Vec2 offset = hitter.Position() - GetObject().Position();
    if (isDestroyed() || !hitter.Find<Ball>() || Length(offset) < NoLength) {
        return false;
    }
    // A half angle of 60 degrees gives 0.5, so hits up to 60 degrees off the facing are blocked.
    const float blockingCosine = std::cos(TuningOf(_block).ShieldBlockHalfAngleDeg * DegToRad);
    return Dot(Normalized(offset), FacingVectors.at(std::size_t(_facing))) >= blockingCosine;
}

} // namespace battle
