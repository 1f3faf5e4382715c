#pragma once

#include "battle/enemies/WrapperParams.h"
#include "data/tables/BlockType.h"
#include "data/tables/items/Shuriken.h"
#include "devtools/enemies/EnemyTestConfig.h"
#include "devtools/sandbox/SkillKit.h"
#include "engine/core/Ref.h"
#include "engine/core/TaskGroup.h"
#include "foundation/screens/Controller.h"

#include <deque>
#include <optional>
#include <vector>

namespace battle {
class Arena;
class Ball;
class Block;
class IBattleObject;
} // namespace battle

namespace player {
class Gun;
class Stage;
} // namespace player

namespace devtools {

/// The enemy test: any kind spawned by itself, tuned while it runs, shot at by hand, automatically or by scripted
/// scenarios, with chapter skills added and a horde of random kinds on demand. All of it is the battle's own code; the
/// developer works through the `EnemyTestConfig` beside it.
///
/// One source file for each concern: `EnemyTestControllerTuning.cpp` (the config), `...Shots.cpp` (firing and aim),
/// `...Spawning.cpp`, `...Field.cpp` (freezing, respawning, the horde), `...Skills.cpp` and `EnemyTestScenarios.cpp`.
class EnemyTestController final : public foundation::Controller {
public:
    static constexpr std::string_view Scene = "EnemyTest";
    static constexpr std::size_t LogLines = 14;

    EnemyTestController(battle::Arena& arena, const player::Stage& stage, EnemyTestConfig& config);

    void OnActive(const foundation::DataPtr& /*data*/) override {}
    void OnShown() override;
    void OnHidden() override;
    void OnKeyBack() override {}

    bool IsReady() const { return _ready; }
    /// Newest last.
    const std::deque<std::string>& Log() const { return _log; }
    /// The display label of a kind, as the log shows it.
    static std::string Label(data::BlockType type);
    /// The kinds that a horde draws from.
    static const std::vector<data::BlockType>& HordeTypes();

private:
    void Update() override;
    void OnDestroy() override;

    engine::Task<> tick();
    void setup();
    void handleTriggers();

    // Tuning
    void syncTunables();
    void syncKindRows(bool fromTable);

    // Firing and aim
    void shoot();
    battle::Ball* createBall(std::optional<engine::Vec2> at);
    void sweepBalls();
    void fireFrom(engine::Vec2 from, engine::Vec2 target);
    void spawnAoe(engine::Vec2 centre, float radius, int damage);
    void applyStatsToGun();
    void autoAim();
    void handleAimInput();
    void aimAlong(engine::Vec2 direction);
    void applyCamera();
    engine::Vec2 characterPosition() const;

    // Spawning
    battle::Block* spawnOne(data::BlockType type);
    void applyMovement(battle::Block& block);
    void applyBehaviourTuning(battle::Block& block);
    void startPathInside(battle::Block& block);
    void applyWrapper(battle::Block& block);
    battle::Block* placeEnemy(data::BlockType type, engine::Vec2 position, bool canMove, int hp);
    void spawnFromRandomSide(data::BlockType type);
    void clearAll();
    static bool alive(const engine::Ref<battle::Block>& block);
    static int hp(const engine::Ref<battle::Block>& block);

    // The field as a whole
    void freezeAll();
    engine::Task<> unfreezeSoon();
    engine::Task<> respawnSoon();
    void onFieldAdded(battle::IBattleObject& obj);
    void onAnyDead(battle::IBattleObject& obj);
    void onMerged(battle::Block& block);
    void setHorde(bool on);
    engine::Task<> hordeLoop();

    // Skills
    void addSelectedSkill(int times);
    void resetSkills();
    void refreshSkillTexts();

    void log(std::string line);
    void pushStatus();

    // Scenarios
    void scenarioSpawnSelected();
    void scenarioPusher();
    void scenarioMerge();
    void scenarioSpawnerKill();
    engine::Task<> killAsync(engine::Ref<battle::Block> block);
    engine::Task<> scenarioCaptain();
    engine::Task<> scenarioLaser();
    engine::Task<> scenarioShield();
    engine::Task<> scenarioDashing();
    void setShieldSide(battle::Block& block, int facing);
    engine::Task<> cycleAllAnims(engine::Ref<battle::Block> block, std::vector<std::string> suffixes);
    static std::string animPrefix(const battle::Block& block);

    battle::Arena& _arena;
    player::Gun& _gun;
    EnemyTestConfig& _cfg;
    SkillKit _skills;

    float _fireRate = 4.0f;
    float _ballSpeed = 18.0f;
    int _ballDamage = 1;
    int _maxBounce = 5;
    float _ballLifetime = 6.0f;
    bool _autoFire = true;
    bool _freeAim = true;
    bool _autoPlay = false;
    EnemyTestConfig::SpawnOrigin _origin = EnemyTestConfig::SpawnOrigin::FixedAbove;
    int _ringIndex = 0;
    battle::BlockSpawnerHolder::Side _side = battle::BlockSpawnerHolder::Side::Top;
    int _spawnHp = 20;
    bool _canMove = true;
    float _speedMult = 1.0f;
    bool _autoRespawn = false;
    bool _wrapNext = false;
    float _spawnDist = 5.0f;
    engine::Vec2 _lastMouseWorld{};
    bool _hordeOn = false;
    int _hordeCount = 8;
    float _hordeInterval = 1.0f;
    int _hordeMaxAlive = 120;
    bool _hordeLoopRunning = false;
    float _invisMinPct = 0.5f;
    float _invisMaxPct = 0.5f;
    float _invisSecs = 2.0f;
    float _teleportPct = 0.5f;
    float _splitPct = 0.5f;
    float _spiralRunAround = 0.5f;
    float _absorbRate = 0.5f;
    /// Shared by every wrapped block: a change reaches those already wrapped.
    std::optional<battle::WrapperParams> _wrapperParams;
    std::vector<engine::Ref<battle::Block>> _wrapped;
    /// Each live test shuriken with the game time at which it was made.
    std::vector<std::pair<engine::Ref<battle::Ball>, float>> _ballSpawnTime;
    std::optional<data::Shuriken> _shuriken;
    engine::Vec2 _dir{0.0f, 1.0f};
    std::vector<engine::Ref<battle::Block>> _spawned;
    int _spawnWave = 0;
    bool _ready = false;
    std::deque<std::string> _log;
    float _statusTime = 0.0f;
    bool _respawnPending = false;
    /// Ends every routine of the scene together.
    engine::TaskGroup _cts;
};

void BuildEnemyTest(engine::Object& root);

} // namespace devtools
