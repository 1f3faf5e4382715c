/*
 * Replaces a dying block by a scatter of smaller ones. OnSpawn listens for the death, and onDead
 * derives hit points, size and speed from the parent and its tuning, picks the positions, and
 * spawns, places and grows each egg.
 */
#include "battle/enemies/BlockEggSpawner.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockMove.h"
#include "battle/blocks/BlockPool.h"
#include "battle/field/BattleField.h"
#include "battle/health/Health.h"
#include "data/tables/balance/BlockData.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"

#include <limits>

namespace battle {

using namespace engine;

namespace {

constexpr int ScatterTries = 30;
constexpr float HatchScale = 0.05f;
constexpr float GrowDelay = 0.15f;
constexpr float GrowSeconds = 0.25f;

/// Random points of a disc, kept apart as far as there is room.
std::vector<Vec2> scatterPositions(Vec2 center, int count, float radius, float minSeparation)
{
    std::vector<Vec2> points;
    while (int(points.size()) < count) {
        Vec2 best = center;
        // Below any real distance, so the first candidate always replaces the center.
        float bestRoom = -1.0f;
        // Stops at the first candidate with enough room. If 30 tries find none, the roomiest is
        // used, so a crowded disc still gets its full count.
        for (int i = 0; i < ScatterTries && bestRoom < std::max(minSeparation, 0.0f); ++i) {
            const Vec2 candidate = center + Random::Game().InsideUnitCircle() * radius;
            float room = std::numeric_limits<float>::max();
            for (const Vec2& point : points) {
                room = std::min(room, Distance(candidate, point));
            }
            if (room > bestRoom) {
                best = candidate;
                bestRoom = room;
            }
        }
        points.push_back(best);
    }
    return points;
}

} // namespace

void BlockEggSpawner::OnSpawn()
{
    _block.Health().OnDead.Subscribe(this, &BlockEggSpawner::onDead);
}

void BlockEggSpawner::OnRecycle()
{
    _block.Health().OnDead.Unsubscribe(this);
}

void BlockEggSpawner::onDead()
{
    // One death hatches one clutch, even if the event is raised again in this life.
    _block.Health().OnDead.Unsubscribe(this);

    const data::BlockData& tuning = TuningOf(_block);
    // A maximum of 10 with a fraction of 0.3 gives 3 hit points; a result of 0 is raised to 1.
    const int hitPoints = std::max(1, RoundToInt(float(_block.Health().Max()) * tuning.MinionHpFraction));
    const Vec2 scale = GetObject().LocalScale() * tuning.MinionSizeFraction;
    const float speed = _block.BlockMove().Veclocity() * tuning.MinionSpeedMult;
    for (const Vec2& position : scatterPositions(GetObject().Position(), std::max(1, tuning.MinionCount),
                                                 tuning.MinionSpawnRadius, tuning.MinionMinSeparation)) {
        Block& egg = _block.Arena().PoolOf(_egg).Spawn();
        Object& object = egg.GetObject();
        object.SetParent(GetObject().Parent());
        object.SetPosition(position);
        egg.Init(_block.Target(), hitPoints, _block.Score());
        // Follows the egg's own Init, so that the speed derived from the parent is the one that
        // stays.
        egg.BlockMove().Init(_block.Target(), speed);
        object.SetLocalScale(scale);
        _block.Arena().Field().Add(egg);

        tween::Kill(object);
        // The egg joins the field at full size and is shrunk only now. It waits 0.15 seconds at a
        // twentieth of its scale, then grows for 0.25.
        object.SetLocalScale(scale * HatchScale);
        tween::Scale(object, scale, GrowSeconds).SetEase(Ease::OutBack).SetDelay(GrowDelay);
    }
}

} // namespace battle
