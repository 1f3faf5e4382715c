/*
 * Puts a wave's enemies on the field: a pattern around the ring, a timed schedule, or a single
 * boss. Names from the recipe become kinds, by chance where a row has several, and `spawn` then
 * gives each block its wave, health and speed. The boss of a boss wave comes straight from the
 * spawner and is set up apart. The pattern and the schedule finish when their last enemy is out,
 * the boss wave only when its boss has left the field. Preloading goes through the same names and
 * scales without drawing lots, so it has to change along with the spawning.
 */
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/blocks/BlockMove.h"
#include "battle/blocks/BlockMoveStrategy.h"
#include "battle/enemies/BlockScale.h"
#include "battle/health/HealthDisplay.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "chapter/waves/BossBehavior.h"
#include "chapter/waves/BossHealthBar.h"
#include "chapter/waves/WaveConfig.h"
#include "chapter/waves/WaveDirector.h"
#include "data/tables/DataService.h"
#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"
#include "foundation/utils/RandomHelper.h"
#include "foundation/utils/StringHelper.h"

namespace chapter {

using battle::Block;
using battle::NameOf;
using data::BlockType;
using engine::Log;
using engine::Task;
using foundation::RandomHelper;

namespace {

// Used when a recipe gives no positive interval.
constexpr float DefaultBurstInterval = 0.2f;
/// After the name of a row of the balance tables that several kinds share, one of them by chance.
constexpr std::string_view AnyOfTheRow = "_random";

// Zero, which an unset field may hold, and negative values count as not given.
float positiveOr(float value, float fallback = 1.0f)
{
    return value > 0.0f ? value : fallback;
}

// Rounds, but leaves at least 1: 10 hit points at a factor of 0.01 would otherwise round to 0.
int scaledHp(int hp, float factor)
{
    return std::max(1, engine::RoundToInt(factor * static_cast<float>(hp)));
}

std::string idOf(std::string_view name)
{
    using namespace foundation::StringHelper;
    return ToLower(Trim(name));
}

/// The kinds that share the row of that name in the balance tables, such as the four rice balls, which a wave table may
/// also name with `AnyOfTheRow` after it.
const std::vector<BlockType>& kindsOfRow(std::string_view id)
{
    // A name with the ending and one without it lead to the same row.
    if (id.ends_with(AnyOfTheRow)) {
        id.remove_suffix(AnyOfTheRow.size());
    }
    return battle::KindsOfRow(id);
}

// Only a row with several kinds is drawn from. Any other name is looked up as the id of one kind,
// and an unknown one gives the plain block instead of failing the wave.
BlockType resolveType(std::string_view name)
{
    const std::string id = idOf(name);
    if (const auto& kinds = kindsOfRow(id); kinds.size() > 1) {
        return RandomHelper::Choice(kinds);
    }
    return Block::TryTypeFromId(id).value_or(data::PlainBlockType);
}

// Each call draws anew, first a name and then, if its row is shared, one of the kinds. Without
// names the default kinds are drawn from.
BlockType pickType(const std::vector<std::string>& names)
{
    return names.empty() ? RandomHelper::Choice(battle::DefaultWaveKinds()) : resolveType(RandomHelper::Choice(names));
}

/// Every kind that `resolveType` may make of a name, with no draw of chance.
std::vector<BlockType> typesNamed(std::string_view name)
{
    // These are the steps of `resolveType` with the draw left out. If the two part ways, a boss
    // may turn up whose pictures were not preloaded.
    const std::string id = idOf(name);
    if (const auto& kinds = kindsOfRow(id); kinds.size() > 1) {
        return kinds;
    }
    return {Block::TryTypeFromId(id).value_or(data::PlainBlockType)};
}

/// Every kind that `pickType` may pick.
std::vector<BlockType> typesPicked(const std::vector<std::string>& names)
{
    std::vector<BlockType> types;
    if (names.empty()) {
        types = battle::DefaultWaveKinds();
    }
    for (const std::string& name : names) {
        std::ranges::copy(typesNamed(name), std::back_inserter(types));
    }
    return types;
}

/// A boss is drawn at a scale that no other enemy reaches, and each of its parts took one to two and a half
/// milliseconds to rasterise in the frames after it arrived. Its walk and its hits swell it by up to a tenth.
void preloadBoss(BlockType type, float factor)
{
    constexpr float Swell = 1.1f;
    const data::BlockData* tuning = Block::ConfigDataFor(type);
    // A kind without tuning data, or without a positive width, counts as one of standard width.
    const float width = tuning && tuning->Width > 0.0f ? tuning->Width / battle::BlockScale::StandardWidth : 1.0f;
    // Camera pixels per world unit, divided by art units per world unit, give pixels per art unit.
    // The rest enlarges that: twice the standard width at a factor of 1.5 makes 2 * 1.5 * 1.1 =
    // 3.3 times as much.
    const float scale = engine::Camera::Main().PixelsPerUnit() / engine::ArtUnitsPerWorldUnit * width * factor * Swell;
    engine::Rig::PreloadAt(battle::KindOf(type).Rig, scale, engine::Picture::Variants::WithSilhouettes);
    BossHealthBar::Preload(scale);
}

// Multiplies the scale that the block already has, so a second call would enlarge it again.
void enlarge(Block& block, float factor)
{
    block.GetObject().SetLocalScale(block.GetObject().LocalScale() * factor);
}

} // namespace

Task<> WaveDirector::runProcedural(const WaveRecipe& recipe)
{
    const std::vector<ResolvedPin> pins = resolvePins(recipe);
    const float waveSpeed = positiveOr(recipe.SpeedMult);
    const int baseHp = waveEnemyHp();
    // The last root is kept from wave to wave, since the next pick takes it into account.
    _prevRoot = WaveSpawnSelector::PickRoot(_prevRoot);

    std::vector<int> randomFill = _selector.Select(recipe, _prevRoot);
    const std::size_t selected = randomFill.size();
    // Pins take the place of selected points and do not add to them. With 6 selected and 2 pins,
    // any selected point that has a pin goes first, and the rest is cut to 4, also if the pins lie
    // elsewhere. As long as the selection names no point twice, the resize only ever shrinks it.
    std::erase_if(randomFill, [&](int point) { return std::ranges::count(pins, point, &ResolvedPin::Idx) > 0; });
    // The sizes are unsigned, so the `min` matters: 2 selected points and 3 pins leave 0 instead
    // of wrapping round to a huge count.
    randomFill.resize(selected - std::min(selected, pins.size()));
    Log::Info(
        "[WaveDirector] wave {}: PROCEDURAL root={:.1f}° selected={} pins={} randomFill={} baseHp={} waveSpeed={}",
        _currentWave, _prevRoot, selected, pins.size(), randomFill.size(), baseHp, waveSpeed);

    for (std::size_t k = 0; k < pins.size(); ++k) {
        const ResolvedPin& pin = pins[k];
        Log::Info("[WaveDirector] wave {}: pin {}/{} type={} idx={} hpMult={} speedMult={}", _currentWave, k + 1,
                  pins.size(), NameOf(pin.Type), pin.Idx, pin.HpMult, pin.SpeedMult);
        // Pins come once, ahead of the first burst, and are not repeated by later ones. Their own
        // factors apply on top of the wave's health and speed.
        spawn(pin.Idx, pin.Type, scaledHp(baseHp, pin.HpMult), waveSpeed * pin.SpeedMult);
    }

    // A burst count of 0, the default, still means one burst. Every burst uses the same points
    // again, so 4 points and 3 bursts make 12 enemies.
    const int bursts = randomFill.empty() ? 0 : std::max(1, recipe.BurstCount);
    const float interval = positiveOr(recipe.BurstInterval, DefaultBurstInterval);
    for (int burst = 1; burst <= bursts; ++burst) {
        Log::Info("[WaveDirector] wave {}: burst {}/{} spawn {} enemies", _currentWave, burst, bursts,
                  randomFill.size());
        for (const int point : randomFill) {
            spawn(point, pickType(recipe.BlockTypes), baseHp, waveSpeed);
        }
        // There is no wait after the last burst; the wave's cooldown follows at once.
        if (burst < bursts) {
            Log::Info("[WaveDirector] wave {}: wait burst_interval {}s before next burst", _currentWave, interval);
            co_await engine::Seconds(interval);
        }
    }
}

// Pins choose in the order of the recipe, and each point goes to one pin only: of two pins at 12
// o'clock, the second gets the nearest point that is still free. A pin that finds none is dropped
// with a warning.
std::vector<WaveDirector::ResolvedPin> WaveDirector::resolvePins(const WaveRecipe& recipe) const
{
    std::vector<ResolvedPin> pins;
    std::vector<int> taken;
    for (const SpawnPin& pin : recipe.Spawns) {
        const int point = _selector.NearestToClock(pin.Clock, taken);
        if (point < 0) {
            Log::Warning("[WaveDirector] wave {}: no free spawner for pin clock {}", recipe.WaveId, pin.Clock);
            continue;
        }
        taken.push_back(point);
        pins.push_back({point, resolveType(pin.Type), positiveOr(pin.HpMult), positiveOr(pin.SpeedMult)});
    }
    return pins;
}

Task<> WaveDirector::runFixedSpawner(const WaveRecipe& recipe)
{
    const float waveSpeed = positiveOr(recipe.SpeedMult);
    // The recipe is constant, so a copy is sorted. The sort is stable, which keeps groups of equal
    // delay in the order of the recipe.
    std::vector<FixedSpawnGroup> groups = recipe.FixedSpawner;
    std::ranges::stable_sort(groups, {}, &FixedSpawnGroup::Delay);
    Log::Info("[WaveDirector] wave {}: FIXED {} groups baseHp={} waveSpeed={}", _currentWave, groups.size(),
              waveEnemyHp(), waveSpeed);

    float elapsed = 0.0f;
    for (std::size_t k = 0; k < groups.size(); ++k) {
        const FixedSpawnGroup& group = groups[k];
        // Delays count from the start of the schedule, not from the group before: 0, 2 and 5 wait
        // 0, 2 and 3 seconds. A group that is already due comes without a wait.
        if (group.Delay > elapsed) {
            co_await engine::Seconds(group.Delay - elapsed);
            elapsed = group.Delay;
        }
        // Drawn once for the group, so all its enemies are of one kind.
        const BlockType kind = resolveType(group.Type);
        Log::Info("[WaveDirector] wave {}: fixed group {}/{} type={}->{} delay={}s positions=[{}]", _currentWave, k + 1,
                  groups.size(), group.Type, NameOf(kind), group.Delay, fmt::join(group.SpawnerPositions, ","));
        for (const int point : group.SpawnerPositions) {
            // A bad position costs only its own enemy; the rest of the group still comes.
            if (!spawn(point, kind, waveEnemyHp(), waveSpeed)) {
                Log::Warning("[WaveDirector] wave {}: fixed_spawner position {} out of range [0,{})", recipe.WaveId,
                             point, _spawner.SpawnPointTotal());
            }
        }
    }
}

void WaveDirector::PreloadBosses(const WaveConfig& config)
{
    // The function is static, so it reads the table itself. Its factors have to match those given
    // to `enlarge`: this one for an outsized enemy, the recipe's `Scale` for a boss wave.
    const float bossScale = positiveOr(G::DataService().BlockConfig().BossScaleMul);
    for (const WaveRecipe& recipe : config.Waves) {
        if (recipe.IsBoss()) {
            for (const BlockType type : typesPicked(recipe.BlockTypes)) {
                preloadBoss(type, positiveOr(recipe.Scale));
            }
        }
        if (recipe.HasBoss()) {
            for (const BlockType type : typesNamed(recipe.Boss)) {
                preloadBoss(type, bossScale);
            }
        }
    }
}

void WaveDirector::spawnWaveBoss(const WaveRecipe& recipe)
{
    const BlockType kind = resolveType(recipe.Boss);
    int point = recipe.BossSpawnerPosition;
    // A negative position, the default, asks for a random point. One beyond the ring is reported
    // and then treated the same way.
    if (point >= _spawner.SpawnPointTotal()) {
        Log::Warning("[WaveDirector] wave {}: boss_spawner_position {} out of range [0,{}) -> random", recipe.WaveId,
                     point, _spawner.SpawnPointTotal());
        point = -1;
    }
    point = point < 0 ? randomPoint() : point;
    // This enemy's health is a multiple of that of the wave's ordinary enemies, while the boss of
    // a boss wave starts from `BossBaseHp`.
    const int hp = scaledHp(waveEnemyHp(), BossHpMul);
    Block* boss = spawn(point, kind, hp, positiveOr(recipe.SpeedMult));
    if (!boss) {
        Log::Warning("[WaveDirector] wave {}: BOSS '{}' spawn failed", _currentWave, recipe.Boss);
        return;
    }
    enlarge(*boss, positiveOr(BossScaleMul));
    Log::Info("[WaveDirector] wave {}: BOSS '{}'->{} hp={} scale×{} idx={}", _currentWave, recipe.Boss, NameOf(kind),
              hp, positiveOr(BossScaleMul), point);
}

Task<> WaveDirector::runBoss(const WaveRecipe& recipe)
{
    const int point = randomPoint();
    const int hp = hpFrom(BossBaseHp);
    // Held through a `Ref`, because the wait below goes on asking whether the block is still live.
    const engine::Ref<Block> boss = _spawner.SpawnBlock(pickType(recipe.BlockTypes), point, hp, false);
    Log::Info("[WaveDirector] wave {}: BOSS spawn type={} hp={} idx={} scale={} speedMult={}", _currentWave,
              NameOf(boss->BlockType()), hp, point, recipe.Scale, recipe.SpeedMult);
    setUpBoss(*boss, recipe);
    // However it leaves the field: a revive, a cull, a merge or a split takes it without killing it.
    co_await engine::Until([&] { return !boss.Live(); });
    _bossDriver = nullptr;
}

// A boss whose kind has a move strategy keeps its own walk and is only told how far off to stay.
// Any other is driven by a `BossBehavior`. Both take the pause flag as it stands, so that a boss
// which arrives during a pause is held as well.
void WaveDirector::setUpBoss(Block& boss, const WaveRecipe& recipe)
{
    boss.SetDisplacementImmune(true);
    boss.SetWaveId(_currentWave);
    boss.HealthDisplay().Refresh();
    enlarge(boss, positiveOr(recipe.Scale));
    if (auto* strategy = boss.BlockMove().Strategy()) {
        strategy->HoldOff(BossBehavior::HoldDistance);
        boss.BlockMove().ApplySpeedMultiplier(positiveOr(recipe.SpeedMult));
        boss.BlockMove().SetActive(true, battle::ActivePriority::Force);
        boss.BlockMove().SetActive(!_paused, battle::ActivePriority::Pause);
    } else {
        _bossDriver = boss.GetObject().Add<BossBehavior>(boss);
        // The recipe's factor goes in as it is, since the setter ignores one that is not positive.
        _bossDriver->SetSpeedScale(recipe.SpeedMult);
        _bossDriver->SetEnabled(!_paused);
    }
    BossHealthBar::AddTo(boss);
}

// The health is the final figure, already scaled by the caller. A null block is passed on, and the
// callers that take points from a recipe check for it.
Block* WaveDirector::spawn(int index, BlockType type, int hp, float speed)
{
    Block* block = _spawner.SpawnWaveBlock(index, type, 1.0f);
    if (block) {
        block->SetWaveId(_currentWave);
        block->ApplyWaveHealth(hp);
        block->BlockMove().ApplySpeedMultiplier(speed);
    }
    return block;
}

} // namespace chapter
