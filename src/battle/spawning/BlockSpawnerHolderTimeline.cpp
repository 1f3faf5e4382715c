/*
 * Couples the ring of spawners to the timeline: Init applies the first level range and subscribes,
 * and from then on each score change picks the range and now and then raises the spawn ratio.
 * Blocks that spawners create are passed on through the ring's own event. The first spawner alone
 * reports waves, unlocks and the turn count, so the ring must hold at least one. OnGameOver cuts
 * the subscriptions, and a new run has to go through Init again.
 */
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/spawning/BlockSpawner.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "battle/spawning/IScore.h"
#include "data/tables/DataService.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"
#include "foundation/utils/XRandom.h"

namespace battle {

namespace {

// Returns a reference because calcLevelRangeByScore compares iterators from separate calls; with
// copies they would belong to different vectors.
const std::vector<data::LevelRange>& levelRanges()
{
    return G::DataService().Timeline().LevelRanges;
}

/// Scores beyond the timeline's end go round its looped part.
int clampScore(int score)
{
    const data::Timeline& timeline = G::DataService().Timeline();
    const int beyond = score - timeline.LevelRanges.back().EndAt;
    if (beyond <= 0) {
        // A score of 0 counts as 1, so a run without points is looked up as if it had one.
        return score == 0 ? 1 : score;
    }
    // The first score past the end lands on StartLoopAt: beyond is 1, and (1 - 1) % n is 0. The
    // max keeps the remainder from dividing by zero.
    return timeline.StartLoopAt + (beyond - 1) % std::max(1, timeline.EndLoopAt);
}

// Both ends of a range are inclusive, and the first match wins. A score in a gap between ranges
// throws.
std::size_t calcLevelRangeByScore(int clamped)
{
    const auto found = std::ranges::find_if(levelRanges(), [&](const data::LevelRange& range) {
        return range.StartAt <= clamped && clamped <= range.EndAt;
    });
    if (found == levelRanges().end()) {
        throw engine::InvalidOperation(fmt::format("The timeline has no range for the score {}", clamped));
    }
    return static_cast<std::size_t>(found - levelRanges().begin());
}

// A count below ClassicKindsAtStart also gives the last kind, not just one past the end.
data::BlockType getBlockTypeById(int unlocked)
{
    // The kinds that unlock come after those of the start, in the order of the tables; past them, the last.
    return KindAtOrder(unlocked >= ClassicKindsAtStart && unlocked < ClassicKindCount ? unlocked
                                                                                      : ClassicKindCount - 1);
}

} // namespace

void BlockSpawnerHolder::Init(engine::Vec2 target)
{
    // Without this a second Init would leave the handlers of the run before in place.
    unsubscribe();
    _lvlRangeIndex = 0;
    applyLevelRange();
    for (BlockSpawner* spawner : _blockSpawners) {
        spawner->Init(target);
        spawner->OnCreated.Subscribe(this, [this](Block& block) { OnSpawnBlock.Raise(block); });
    }
    // Subscribing to one spawner makes a wave or an unlock arrive once, not once per spawn point.
    _blockSpawners.front()->OnUnlockNewBlock.Subscribe(this, &BlockSpawnerHolder::unlockNewBlock);
    _blockSpawners.front()->OnNewWave.Subscribe(this, &BlockSpawnerHolder::newWave);
    if (_score) {
        _score->OnScoreChange.Subscribe(this, &BlockSpawnerHolder::onScoreChange);
    }
}

void BlockSpawnerHolder::OnGameOver()
{
    // Detaching comes first, so nothing that a spawner raises while it stops is passed on.
    unsubscribe();
    for (BlockSpawner* spawner : _blockSpawners) {
        spawner->OnGameOver();
    }
}

int BlockSpawnerHolder::GetTurnCountBlockSpawner() const
{
    return _blockSpawners.front()->GetTurnCount();
}

void BlockSpawnerHolder::LoadTurnCountBlockSpawner(int turnCount)
{
    for (BlockSpawner* spawner : _blockSpawners) {
        spawner->SetTurnCount(turnCount);
    }
}

void BlockSpawnerHolder::IncreaseWaveSpawner()
{
    for (BlockSpawner* spawner : _blockSpawners) {
        spawner->IncreaseTurnCount();
    }
}

void BlockSpawnerHolder::unsubscribe()
{
    for (BlockSpawner* spawner : _blockSpawners) {
        spawner->OnCreated.Unsubscribe(this);
        spawner->OnNewWave.Unsubscribe(this);
        spawner->OnUnlockNewBlock.Unsubscribe(this);
    }
    if (_score) {
        _score->OnScoreChange.Unsubscribe(this);
    }
}

void BlockSpawnerHolder::applyLevelRange()
{
    const data::LevelRange& range = levelRanges().at(_lvlRangeIndex);
    for (BlockSpawner* spawner : _blockSpawners) {
        spawner->SetNewLevelRangeData(range);
    }
    // Steps towards the next ratio increase are counted from the start of the range, not from the
    // score that entered it.
    _lastScoreToIncrease = range.StartAt;
    dispatchSpawnRatio();
}

void BlockSpawnerHolder::onScoreChange()
{
    const int score = clampScore(_score ? _score->Current() : 0);
    if (const std::size_t index = calcLevelRangeByScore(score); index != _lvlRangeIndex) {
        _lvlRangeIndex = index;
        applyLevelRange();
    }
    const data::LevelRange& range = levelRanges()[_lvlRangeIndex];
    // The mark moves to the score itself, so a big jump gives a single increase. With a step of 10
    // and the mark at 1, a score of 35 raises the ratio once, and the next rise comes at 45.
    if (score - _lastScoreToIncrease >= range.ScoreToIncSpawnRatio) {
        _lastScoreToIncrease = score;
        for (BlockSpawner* spawner : _blockSpawners) {
            spawner->IncreaseSpawnRatioAmount(range.IncSpawnPercent);
        }
        dispatchSpawnRatio();
    }
}

void BlockSpawnerHolder::dispatchSpawnRatio()
{
    if (!OnSpawnRatioChanged.HasHandlers()) {
        return;
    }
    std::map<std::string, float> ratios;
    for (const BlockSpawner* spawner : _blockSpawners) {
        // The running number keeps spawners with the same name apart; emplace would drop the
        // second of two equal keys.
        ratios.emplace(spawner->GetObject().Name() + std::to_string(ratios.size()), spawner->SpawnRatio());
    }
    OnSpawnRatioChanged.Raise(ratios);
}

void BlockSpawnerHolder::newWave(int waveId)
{
    _currentWaveId = waveId;
    // Cleared before the events, so that a listener which places blocks at once starts with no
    // points used.
    _pointsUsedInWave.clear();
    OnNewWave.Raise(waveId);
    OnNewWaveHolder.Raise(waveId);
}

void BlockSpawnerHolder::unlockNewBlock(int unlocked)
{
    OnUnlockNewBlock.Raise(unlocked);
    SpawnBlock(foundation::XRandom::Range(0, SpawnPointCount()), getBlockTypeById(unlocked));
}

} // namespace battle
