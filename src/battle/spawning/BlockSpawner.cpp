/*
 * Supplies the blocks of one spawn point: its overrides give the base spawner the next block, the
 * spawn ratio and the delays, while the public spawn calls place a block on request. Both ways end
 * in place, which takes a block from the arena's pool. The level range bounds the ratio and holds
 * the weights by which kinds are drawn, so it has to be set before any timing or weighted spawn.
 * Score changes may unlock a kind, which reloads the weights.
 */
#include "battle/spawning/BlockSpawner.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/blocks/BlockPool.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "battle/spawning/IScore.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "foundation/G.h"

namespace battle {

using data::BlockType;
using foundation::RandomHelper;

namespace {

// A wave gap of 20 gives a first delay of 1.
constexpr float FirstDelayShare = 0.05f;

int scoreOf(BlockType type)
{
    const data::BlockConfig& config = G::DataService().BlockConfig();
    const auto index = static_cast<std::size_t>(Block::ConfigIndex(type));
    // A kind beyond the end of the score list falls back to the common score.
    return index < config.BlockScores.size() ? config.BlockScores[index] : config.BlockScore;
}

} // namespace

BlockSpawner::BlockSpawner(Arena& arena, BlockSpawnerHolder& holder, engine::Object& point)
    : _arena(arena), _holder(holder), _point(point)
{
}

void BlockSpawner::Init(engine::Vec2 target)
{
    _target = target;
    // Drops an earlier subscription first, so that a repeated Init does not handle each score
    // change twice.
    onGameOver();
    if (IScore* score = _holder.Score()) {
        score->OnScoreChange.Subscribe(this, &BlockSpawner::scoreChange);
    }
    recalcValues();
}

void BlockSpawner::SetNewLevelRangeData(const data::LevelRange& range)
{
    _lvlRange = &range;
    // A negative ratio in the range keeps the current one, which is still clamped to the new
    // bounds: 3 becomes 2 under a maximum of 2.
    setRatio(range.SpawnRatio >= 0.0f ? range.SpawnRatio : _ratioSpawn);
    loadWeights();
}

Block& BlockSpawner::SpawnWithType(BlockType type, bool isManualInit)
{
    // With manual init the block is only placed, and the caller must call its Init.
    Block& block = place(type, _point, {}, !isManualInit);
    OnCreated.Raise(block);
    return block;
}

Block& BlockSpawner::SpawnWithTypeParade(BlockType type, engine::Vec2 posLocal)
{
    Block& block = place(type, _point, posLocal, true);
    OnCreated.Raise(block);
    return block;
}

Block* BlockSpawner::spawn2()
{
    const BlockType type = pickBlockType();
    engine::Object* point = &_point;
    // The spiral rule comes before the ordered one; when neither applies, the block appears at
    // this spawner's own point.
    if (KindOf(type).Spirals && G::DataService().BlockConfig().SpiralFixedRandomSpawn) {
        point = &_holder.RandomSprialParent();
    } else if (_lvlRange->IsSpawnInOrder) {
        point = &_holder.TransformParentSequence();
    }
    return &place(type, *point, {}, true);
}

float BlockSpawner::calcTimeDelayWhenInit()
{
    // Asking for the gap also raises OnNewWave, so the first delay announces a wave too.
    return FirstDelayShare * calcTimeToNextWave();
}

float BlockSpawner::calcTimeToNextWave()
{
    OnNewWave.Raise(_turnCount);
    return _lvlRange->TimeToNextWave;
}

void BlockSpawner::onGameOver()
{
    if (IScore* score = _holder.Score()) {
        score->OnScoreChange.Unsubscribe(this);
    }
}

Block& BlockSpawner::place(BlockType type, engine::Object& point, engine::Vec2 offset, bool init)
{
    Block& block = _arena.PoolOf(type).Spawn();
    // Parent first, because the offset is local to the point.
    block.GetObject().SetParent(&point);
    block.GetObject().SetLocalPosition(offset);
    if (init) {
        block.Init(_turnCount, _target, scoreOf(type));
    }
    return block;
}

BlockType BlockSpawner::pickBlockType() const
{
    // Held to the last row, in case the weights outnumber the block order.
    const int position = std::min(RandomHelper::WeightedChoice(_blockPoolWeights), int(BlockOrder().size()) - 1);
    const std::vector<BlockType>& kinds = KindsOfRow(BlockOrder()[static_cast<std::size_t>(position)]);
    // Only the kinds that the classic mode unlocks come by weight.
    if (position >= ClassicKindCount) {
        return data::PlainBlockType;
    }
    // The four rice balls share a row, and a weight.
    return kinds.size() > 1 ? RandomHelper::Choice(kinds) : kinds.front();
}

void BlockSpawner::setRatio(float ratio)
{
    // The minimum is applied last, so it wins if the bounds cross.
    _ratioSpawn = std::max(std::min(ratio, _lvlRange->MaxSpawnRatio), _lvlRange->MinSpawnRatio);
}

void BlockSpawner::loadWeights()
{
    // The unlocked count starts at 1 and the rows at 0: three unlocked kinds read row 2. A missing
    // row throws.
    _blockPoolWeights = _lvlRange->BlockWeights.at(G::ProfileService().GetCurrentBlockTypeUnlocked() - 1);
}

void BlockSpawner::scoreChange()
{
    if (G::ProfileService().CheckAndUnlockNextBlockType(_holder.Score()->Current())) {
        loadWeights();
        OnUnlockNewBlock.Raise(G::ProfileService().GetCurrentBlockTypeUnlocked());
    }
}

} // namespace battle
