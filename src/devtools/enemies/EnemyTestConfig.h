#pragma once

#include "battle/spawning/BlockSpawnerHolder.h"
#include "data/tables/BlockType.h"
#include "engine/scene/Component.h"

#include <string>

namespace devtools {

/// What a developer edits while the enemy test runs: tunables that the scene copies every frame, one-shot triggers
/// that it clears and acts on, and three texts that it writes back. The panel shows the same fields.
class EnemyTestConfig final : public engine::Component {
public:
    enum class SpawnOrigin { FixedAbove = 0, Ring = 1, Side = 2, MouseClick = 3 };

    // Firing and view
    bool AutoFire = true;
    bool FreeAim = true;
    /// Aims at the field's auto-aim target, before free aim.
    bool AutoPlay = false;
    int BallDamage = 1;
    float BallSpeed = 18.0f;
    int MaxBounce = 5;
    /// Game seconds.
    float BallLifetime = 6.0f;
    float FireRate = 4.0f;
    float TimeScale = 1.0f;
    /// World units from the middle of the view to its top; the game's own camera shows 11.
    float CameraZoom = 11.0f;

    // Spawning
    SpawnOrigin Origin = SpawnOrigin::FixedAbove;
    int RingIndex = 0;
    battle::BlockSpawnerHolder::Side SpawnSide = battle::BlockSpawnerHolder::Side::Top;
    float SpawnDistance = 5.0f;
    /// Before the kind's multiplier.
    int SpawnHp = 20;
    bool CanMove = true;
    float SpeedMult = 1.0f;
    bool AutoRespawn = false;
    bool WrapNextSpawn = false;
    data::BlockType SelectedEnemy = data::BlockType::Onigiri;

    // One-shot triggers
    bool TriggerSpawnSelected = false;
    bool TriggerFireOne = false;
    bool TriggerClearAll = false;
    bool TriggerFreeze2s = false;
    bool TriggerScenarioPusher = false;
    bool TriggerScenarioMerge = false;
    bool TriggerScenarioSpawnerKill = false;
    bool TriggerScenarioCaptain = false;
    bool TriggerScenarioLaser = false;
    bool TriggerScenarioShield = false;
    bool TriggerScenarioDashing = false;

    // Behaviour tuning of single kinds
    float InvisibleMinDistPct = 0.5f;
    float InvisibleMaxDistPct = 0.5f;
    float InvisibleSeconds = 2.0f;
    float TeleportDistPct = 0.5f;
    float SplitDistPct = 0.5f;
    float SpiralRunAround = 0.5f;
    float AbsorbRate = 0.5f;

    // Rows of the balance table, written into it every frame
    float PusherCooldown = 5.0f;
    float PusherImpulse = 0.6f;
    float PusherRadius = 0.6f;
    float PusherTriggerRadius = 0.3f;
    float PusherActionDelay = 0.2f;
    float PusherKnockbackDuration = 0.18f;
    int SpawnerMinionCount = 3;
    float SpawnerSizeFraction = 0.8f;
    float SpawnerHpFraction = 0.33f;
    float SpawnerSpawnRadius = 0.6f;
    float SpawnerMinSeparation = 0.25f;
    float SpawnerSpeedMult = 1.25f;
    int BossPathType = 0;
    float BossAmplitude = 1.5f;
    float BossFrequency = 2.0f;
    float BossHoldDistance = 2.5f;
    float BossCastCooldown = 3.0f;
    int BossBlobCount = 3;
    float BossBlobSize = 5.0f;
    float BossHoldSeconds = 1.0f;
    float BossFadeSeconds = 3.0f;
    int ZigZagPathType = 0;
    float ZigZagAmplitude = 2.0f;
    float ZigZagWavelength = 3.0f;
    float ZigZagHoldDistance = 0.2f;
    float WrapperHpBonusPercent = 0.5f;

    // Skills
    int SkillIndex = 0;
    bool TriggerAddSkill = false;
    bool TriggerAddSkillX5 = false;
    bool TriggerResetSkills = false;
    std::string AvailableSkills;
    std::string LearnedSkills;

    // Horde
    bool HordeOn = false;
    int HordeCount = 8;
    /// Game seconds, at least 0.05.
    float HordeInterval = 1.0f;
    int HordeMaxAlive = 120;

    // Written by the scene
    std::string StatusText;
    std::string EventLog;
};

} // namespace devtools
