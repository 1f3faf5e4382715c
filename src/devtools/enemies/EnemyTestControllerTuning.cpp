/*
 * Carries the developer's config into the running test. syncTunables copies the values each frame
 * and does extra work just where something outside the controller must be told, such as the gun,
 * the wrapped blocks or the horde loop. syncKindRows holds the one list of pairs between config
 * and balance table, and its flag chooses the direction. setup must have read the table into the
 * config before the first write back, which the _ready check in Update ensures.
 */
#include "devtools/enemies/EnemyTestController.h"

#include "battle/blocks/Block.h"
#include "battle/enemies/BlockWrapper.h"
#include "data/tables/balance/BlockData.h"
#include "engine/core/Time.h"
#include "player/Gun.h"

// How the developer's config reaches the test: its tunables each frame, and the rows of the balance table that
// it edits in place.

namespace devtools {

using battle::Block;
using data::BlockType;

namespace {

/// The live row of the loaded balance table. The sandbox tunes it in place, for every later spawn of the process.
data::BlockData* liveRow(BlockType type)
{
    return const_cast<data::BlockData*>(Block::ConfigDataFor(type));
}

// One pair serves both directions, so reading and writing cannot drift apart. The casts let the
// two sides differ in type, for example a number against an enum.
template <class Value, class Field>
void exchange(bool fromTable, Value& tunable, Field& field)
{
    if (fromTable) {
        tunable = static_cast<Value>(field);
    } else {
        field = static_cast<Field>(tunable);
    }
}

} // namespace

void EnemyTestController::syncTunables()
{
    // Compared first, so the gun is switched when the setting changes and not on every frame.
    if (_cfg.AutoFire != _autoFire) {
        _autoFire = _cfg.AutoFire;
        _gun.SetEnable(_autoFire);
    }
    _freeAim = _cfg.FreeAim;
    _autoPlay = _cfg.AutoPlay;
    // Speed, damage and bounces are read when a shuriken is made, so those in flight keep theirs.
    // The lifetime is read by sweepBalls, so a shorter one also ends shurikens already flying.
    _ballSpeed = _cfg.BallSpeed;
    _ballDamage = _cfg.BallDamage;
    _maxBounce = _cfg.MaxBounce;
    _ballLifetime = _cfg.BallLifetime;
    // The member is a plain copy of the config's value, so the exact comparison holds until the
    // developer changes it. If the gun was started at 4 and the config says 10, with no skill
    // bonuses, applyStatsToGun adds 6.
    if (_cfg.FireRate != _fireRate) {
        _fireRate = _cfg.FireRate;
        applyStatsToGun();
    }
    // Set on every frame, so the config's scale replaces a scale that something else put in place.
    engine::Time::SetScale(_cfg.TimeScale);
    applyCamera();

    _canMove = _cfg.CanMove;
    _origin = _cfg.Origin;
    _ringIndex = _cfg.RingIndex;
    _speedMult = _cfg.SpeedMult;
    _side = _cfg.SpawnSide;
    _spawnHp = _cfg.SpawnHp;
    _spawnDist = _cfg.SpawnDistance;
    _autoRespawn = _cfg.AutoRespawn;
    _wrapNext = _cfg.WrapNextSpawn;
    _invisMinPct = _cfg.InvisibleMinDistPct;
    _invisMaxPct = _cfg.InvisibleMaxDistPct;
    _invisSecs = _cfg.InvisibleSeconds;
    _teleportPct = _cfg.TeleportDistPct;
    _splitPct = _cfg.SplitDistPct;
    _spiralRunAround = _cfg.SpiralRunAround;
    _absorbRate = _cfg.AbsorbRate;

    syncKindRows(false);
    // A changed bonus goes to blocks that are already wrapped as well. If it goes from 0.25 to
    // 0.5, the shared parameters change first and are then handed to each wrapped block again.
    if (_wrapperParams && _wrapperParams->HpBonusPercent != _cfg.WrapperHpBonusPercent) {
        _wrapperParams->HpBonusPercent = _cfg.WrapperHpBonusPercent;
        // Must come before the loop, which follows each handle without checking it.
        std::erase_if(_wrapped, [](const engine::Ref<Block>& block) { return !block.Live(); });
        for (const engine::Ref<Block>& block : _wrapped) {
            block->GetObject().Get<battle::BlockWrapper>().SetParams(_wrapperParams);
        }
    }

    // setHorde updates _hordeOn, so the two agree afterwards and a change in the config is acted
    // on once.
    if (_cfg.HordeOn != _hordeOn) {
        setHorde(_cfg.HordeOn);
    }
    // The loop reads these afresh on each round, so a new count or limit counts from its next
    // wave, while a wait already begun keeps its old length.
    _hordeCount = _cfg.HordeCount;
    _hordeInterval = _cfg.HordeInterval;
    _hordeMaxAlive = _cfg.HordeMaxAlive;
}

// The mapping of the config's kind rows to the table's, read in one direction at set-up and written in the other
// every frame. A kind without a row is left alone both ways.
void EnemyTestController::syncKindRows(bool fromTable)
{
    // A new tunable for a kind needs one line in that kind's group. It is then read at set-up and
    // written each frame without further code.
    if (data::BlockData* uni = liveRow(BlockType::Uni)) {
        exchange(fromTable, _cfg.PusherCooldown, uni->PushCooldown);
        exchange(fromTable, _cfg.PusherImpulse, uni->PushImpulse);
        exchange(fromTable, _cfg.PusherRadius, uni->PushRadius);
        exchange(fromTable, _cfg.PusherTriggerRadius, uni->PushTriggerRadius);
        exchange(fromTable, _cfg.PusherActionDelay, uni->PushActionDelay);
        exchange(fromTable, _cfg.PusherKnockbackDuration, uni->PushKnockbackDuration);
    }
    if (data::BlockData* spawner = liveRow(BlockType::SalmonEggNigiri)) {
        exchange(fromTable, _cfg.SpawnerMinionCount, spawner->MinionCount);
        exchange(fromTable, _cfg.SpawnerSizeFraction, spawner->MinionSizeFraction);
        exchange(fromTable, _cfg.SpawnerHpFraction, spawner->MinionHpFraction);
        exchange(fromTable, _cfg.SpawnerSpawnRadius, spawner->MinionSpawnRadius);
        exchange(fromTable, _cfg.SpawnerMinSeparation, spawner->MinionMinSeparation);
        exchange(fromTable, _cfg.SpawnerSpeedMult, spawner->MinionSpeedMult);
    }
    // The names differ on the two sides here: the config's blob, hold and fade values stand for
    // the row's ink fields, while BossHoldDistance is a separate value.
    if (data::BlockData* boss = liveRow(BlockType::TakoNigiri)) {
        exchange(fromTable, _cfg.BossPathType, boss->BossPathType);
        exchange(fromTable, _cfg.BossAmplitude, boss->BossAmplitude);
        exchange(fromTable, _cfg.BossFrequency, boss->BossFrequency);
        exchange(fromTable, _cfg.BossHoldDistance, boss->BossHoldDistance);
        exchange(fromTable, _cfg.BossCastCooldown, boss->BossCastCooldown);
        exchange(fromTable, _cfg.BossBlobCount, boss->BossInkBlobCount);
        exchange(fromTable, _cfg.BossBlobSize, boss->BossInkBlobSizeBlocks);
        exchange(fromTable, _cfg.BossHoldSeconds, boss->BossInkHoldSeconds);
        exchange(fromTable, _cfg.BossFadeSeconds, boss->BossInkFadeSeconds);
    }
    if (data::BlockData* zigZag = liveRow(BlockType::ZigZagSushi)) {
        exchange(fromTable, _cfg.ZigZagPathType, zigZag->ZigZagPathType);
        exchange(fromTable, _cfg.ZigZagAmplitude, zigZag->ZigZagAmplitude);
        exchange(fromTable, _cfg.ZigZagWavelength, zigZag->ZigZagWavelength);
        exchange(fromTable, _cfg.ZigZagHoldDistance, zigZag->ZigZagHoldDistance);
    }
}

} // namespace devtools
