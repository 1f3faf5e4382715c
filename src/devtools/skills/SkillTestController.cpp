#include "devtools/skills/SkillTestController.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"
#include "battle/health/HealthDisplay.h"
#include "battle/shuriken/AimSupport.h"
#include "battle/shuriken/Ball.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "chapter/LevelData.h"
#include "chapter/draft/SkillConfig.h"
#include "data/profile/ProfileService.h"
#include "devtools/sandbox/Sandbox.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "foundation/G.h"
#include "foundation/screens/SceneManager.h"
#include "player/Gun.h"
#include "player/Stage.h"
#include "player/powerups/BombExplosion.h"

namespace devtools {

using battle::Block;
using chapter::StatType;
using engine::Vec2;

namespace {

constexpr float StraightDown = -90.0f;
constexpr float RespawnSeconds = 0.7f;
constexpr float ShortestMeasure = 0.001f;
constexpr std::array FormationTypes{data::BlockType::OnigiriSankakuBottomLeft, data::BlockType::OnigiriSankakuTopLeft,
                                    data::BlockType::OnigiriSankakuTopRight,
                                    data::BlockType::OnigiriSankakuBottomRight};

} // namespace

void SkillTestBoot::OnShown()
{
    StartRoutine(boot());
}

engine::Task<> SkillTestBoot::boot()
{
    co_await engine::Until([] { return G::IsInitialized(); });
    co_await engine::Seconds(_extraDelay);
    if (!std::exchange(_loaded, true)) {
        foundation::SceneManager::Scene(SkillTestController::Scene, true);
    }
}

SkillTestController::SkillTestController(battle::Arena& arena, const player::Stage& stage)
    : _arena(arena), _gun(stage.Gun), _skills(arena, stage.Gun.GetObject(), stage.PowerUpStats)
{
    _skills.MakeBall = [this](Vec2 position) { return createBall(position); };
    _skills.SpawnAoe = [this](Vec2 centre, float radius, int damage) { spawnAoe(centre, radius, damage); };
    _skills.IsPaused = [this] { return _paused; };
    // The skill test logs each effect as it fires; the enemy test keeps its log to the enemies.
    _skills.LogFires = true;
}

void SkillTestController::OnShown()
{
    chapter::LevelData::EnsureLoaded();
    setup();
    _cts.Start(tickSkills());
}

void SkillTestController::OnHidden()
{
    _skills.Dispose();
    _gun.Shoot.Unsubscribe(this);
    _cts.Cancel();
}

void SkillTestController::OnDestroy()
{
    // The effects take back what they did to the field, which can still be reached now.
    _skills.Dispose();
}

void SkillTestController::setup()
{
    SuppressAdsAndCheat();
    _shuriken = G::ProfileService().GetCurrentShuriken();
    _arena.Field().Init();
    _arena.Aim().Init(StraightDown);
    _arena.Ring().Init(characterPosition());
    _arena.Ring().SetActiveAll(false);
    _arena.Ring().OnSpawnBlock.Subscribe(this, [this](Block& block) { _arena.Field().Add(block, false); });
    _gun.Init(baseFireRate(), StraightDown, 1, 0.0f);
    _gun.Shoot.Subscribe(this, &SkillTestController::shoot);
    _gun.SetEnable(_autoFire);
    _skills.Build();
    applyStatsToGun();
    spawnDummies();
    _ready = true;
    engine::Log::Info("[SkillTest] ready");
}

engine::Task<> SkillTestController::tickSkills()
{
    while (true) {
        if (!_paused) {
            _skills.Tick(engine::Time::Delta());
        }
        co_await engine::NextFrame();
    }
}

void SkillTestController::Update()
{
    if (_ready && _freeAim) {
        handleAimInput();
    }
}

float SkillTestController::baseFireRate() const
{
    return _shuriken ? _shuriken->FireRate : _fireRate;
}

void SkillTestController::spawnDummies()
{
    clearDummies();
    ++_dummyWave;
    battle::BlockSpawnerHolder& ring = _arena.Ring();
    ring.LoadTurnCountBlockSpawner(_dummyWave);
    const std::array<Vec2, 4> corners{Vec2{-_formationHalfW, -_formationHalfH}, Vec2{-_formationHalfW, _formationHalfH},
                                      Vec2{_formationHalfW, _formationHalfH}, Vec2{_formationHalfW, -_formationHalfH}};
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        Block& dummy = ring.SpawnBlock(FormationTypes.at(corner), 0, _dummyHp, false);
        dummy.GetObject().SetPosition(characterPosition() + corners.at(corner));
        dummy.Health().OnDead.Subscribe(this, &SkillTestController::onDummyDead);
        _dummies.emplace_back(dummy);
    }
    aimAtDummies();
}

void SkillTestController::clearDummies()
{
    for (const engine::Ref<Block>& dummy : _dummies) {
        if (!dummy.Live()) {
            continue;
        }
        dummy->Health().OnDead.Unsubscribe(this);
        if (!dummy->Destroyer().IsDestroy()) {
            dummy->Destroyer().ReadyToDestroy();
            dummy->Destroyer().DoDestroy();
        }
    }
    _dummies.clear();
}

std::vector<Block*> SkillTestController::Dummies() const
{
    std::vector<Block*> live;
    for (const engine::Ref<Block>& dummy : _dummies) {
        if (Block* block = dummy.Live(); block && !block->Destroyer().IsDestroy()) {
            live.push_back(block);
        }
    }
    return live;
}

void SkillTestController::aimAtDummies()
{
    _dir = {0.0f, 1.0f};
    player::AimAlong(_gun, _arena.Aim(), _dir);
}

void SkillTestController::onDummyDead()
{
    if (_respawnPending) {
        return;
    }
    _cts.Start(respawnSoon());
}

engine::Task<> SkillTestController::respawnSoon()
{
    _respawnPending = true;
    const engine::ScopeExit clear([this] { _respawnPending = false; });
    co_await engine::Seconds(RespawnSeconds);
    if (_ready) {
        spawnDummies();
    }
}

void SkillTestController::SetDummyHp(int hp)
{
    _dummyHp = std::max(1, hp);
    setDummiesHp(_dummyHp);
}

// Unlike a spawn, the kind's hit-point multiplier does not apply.
void SkillTestController::setDummiesHp(int hp)
{
    for (Block* dummy : Dummies()) {
        dummy->Health().Init(hp, hp, true);
        dummy->HealthDisplay().Refresh();
    }
}

void SkillTestController::shoot()
{
    if (!_ready || !_shuriken) {
        return;
    }
    recordShot();
    if (battle::Ball* ball = createBall(std::nullopt)) {
        ball->Shoot(_dir);
    }
}

void SkillTestController::recordShot()
{
    const float now = engine::Time::RealNow();
    _shotTimes.at(static_cast<std::size_t>(_shotHead % ShotWindowSize)) = now;
    ++_shotHead;
    _shotCount = std::min(_shotCount + 1, ShotWindowSize);
    if (_shotCount < 2) {
        return;
    }
    const int oldest = (_shotHead - _shotCount) % ShotWindowSize;
    const float span = now - _shotTimes.at(static_cast<std::size_t>(oldest));
    _measuredSps = span > ShortestMeasure ? static_cast<float>(_shotCount - 1) / span : 0.0f;
}

// The shots are counted on the real clock, so at double speed twice as many come in a second: the rate that the gun
// has in game time is the measured one divided by the time scale.
std::optional<float> SkillTestController::ShotsPerSecond() const
{
    const float scale = engine::Time::Scale();
    if (_shotCount < 2 || scale <= 0.0f) {
        return std::nullopt;
    }
    return _measuredSps / scale;
}

battle::Ball* SkillTestController::createBall(std::optional<Vec2> at)
{
    if (!_shuriken) {
        return nullptr;
    }
    chapter::RunStats& stats = _skills.Stats();
    battle::Ball& ball = _arena.CreateBall(_shuriken->Id, at.value_or(characterPosition()));
    ball.Init(stats.Get(StatType::ProjectileSpeed, _shuriken->Speed), stats.GetInt(StatType::Damage, _shuriken->Damage),
              _shuriken->RotateSpeed, _gun.Outfit().OutfitType());
    ball.SetMaxBounce(
        stats.GetInt(StatType::MaxBounce, static_cast<float>(chapter::LevelData::SkillConfig().BaseMaxBounce)));
    _skills.RegisterBall(ball);
    return &ball;
}

void SkillTestController::spawnAoe(Vec2 centre, float radius, int damage)
{
    engine::Log::Info("[SkillAoe] AOE spawn r={} dmg={} @({:.2f}, {:.2f})", radius, damage, centre.x, centre.y);
    player::BombExplosion::Spawn(_arena.Effects(), centre).Init(radius, damage, false);
}

void SkillTestController::applyStatsToGun()
{
    const float base = baseFireRate();
    _gun.SetAdditionFirerate(_skills.Stats().Get(StatType::FireRate, base) - base);
    _gun.SetMultiplyFirerate(1.0f);
}

// Presses on a panel never reach the game, so they do not aim.
void SkillTestController::handleAimInput()
{
    if (!engine::Input::IsTouching()) {
        return;
    }
    const Vec2 towards = engine::Input::WorldPosition() - characterPosition();
    if (engine::Dot(towards, towards) < 0.01f) {
        return;
    }
    _dir = engine::Normalized(towards);
    player::AimAlong(_gun, _arena.Aim(), _dir);
}

Vec2 SkillTestController::characterPosition() const
{
    return _gun.GetObject().Position();
}

void SkillTestController::Pick(const chapter::SkillDef& def, int times)
{
    _skills.Pick(def, times);
    applyStatsToGun();
}

void SkillTestController::ResetRun()
{
    _shotHead = 0;
    _shotCount = 0;
    _measuredSps = 0.0f;
    _skills.Build();
    applyStatsToGun();
    spawnDummies();
}

void SkillTestController::SetAutoFire(bool on)
{
    _autoFire = on;
    _gun.SetEnable(on);
}

} // namespace devtools
