/*
 * Builds the ring of spawn points around the field, gives each its own BlockSpawner, and passes
 * spawn requests on to them by index or by side. Points and spawners are stored in the same order,
 * so one index names both. Wave, parade, treasure and saved blocks each have their own entry,
 * which adjusts health, place or state around the basic spawn. The point positions can be switched
 * between the normal ring and a parade layout without touching the spawners.
 */
#include "battle/spawning/BlockSpawnerHolder.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockMove.h"
#include "battle/coins/Coin.h"
#include "battle/enemies/BlockAbsorb.h"
#include "battle/enemies/BlockInvisible.h"
#include "battle/enemies/BlockSplit.h"
#include "battle/enemies/BlockTeleport.h"
#include "battle/health/Health.h"
#include "battle/health/HealthDisplay.h"
#include "battle/spawning/BlockSpawner.h"
#include "engine/scene/Object.h"
#include "foundation/utils/XRandom.h"

namespace battle {

using data::BlockType;
using engine::Vec2;
using foundation::XRandom;

namespace {

/// Spawn points from `first` up to, but not including, `end`.
struct Span {
    int first = 0;
    int end = 0;

    int Draw() const { return XRandom::Range(first, end); }
};

// The ranges of the four sides must follow on without gaps, as the last end, 38, is also the
// number of points.
struct RingSide {
    Span points;
    Vec2 from;
    Vec2 to;
};

const std::array<RingSide, 4> Sides{{
    {{0, 12}, {-7.5f, -10.45f}, {-7.5f, 10.45f}},
    {{12, 19}, {-5.7f, 12.5f}, {5.7f, 12.5f}},
    {{19, 31}, {7.5f, 10.45f}, {7.5f, -10.45f}},
    {{31, 38}, {5.7f, -12.5f}, {-5.7f, -12.5f}},
}};
/// By `Side`.
constexpr std::array<Span, 4> SideMiddles{{{4, 9}, {23, 28}, {12, 18}, {32, 37}}};
// All of these lie on the two long sides, 0 to 11 and 19 to 30.
constexpr std::array SpiralPoints{2, 3, 4, 5, 8, 9, 10, 11, 21, 22, 23, 24, 27, 28, 29, 30};
constexpr int DrawsBeforeReuse = 12;
constexpr float ParadeLeft = -10.0f;
constexpr float ParadeRight = 10.38f;

// Does nothing when the block lacks the behaviour or the save lacks its record.
template <class Behaviour, class Record>
void restore(Block& block, const std::optional<Record>& record)
{
    if (auto* behaviour = block.GetObject().Find<Behaviour>(); behaviour && record) {
        behaviour->LoadData(*record);
    }
}

} // namespace

BlockSpawnerHolder::BlockSpawnerHolder(Arena& arena) : _arena(arena)
{
    for (int i = 0; i < Sides.back().points.end; ++i) {
        engine::Object& point = *_blockParents.emplace_back(&GetObject().AddChild("SpawnPoint"));
        _blockSpawners.push_back(&point.Add<BlockSpawner>(arena, *this, point));
    }
    SetPositionNormal();
}

void BlockSpawnerHolder::SetActiveAll(bool active)
{
    if (_isInParade) {
        return;
    }
    for (BlockSpawner* spawner : _blockSpawners) {
        spawner->SetActive(active);
    }
}

void BlockSpawnerHolder::SetActiveAllInParade(bool active)
{
    // Lifted for a moment, since SetActiveAll ignores calls during a parade. Passing false
    // switches all spawners off and keeps them so against SetActiveAll; passing true ends that.
    _isInParade = false;
    SetActiveAll(active);
    _isInParade = !active;
}

void BlockSpawnerHolder::SetActiveSpawners(const std::vector<int>& indices)
{
    for (int i = 0; i < SpawnPointCount(); ++i) {
        // Spawners not listed are switched off, so an empty list stops them all. Indices outside
        // the ring match nothing. The parade flag is not consulted here.
        _blockSpawners[i]->SetActive(std::ranges::count(indices, i) > 0);
    }
}

void BlockSpawnerHolder::ClearAllEnemies()
{
    _arena.Field().RemoveAll();
}

Block& BlockSpawnerHolder::SpawnBlock(int index, BlockType type)
{
    return _blockSpawners.at(index)->SpawnWithType(type, false);
}

Block& BlockSpawnerHolder::SpawnBlock(BlockType type, Side from)
{
    // SideMiddles follows Side, not the order of Sides: its second entry, 23 to 27, lies within
    // the third side of the ring.
    return SpawnBlock(SideMiddles.at(static_cast<std::size_t>(from)).Draw(), type);
}

Block& BlockSpawnerHolder::SpawnBlock(BlockType type, int index, int health, bool canMove)
{
    Block& block = SpawnBlock(index, type);
    block.ApplyWaveHealth(health);
    block.BlockMove().SetActive(canMove, ActivePriority::Force);
    return block;
}

Block& BlockSpawnerHolder::SpawnBlockParade(int index, BlockType type, Vec2 localPos)
{
    return _blockSpawners.at(index)->SpawnWithTypeParade(type, localPos);
}

Block* BlockSpawnerHolder::SpawnWaveBlock(int index, BlockType type, float hpMultiplier)
{
    // Gives null for a bad index, where SpawnBlock would throw.
    if (index < 0 || index >= SpawnPointCount()) {
        return nullptr;
    }
    Block& block = SpawnBlock(index, type);
    // A multiplier of 1, zero or less leaves the health as spawned. Otherwise 10 times 1.24 gives
    // 12, and 3 times 0.1 rounds to 0 and is raised to 1.
    if (hpMultiplier > 0.0f && std::abs(hpMultiplier - 1.0f) >= 1e-6f) {
        const int hp = std::max(1, engine::RoundToInt(static_cast<float>(block.Health().Max()) * hpMultiplier));
        block.Health().Init(hp, hp, true);
        block.HealthDisplay().Refresh();
    }
    return &block;
}

void BlockSpawnerHolder::SpawnTreasure(int index)
{
    if (CreateTreasure) {
        const Vec2 start = SpawnPositionAt(index >= 0 && index < SpawnPointTotal() ? index : 0);
        // The target is the start mirrored through the ring's centre: with the centre at (0, 0), a
        // start of (-7.5, 2) leads to (7.5, -2). An index outside the ring starts at point 0.
        _arena.Field().Add(CreateTreasure(GetObject(), start, SpawnRingCenter() * 2.0f - start));
    }
}

void BlockSpawnerHolder::LoadData(const std::vector<data::GameData::Block>& blocks)
{
    for (const data::GameData::Block& saved : blocks) {
        // Any spawner would do, as the saved position replaces the point's. Manual init leaves the
        // saved target, health and score to the Init below.
        Block& block = _blockSpawners.front()->SpawnWithType(saved.Type, true);
        block.SetWaveId(saved.WaveId);
        block.GetObject().SetPosition(saved.Position);
        block.Init(Vec2(saved.Target), saved.Health, saved.Score);
        block.BlockMove().SetActive(true, ActivePriority::Force);
        if (saved.HasCoin) {
            _arena.Coins().AddCoinEffectToBlock(block);
        }
        restore<BlockInvisible>(block, saved.InvisibleData);
        restore<BlockTeleport>(block, saved.TeleportData);
        restore<BlockSplit>(block, saved.SplitData);
        restore<BlockAbsorb>(block, saved.AbsorbData);
        _arena.Field().Add(block);
    }
    onScoreChange();
}

engine::Object& BlockSpawnerHolder::RandomSprialParent() const
{
    return *_blockParents.at(foundation::RandomHelper::Choice(SpiralPoints));
}

engine::Object& BlockSpawnerHolder::TransformParentSequence()
{
    // The sides take turns from call to call, and the point within the side is random.
    const Span side = Sides[_nextSide].points;
    _nextSide = (_nextSide + 1) % Sides.size();
    int point = side.Draw();
    for (int draws = 1; std::ranges::count(_pointsUsedInWave, point) > 0; ++draws) {
        // After twelve draws that all hit used points, the whole list is forgotten and the next
        // draw is accepted. Without this the loop would never end once a side, such as the seven
        // points from 12 to 18, is used up.
        if (draws == DrawsBeforeReuse) {
            _pointsUsedInWave.clear();
        }
        point = side.Draw();
    }
    _pointsUsedInWave.push_back(point);
    return *_blockParents.at(point);
}

Vec2 BlockSpawnerHolder::SpawnPositionAt(int index) const
{
    return _blockParents.at(index)->Position();
}

Vec2 BlockSpawnerHolder::SpawnRingCenter() const
{
    // The mean of all points, so it follows the layout: the normal ring centres on this object,
    // while the parade's uneven sides shift it by about 0.12 in x.
    Vec2 sum{};
    for (const engine::Object* point : _blockParents) {
        sum += point->Position();
    }
    return sum / static_cast<float>(SpawnPointTotal());
}

Vec2 BlockSpawnerHolder::SpawnRingHalfExtents() const
{
    const Vec2 centre = SpawnRingCenter();
    Vec2 extents{};
    for (const engine::Object* point : _blockParents) {
        // The largest distance on each axis, taken separately; the normal ring gives 7.5 by 12.5
        // if the object is unscaled and unrotated.
        extents = glm::max(extents, glm::abs(point->Position() - centre));
    }
    return extents;
}

void BlockSpawnerHolder::SetPositionParade()
{
    // Moves only the two long sides, and only in x.
    for (const auto& [side, x] : {std::pair{Sides[0].points, ParadeLeft}, {Sides[2].points, ParadeRight}}) {
        for (int i = side.first; i < side.end; ++i) {
            _blockParents[i]->SetLocalPosition({x, _blockParents[i]->LocalPosition().y});
        }
    }
}

void BlockSpawnerHolder::SetPositionNormal()
{
    for (const auto& [points, from, to] : Sides) {
        for (int i = points.first; i < points.end; ++i) {
            // Runs from 0 at the first point to 1 at the last, so a side needs at least two
            // points. Twelve points make eleven steps: on the first side y goes from -10.45 to
            // -8.55, 1.9 a step.
            const float along =
                static_cast<float>(i - points.first) / static_cast<float>(points.end - points.first - 1);
            _blockParents[i]->SetLocalPosition(engine::Lerp(from, to, along));
        }
    }
}

} // namespace battle
