#include "devtools/enemies/EnemyTestController.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockAnimation.h"
#include "battle/blocks/BlockMove.h"
#include "battle/enemies/BlockAbsorb.h"
#include "battle/enemies/BlockCombine.h"
#include "battle/enemies/BlockInvisible.h"
#include "battle/enemies/BlockSpiral.h"
#include "battle/enemies/BlockSplit.h"
#include "battle/enemies/BlockTeleport.h"
#include "battle/enemies/BlockWrapper.h"
#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"
#include "battle/shuriken/AimSupport.h"
#include "battle/shuriken/Ball.h"
#include "chapter/LevelData.h"
#include "chapter/draft/SkillDef.h"
#include "chapter/draft/SkillPool.h"
#include "data/profile/ProfileService.h"
#include "data/tables/balance/BlockData.h"
#include "devtools/sandbox/Sandbox.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "foundation/G.h"
#include "player/Gun.h"
#include "player/Stage.h"
#include "player/powerups/BombExplosion.h"

namespace devtools {

using battle::Block;
using chapter::StatType;
using data::BlockType;
using engine::Vec2;
using Origin = EnemyTestConfig::SpawnOrigin;

namespace {

constexpr float StraightDown = -90.0f;
constexpr float StatusSeconds = 0.15f;
constexpr int LastRingPoint = 37;
constexpr float RespawnSeconds = 0.6f;
constexpr float FreezeSeconds = 2.0f;
constexpr float ShortestHordeInterval = 0.05f;
constexpr engine::Color FrozenTint{0.4f, 0.7f, 1.0f, 1.0f};
constexpr engine::Color NoTint{0.0f, 0.0f, 0.0f, 1.0f};

/// The live row of the loaded balance table. The sandbox tunes it in place, for every later spawn of the process.
data::BlockData* liveRow(BlockType type)
{
    return const_cast<data::BlockData*>(Block::ConfigDataFor(type));
}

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

EnemyTestController::EnemyTestController(battle::Arena& arena, const player::Stage& stage, EnemyTestConfig& config)
    : _arena(arena), _gun(stage.Gun), _cfg(config), _skills(arena, stage.Gun.GetObject(), stage.PowerUpStats)
{
    _skills.LaunchBall = [this](Vec2 position, Vec2 direction) {
        battle::Ball* ball = createBall(position);
        if (ball) {
            ball->Shoot(direction);
        }
        return ball;
    };
    _skills.SpawnAoe = [this](Vec2 centre, float radius, int damage) { spawnAoe(centre, radius, damage); };
}

std::string EnemyTestController::Label(BlockType type)
{
    static const std::map<BlockType, std::string_view> labels{
        {BlockType::Onigiri, "Onigiri (mover)"},
        {BlockType::SalmonNigiri, "Salmon (mover)"},
        {BlockType::OnigiriSankakuBottomLeft, "Riceball 1 (BL)"},
        {BlockType::OnigiriSankakuTopLeft, "Riceball 2 (TL)"},
        {BlockType::OnigiriSankakuTopRight, "Riceball 3 (TR)"},
        {BlockType::OnigiriSankakuBottomRight, "Riceball 4 (BR)"},
        {BlockType::MochiMizuSakura, "Mochi (invisible)"},
        {BlockType::NegikiriSakura, "Negikiri (teleport)"},
        {BlockType::Tamago, "Tamago (split)"},
        {BlockType::Kakigori, "Kakigori (spiral)"},
        {BlockType::Gummybear, "Gummybear (absorb)"},
        {BlockType::Uni, "Uni (pusher)"},
        {BlockType::SalmonEggNigiri, "Egg Spawner"},
        {BlockType::SalmonEgg, "Salmon Egg (minion)"},
        {BlockType::TakoNigiri, "Tako (boss)"},
        {BlockType::ZigZagSushi, "Zig Zag Sushi"},
        {BlockType::LaserSushi, "Laser Sushi (cross laser)"},
        {BlockType::CaptainSushi, "Captain (big/tank/slow)"},
        {BlockType::ShieldSushi, "Shield (blocks 1 side)"},
        {BlockType::DashingRiceball, "Dashing Riceball (fast/fragile)"},
    };
    const auto found = labels.find(type);
    return found == labels.end() ? std::string(data::BlockTypeNames.at(static_cast<std::size_t>(type)))
                                 : std::string(found->second);
}

const std::vector<BlockType>& EnemyTestController::HordeTypes()
{
    using enum BlockType;
    static const std::vector<BlockType> types{Onigiri,
                                              SalmonNigiri,
                                              OnigiriSankakuBottomLeft,
                                              OnigiriSankakuTopRight,
                                              MochiMizuSakura,
                                              NegikiriSakura,
                                              Tamago,
                                              Kakigori,
                                              Gummybear,
                                              Uni,
                                              SalmonEggNigiri,
                                              ZigZagSushi,
                                              LaserSushi,
                                              CaptainSushi,
                                              ShieldSushi,
                                              DashingRiceball};
    return types;
}

void EnemyTestController::OnShown()
{
    _cts.Start(tick());
}

void EnemyTestController::OnHidden()
{
    _hordeOn = false;
    _skills.Dispose();
    _gun.Shoot.Unsubscribe(this);
    _arena.Field().OnAdded.Unsubscribe(this);
    _arena.Combine().OnBlockMerged.Unsubscribe(this);
    _arena.Combine().OnBlockMergedWithPrev.Unsubscribe(this);
    _cts.Cancel();
}

void EnemyTestController::OnDestroy()
{
    // The effects take back what they did to the field, which can still be reached now.
    _skills.Dispose();
}

engine::Task<> EnemyTestController::tick()
{
    chapter::LevelData::EnsureLoaded();
    setup();
    while (true) {
        if (_ready) {
            _skills.Tick(engine::Time::Delta());
            sweepBalls();
        }
        _statusTime += engine::Time::RealDelta();
        if (_ready && _statusTime >= StatusSeconds) {
            _statusTime = 0.0f;
            pushStatus();
        }
        co_await engine::NextFrame();
    }
}

void EnemyTestController::setup()
{
    SuppressAdsAndCheat();
    _shuriken = G::ProfileService().GetCurrentShuriken();
    _fireRate = _shuriken->FireRate;
    _ballSpeed = _shuriken->Speed;
    _ballDamage = std::max(1, static_cast<int>(std::nearbyint(_shuriken->Damage)));
    _cfg.FireRate = _fireRate;
    _cfg.BallSpeed = _ballSpeed;
    _cfg.BallDamage = _ballDamage;

    battle::BattleField& field = _arena.Field();
    field.Init();
    field.OnAdded.Subscribe(this, &EnemyTestController::onFieldAdded);
    _arena.Aim().Init(StraightDown);
    _arena.Ring().Init(characterPosition());
    _arena.Ring().SetActiveAll(false);
    _arena.Ring().OnSpawnBlock.Subscribe(this, [this](Block& block) { _arena.Field().Add(block, false); });
    _arena.Combine().Init(characterPosition());
    _arena.Combine().OnBlockMerged.Subscribe(this, &EnemyTestController::onMerged);
    // The battle's merges announce themselves with the block whose state was taken over and the new one.
    _arena.Combine().OnBlockMergedWithPrev.Subscribe(this, [this](Block&, Block& merged) { onMerged(merged); });
    _gun.Init(_fireRate, StraightDown, 1, 0.0f);
    _gun.Shoot.Subscribe(this, &EnemyTestController::shoot);
    _gun.SetEnable(_autoFire);
    // The guide shows where the shots go from the start.
    aimAlong(_dir);
    applyCamera();

    _skills.Build();
    syncKindRows(true);
    if (!_wrapperParams) {
        _wrapperParams.emplace();
    }
    _ready = true;
    log("ready — set SelectedEnemy + tick TriggerSpawnSelected on the config");
}

void EnemyTestController::Update()
{
    if (!_ready) {
        return;
    }
    syncTunables();
    handleTriggers();
    if (_autoPlay) {
        autoAim();
    } else if (_freeAim) {
        handleAimInput();
    }
}

void EnemyTestController::syncTunables()
{
    if (_cfg.AutoFire != _autoFire) {
        _autoFire = _cfg.AutoFire;
        _gun.SetEnable(_autoFire);
    }
    _freeAim = _cfg.FreeAim;
    _autoPlay = _cfg.AutoPlay;
    _ballSpeed = _cfg.BallSpeed;
    _ballDamage = _cfg.BallDamage;
    _maxBounce = _cfg.MaxBounce;
    _ballLifetime = _cfg.BallLifetime;
    if (_cfg.FireRate != _fireRate) {
        _fireRate = _cfg.FireRate;
        applyStatsToGun();
    }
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
    if (_wrapperParams && _wrapperParams->HpBonusPercent != _cfg.WrapperHpBonusPercent) {
        _wrapperParams->HpBonusPercent = _cfg.WrapperHpBonusPercent;
        std::erase_if(_wrapped, [](const engine::Ref<Block>& block) { return !block.Live(); });
        for (const engine::Ref<Block>& block : _wrapped) {
            block->GetObject().Get<battle::BlockWrapper>().SetParams(_wrapperParams);
        }
    }

    if (_cfg.HordeOn != _hordeOn) {
        setHorde(_cfg.HordeOn);
    }
    _hordeCount = _cfg.HordeCount;
    _hordeInterval = _cfg.HordeInterval;
    _hordeMaxAlive = _cfg.HordeMaxAlive;
}

// The mapping of the config's kind rows to the table's, read in one direction at set-up and written in the other
// every frame. A kind without a row is left alone both ways.
void EnemyTestController::syncKindRows(bool fromTable)
{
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

void EnemyTestController::handleTriggers()
{
    const auto fired = [](bool& trigger) { return std::exchange(trigger, false); };
    if (fired(_cfg.TriggerSpawnSelected)) {
        scenarioSpawnSelected();
    }
    if (fired(_cfg.TriggerFireOne)) {
        shoot();
    }
    if (fired(_cfg.TriggerClearAll)) {
        clearAll();
    }
    if (fired(_cfg.TriggerFreeze2s)) {
        freezeAll();
    }
    if (fired(_cfg.TriggerScenarioPusher)) {
        scenarioPusher();
    }
    if (fired(_cfg.TriggerScenarioMerge)) {
        scenarioMerge();
    }
    if (fired(_cfg.TriggerScenarioSpawnerKill)) {
        scenarioSpawnerKill();
    }
    if (fired(_cfg.TriggerScenarioCaptain)) {
        _cts.Start(scenarioCaptain());
    }
    if (fired(_cfg.TriggerScenarioLaser)) {
        _cts.Start(scenarioLaser());
    }
    if (fired(_cfg.TriggerScenarioShield)) {
        _cts.Start(scenarioShield());
    }
    if (fired(_cfg.TriggerScenarioDashing)) {
        _cts.Start(scenarioDashing());
    }
    if (fired(_cfg.TriggerAddSkill)) {
        addSelectedSkill(1);
    }
    if (fired(_cfg.TriggerAddSkillX5)) {
        addSelectedSkill(5);
    }
    if (fired(_cfg.TriggerResetSkills)) {
        resetSkills();
    }
}

void EnemyTestController::shoot()
{
    if (!_ready) {
        return;
    }
    if (battle::Ball* ball = createBall(std::nullopt)) {
        ball->Shoot(_dir);
    }
}

battle::Ball* EnemyTestController::createBall(std::optional<Vec2> at)
{
    if (!_shuriken) {
        return nullptr;
    }
    chapter::RunStats& stats = _skills.Stats();
    battle::Ball& ball = _arena.CreateBall(_shuriken->Id, at.value_or(characterPosition()));
    ball.Init(stats.Get(StatType::ProjectileSpeed, _ballSpeed),
              stats.GetInt(StatType::Damage, static_cast<float>(_ballDamage)), _shuriken->RotateSpeed);
    ball.SetMaxBounce(stats.GetInt(StatType::MaxBounce, static_cast<float>(_maxBounce)));
    // Test shurikens leave the view and come to an end by their age instead.
    ball.SuppressOffScreenDestruction = true;
    _ballSpawnTime.emplace_back(ball, engine::Time::Now());
    _skills.RegisterBall(ball);
    return &ball;
}

void EnemyTestController::sweepBalls()
{
    const float now = engine::Time::Now();
    std::erase_if(_ballSpawnTime, [&](const auto& entry) {
        const auto& [ball, born] = entry;
        if (!ball.Live()) {
            return true;
        }
        if (now - born < _ballLifetime) {
            return false;
        }
        if (ball->GetObject().IsActiveInTree()) {
            ball->Destroy();
        }
        return true;
    });
}

void EnemyTestController::fireFrom(Vec2 from, Vec2 target)
{
    Vec2 direction = target - from;
    if (engine::Dot(direction, direction) < 0.0001f) {
        direction = {0.0f, 1.0f};
    }
    if (battle::Ball* ball = createBall(from)) {
        ball->Shoot(engine::Normalized(direction));
    }
}

void EnemyTestController::spawnAoe(Vec2 centre, float radius, int damage)
{
    player::BombExplosion::Spawn(_arena.Effects(), centre).Init(radius, damage, false);
}

// The gun keeps the rate it was started with; the addition takes it to the tuned rate with the skills' bonuses.
void EnemyTestController::applyStatsToGun()
{
    _gun.SetAdditionFirerate(_skills.Stats().Get(StatType::FireRate, _fireRate) - _gun.FireRate());
    _gun.SetMultiplyFirerate(1.0f);
}

void EnemyTestController::autoAim()
{
    const std::optional<Vec2> target = _arena.Field().TryGetAutoAimTarget(characterPosition());
    if (!target) {
        return;
    }
    const Vec2 towards = *target - characterPosition();
    if (engine::Dot(towards, towards) >= 0.0001f) {
        aimAlong(engine::Normalized(towards));
    }
}

// Presses on a panel never reach the game, so they do not aim.
void EnemyTestController::handleAimInput()
{
    if (!engine::Input::IsTouching()) {
        return;
    }
    _lastMouseWorld = engine::Input::WorldPosition();
    const Vec2 towards = _lastMouseWorld - characterPosition();
    if (engine::Dot(towards, towards) >= 0.01f) {
        aimAlong(engine::Normalized(towards));
    }
}

void EnemyTestController::aimAlong(Vec2 direction)
{
    _dir = direction;
    const float angle = engine::AngleOf(direction);
    _gun.SetRotate(angle);
    _arena.Aim().SetRotate(angle);
    _arena.Aim().SetDirection(direction);
}

void EnemyTestController::applyCamera()
{
    engine::Camera& camera = engine::Camera::Main();
    camera.SetHalfHeight(std::max(_cfg.CameraZoom, 1.0f));
    camera.SetPosition(characterPosition());
}

Vec2 EnemyTestController::characterPosition() const
{
    return _gun.GetObject().Position();
}

Block* EnemyTestController::spawnOne(BlockType type)
{
    ++_spawnWave;
    battle::BlockSpawnerHolder& ring = _arena.Ring();
    ring.LoadTurnCountBlockSpawner(_spawnWave);
    Block* block = nullptr;
    try {
        switch (_origin) {
        case Origin::Ring:
            block = &ring.SpawnBlock(type, std::clamp(_ringIndex, 0, LastRingPoint), _spawnHp, _canMove);
            break;
        case Origin::Side:
            block = &ring.SpawnBlock(type, _side);
            block->ApplyWaveHealth(_spawnHp);
            break;
        case Origin::FixedAbove:
        case Origin::MouseClick:
            block = &ring.SpawnBlock(type, 0, _spawnHp, _canMove);
            block->GetObject().SetPosition(_origin == Origin::FixedAbove ? characterPosition() + Vec2{0.0f, _spawnDist}
                                                                         : _lastMouseWorld);
            break;
        }
    } catch (const std::exception& error) {
        engine::Log::Warning("[EnemyTest] {}", error.what());
    }
    if (!block) {
        log("spawn FAILED: " + std::string(data::BlockTypeNames.at(static_cast<std::size_t>(type))));
        return nullptr;
    }
    applyMovement(*block);
    applyBehaviourTuning(*block);
    if (_origin == Origin::FixedAbove || _origin == Origin::MouseClick) {
        startPathInside(*block);
    }
    if (_wrapNext) {
        applyWrapper(*block);
    }
    _spawned.emplace_back(*block);
    return block;
}

void EnemyTestController::applyMovement(Block& block)
{
    battle::BlockMove& move = block.BlockMove();
    const bool placed = _origin == Origin::FixedAbove || _origin == Origin::MouseClick;
    if (_canMove && placed && move.Veclocity() > 0.01f) {
        // Aimed again from where it now stands.
        move.Init(block.Target(), move.Veclocity());
    }
    if (!_canMove && _origin != Origin::Side) {
        move.SetActive(false, battle::ActivePriority::Force);
        return;
    }
    if (_speedMult != 1.0f) {
        move.ApplySpeedMultiplier(_speedMult);
    }
}

void EnemyTestController::applyBehaviourTuning(Block& block)
{
    engine::Object& object = block.GetObject();
    const Vec2 target = block.Target();
    switch (block.BlockType()) {
    case BlockType::MochiMizuSakura:
        if (auto* invisible = object.Find<battle::BlockInvisible>()) {
            invisible->Init(target, engine::Random::Game().Range(_invisMinPct, _invisMaxPct), _invisSecs);
        }
        break;
    case BlockType::NegikiriSakura:
        if (auto* teleport = object.Find<battle::BlockTeleport>()) {
            teleport->Init(target, _teleportPct);
        }
        break;
    case BlockType::Tamago:
        if (auto* split = object.Find<battle::BlockSplit>()) {
            split->Init(target, _splitPct);
        }
        break;
    case BlockType::Kakigori:
        if (auto* spiral = object.Find<battle::BlockSpiral>()) {
            spiral->SetRunAroundOverride(_spiralRunAround);
            spiral->Init(target);
        }
        break;
    case BlockType::Gummybear:
        if (auto* absorb = object.Find<battle::BlockAbsorb>()) {
            absorb->SetRateOverride(_absorbRate);
        }
        break;
    default:
        break;
    }
}

// The mochi, the negikiri and the tamago count their walk from where they cross into the field. One set down inside
// it never crosses, so it counts from where it stands.
void EnemyTestController::startPathInside(Block& block)
{
    engine::Object& object = block.GetObject();
    if (auto* invisible = object.Find<battle::BlockInvisible>()) {
        invisible->SetIsTriggerInvisible(true);
    }
    if (auto* teleport = object.Find<battle::BlockTeleport>()) {
        teleport->SetIsTriggerTeleport(true);
    }
    if (auto* split = object.Find<battle::BlockSplit>()) {
        split->SetIsTriggerSplit(true);
    }
}

void EnemyTestController::applyWrapper(Block& block)
{
    if (!_wrapperParams) {
        _wrapperParams.emplace();
    }
    block.GetObject().GetOrAdd<battle::BlockWrapper>().SetParams(_wrapperParams);
    std::erase_if(_wrapped, [](const engine::Ref<Block>& wrapped) { return !wrapped.Live(); });
    _wrapped.emplace_back(block);
    log(fmt::format("wrapped +{}% HP", static_cast<int>(std::nearbyint(_wrapperParams->HpBonusPercent * 100.0f))));
}

Block* EnemyTestController::placeEnemy(BlockType type, Vec2 position, bool canMove, int health)
{
    Block* block = nullptr;
    try {
        block = &_arena.Ring().SpawnBlock(type, 0, health, canMove);
    } catch (const std::exception& error) {
        engine::Log::Warning("[EnemyTest] {}", error.what());
    }
    if (!block) {
        log("spawn FAILED: " + Label(type));
        return nullptr;
    }
    block->GetObject().SetPosition(position);
    // Scenarios set their blocks side by side; they must not melt together.
    block->SetCanMerged(false);
    if (canMove) {
        block->BlockMove().Init(block->Target(), block->BlockMove().Veclocity());
    }
    applyBehaviourTuning(*block);
    _spawned.emplace_back(*block);
    return block;
}

void EnemyTestController::spawnFromRandomSide(BlockType type)
{
    constexpr int Sides = 4;
    const auto side = static_cast<battle::BlockSpawnerHolder::Side>(engine::Random::Game().Range(0, Sides));
    Block& block = _arena.Ring().SpawnBlock(type, side);
    block.ApplyWaveHealth(_spawnHp);
    if (_speedMult != 1.0f) {
        block.BlockMove().ApplySpeedMultiplier(_speedMult);
    }
    applyBehaviourTuning(block);
    _spawned.emplace_back(block);
}

void EnemyTestController::clearAll()
{
    _arena.Field().RemoveAll();
    _spawned.clear();
}

bool EnemyTestController::alive(const engine::Ref<Block>& block)
{
    return block.Live() && !block->Destroyer().IsDestroy();
}

int EnemyTestController::hp(const engine::Ref<Block>& block)
{
    return alive(block) ? block->Health().Current() : 0;
}

void EnemyTestController::freezeAll()
{
    const std::vector<Block*> blocks = _arena.Field().GetAllBlocks();
    for (Block* block : blocks) {
        block->BlockMove().SetActive(false, battle::ActivePriority::Freeze);
        block->BlockAnimation().SetBaseDarkTint(FrozenTint);
    }
    log(fmt::format("froze {} (2s)", blocks.size()));
    _cts.Start(unfreezeSoon());
}

engine::Task<> EnemyTestController::unfreezeSoon()
{
    co_await engine::Seconds(FreezeSeconds);
    for (Block* block : _arena.Field().GetAllBlocks()) {
        block->BlockMove().SetActive(true, battle::ActivePriority::Freeze);
        block->BlockAnimation().SetBaseDarkTint(NoTint);
    }
}

engine::Task<> EnemyTestController::respawnSoon()
{
    if (_respawnPending) {
        co_return;
    }
    _respawnPending = true;
    const engine::ScopeExit clear([this] { _respawnPending = false; });
    co_await engine::Seconds(RespawnSeconds);
    if (_ready) {
        scenarioSpawnSelected();
    }
}

void EnemyTestController::onFieldAdded(battle::IBattleObject& obj)
{
    auto* block = dynamic_cast<Block*>(&obj);
    if (!block) {
        return;
    }
    block->Health().OnDead.Unsubscribe(this, &EnemyTestController::onAnyDead);
    block->Health().OnDead.Subscribe(this, &EnemyTestController::onAnyDead);
    // A wrapper stays on a pooled block into its later lives: only the blocks wrapped in this life keep theirs.
    auto* wrapper = block->GetObject().Find<battle::BlockWrapper>();
    const bool wrappedNow =
        std::ranges::any_of(_wrapped, [block](const engine::Ref<Block>& wrapped) { return wrapped.Live() == block; });
    if (wrapper && wrapper->Params() && !wrappedNow) {
        wrapper->SetParams(std::nullopt);
    }
}

void EnemyTestController::onAnyDead(battle::IBattleObject& obj)
{
    const auto* block = dynamic_cast<const Block*>(&obj);
    log((block ? Label(block->BlockType()) : std::string("?")) + " died");
    if (_autoRespawn) {
        _cts.Start(respawnSoon());
    }
}

void EnemyTestController::onMerged(Block& block)
{
    log("merged → " + Label(block.BlockType()));
}

void EnemyTestController::addSelectedSkill(int times)
{
    const auto& skills = chapter::LevelData::Skills().Skills;
    if (skills.empty()) {
        return;
    }
    const chapter::SkillDef& def = skills.at(
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(_cfg.SkillIndex, 0)), 0, skills.size() - 1));
    _skills.Pick(def, times);
    applyStatsToGun();
    refreshSkillTexts();
    log(fmt::format("skill + {} (Lv {})", def.Name, _skills.TimesPicked(def)));
}

void EnemyTestController::resetSkills()
{
    _skills.Build();
    applyStatsToGun();
    refreshSkillTexts();
    log("skills reset");
}

void EnemyTestController::refreshSkillTexts()
{
    const auto& skills = chapter::LevelData::Skills().Skills;
    if (skills.empty()) {
        _cfg.AvailableSkills = "(skills not loaded)\n";
        _cfg.LearnedSkills.clear();
        return;
    }
    _cfg.AvailableSkills.clear();
    for (std::size_t index = 0; index < skills.size(); ++index) {
        _cfg.AvailableSkills += fmt::format("{}: {}\n", index, skills[index].Name);
    }
    if (!_skills.Pool()) {
        _cfg.LearnedSkills = "(none)\n";
        return;
    }
    std::string lines;
    int learned = 0;
    for (const chapter::SkillDef& def : skills) {
        if (const int times = _skills.TimesPicked(def); times > 0) {
            ++learned;
            lines += fmt::format("• {}  Lv {}/{}\n", def.Name, times, def.MaxPicks);
        }
    }
    _cfg.LearnedSkills = fmt::format("learned: {}\n{}", learned,
                                     learned > 0 ? lines : "(none — set SkillIndex, tick TriggerAddSkill)\n");
}

void EnemyTestController::setHorde(bool on)
{
    _hordeOn = on;
    if (on && !_hordeLoopRunning) {
        _cts.Start(hordeLoop());
    }
    log(on ? "HORDE on" : "HORDE off");
}

engine::Task<> EnemyTestController::hordeLoop()
{
    _hordeLoopRunning = true;
    const engine::ScopeExit ended([this] { _hordeLoopRunning = false; });
    while (_hordeOn) {
        const int alive = _arena.Field().CountBlocks();
        const int count = std::min(_hordeCount, std::max(0, _hordeMaxAlive - alive));
        const auto& types = HordeTypes();
        for (int i = 0; i < count; ++i) {
            const auto pick = static_cast<std::size_t>(engine::Random::Game().Range(0, int(types.size())));
            spawnFromRandomSide(types[pick]);
        }
        co_await engine::Seconds(std::max(_hordeInterval, ShortestHordeInterval));
    }
}

void EnemyTestController::log(std::string line)
{
    engine::Log::Info("[EnemyTest] {}", line);
    _log.push_back(std::move(line));
    while (_log.size() > LogLines) {
        _log.pop_front();
    }
}

void EnemyTestController::pushStatus()
{
    SuppressAdsAndCheat();
    constexpr std::array OriginNames{"FixedAbove", "Ring", "Side", "MouseClick"};
    constexpr std::array SideNames{"Left", "Right", "Top", "Bottom"};
    std::string origin = OriginNames.at(static_cast<std::size_t>(_origin));
    if (_origin == Origin::Side) {
        origin += std::string(" ") + SideNames.at(static_cast<std::size_t>(_side));
    }
    _cfg.StatusText = fmt::format("field: {} alive   time: {:.2f}x\norigin: {}\nHORDE: {}",
                                  _arena.Field().CountBlocks(), engine::Time::Scale(), origin, _hordeOn ? "ON" : "off");
    _cfg.EventLog.clear();
    for (auto line = _log.rbegin(); line != _log.rend(); ++line) {
        _cfg.EventLog += "• " + *line + "\n";
    }
    refreshSkillTexts();
}

} // namespace devtools
