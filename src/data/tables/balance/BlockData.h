#pragma once

#include "data/tables/balance/MovePathType.h"

#include <string>

namespace data {

class JsonValue;

/// The tuning of one kind of block. Each kind reads only its own group; lengths are world units and times seconds.
struct BlockData {
    BlockData() = default;
    explicit BlockData(const JsonValue& json);

    /// Takes a name in any case, or a number.
    static MovePathType parseMovePathType(const JsonValue& json, std::string_view key, MovePathType fallback);

    std::string Name;
    float BlockSpeed = 0.0f;
    /// The block is scaled to this width.
    float Width = 0.0f;
    float Height = 0.0f;
    float HpMultiply = 1.0f;

    float PushCooldown = 5.0f;
    /// How far a pushed neighbour moves.
    float PushImpulse = 0.6f;
    float PushRadius = 0.6f;
    float PushTriggerRadius = 0.3f;
    float PushActionDelay = 0.2f;
    float PushKnockbackDuration = 0.18f;

    int MinionCount = 3;
    float MinionSizeFraction = 0.8f;
    float MinionHpFraction = 0.33333334f;
    float MinionSpawnRadius = 0.6f;
    float MinionMinSeparation = 0.25f;
    float MinionSpeedMult = 1.25f;

    MovePathType ZigZagPathType = MovePathType::Sine;
    float ZigZagAmplitude = 2.0f;
    float ZigZagWavelength = 3.0f;
    float ZigZagHoldDistance = 0.2f;

    MovePathType BossPathType = MovePathType::Sine;
    float BossAmplitude = 1.5f;
    float BossFrequency = 2.0f;
    float BossHoldDistance = 2.5f;

    float BossCastCooldown = 3.0f;
    int BossInkBlobCount = 3;
    /// In block widths.
    float BossInkBlobSizeBlocks = 5.0f;
    float BossInkHoldSeconds = 1.0f;
    float BossInkFadeSeconds = 3.0f;
    float BossInkAttackLeadSeconds = 0.25f;
    float BossInkTravelSeconds = 0.5f;
    float BossInkCastStaggerSeconds = 0.08f;

    float ShieldBlockHalfAngleDeg = 90.0f;

    bool DashSmokeEnabled = false;
    float DashSmokeInterval = 0.12f;

    /// How long a new block refuses to merge.
    float MergeCooldown = 0.0f;
};

} // namespace data
