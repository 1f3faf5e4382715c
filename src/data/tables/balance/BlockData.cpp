/*
 * Reads the tuning of one kind of block from JSON and converts the spelling of path types into
 * MovePathType. Name, speed, width, height and the smoke switch are read without a fallback; the
 * other settings pass their header initializer as one. A row therefore needs to spell out only
 * what differs from those defaults. The two path types go through parseMovePathType, which accepts
 * a name or a number.
 */
#include "data/tables/balance/BlockData.h"

#include "data/json/JsonObjectExtensions.h"
#include "foundation/utils/StringHelper.h"

namespace data {

using namespace JsonObjectExtensions;

BlockData::BlockData(const JsonValue& json)
{
    Name = parseJsonString(json, "name");
    BlockSpeed = parseJsonFloat(json, "block_speed");
    Width = parseJsonFloat(json, "width");
    Height = parseJsonFloat(json, "height");
    // From here on the third argument is the member itself, still holding its initializer from the
    // header. That keeps the defaults in one place: HpMultiply, for instance, falls back to 1 and
    // PushCooldown to 5.
    HpMultiply = tryParseJsonFloat(json, "hp_multiply", HpMultiply);
    PushCooldown = tryParseJsonFloat(json, "push_cooldown", PushCooldown);
    PushImpulse = tryParseJsonFloat(json, "push_impulse", PushImpulse);
    PushRadius = tryParseJsonFloat(json, "push_radius", PushRadius);
    PushTriggerRadius = tryParseJsonFloat(json, "push_trigger_radius", PushTriggerRadius);
    PushActionDelay = tryParseJsonFloat(json, "push_action_delay", PushActionDelay);
    PushKnockbackDuration = tryParseJsonFloat(json, "push_knockback_duration", PushKnockbackDuration);
    MinionCount = tryParseJsonInt(json, "minion_count", MinionCount);
    MinionSizeFraction = tryParseJsonFloat(json, "minion_size_fraction", MinionSizeFraction);
    MinionHpFraction = tryParseJsonFloat(json, "minion_hp_fraction", MinionHpFraction);
    MinionSpawnRadius = tryParseJsonFloat(json, "minion_spawn_radius", MinionSpawnRadius);
    MinionMinSeparation = tryParseJsonFloat(json, "minion_min_separation", MinionMinSeparation);
    MinionSpeedMult = tryParseJsonFloat(json, "minion_speed_mult", MinionSpeedMult);
    // Both path types fall back to Sine, their initializer.
    ZigZagPathType = parseMovePathType(json, "zigzag_path_type", ZigZagPathType);
    ZigZagAmplitude = tryParseJsonFloat(json, "zigzag_amplitude", ZigZagAmplitude);
    ZigZagWavelength = tryParseJsonFloat(json, "zigzag_wavelength", ZigZagWavelength);
    ZigZagHoldDistance = tryParseJsonFloat(json, "zigzag_hold_distance", ZigZagHoldDistance);
    BossPathType = parseMovePathType(json, "boss_path_type", BossPathType);
    BossAmplitude = tryParseJsonFloat(json, "boss_amplitude", BossAmplitude);
    BossFrequency = tryParseJsonFloat(json, "boss_frequency", BossFrequency);
    BossHoldDistance = tryParseJsonFloat(json, "boss_hold_distance", BossHoldDistance);
    BossCastCooldown = tryParseJsonFloat(json, "boss_cast_cooldown", BossCastCooldown);
    BossInkBlobCount = tryParseJsonInt(json, "boss_ink_blob_count", BossInkBlobCount);
    BossInkBlobSizeBlocks = tryParseJsonFloat(json, "boss_ink_blob_size_blocks", BossInkBlobSizeBlocks);
    BossInkHoldSeconds = tryParseJsonFloat(json, "boss_ink_hold_seconds", BossInkHoldSeconds);
    BossInkFadeSeconds = tryParseJsonFloat(json, "boss_ink_fade_seconds", BossInkFadeSeconds);
    BossInkAttackLeadSeconds = tryParseJsonFloat(json, "boss_ink_attack_lead_seconds", BossInkAttackLeadSeconds);
    BossInkTravelSeconds = tryParseJsonFloat(json, "boss_ink_travel_seconds", BossInkTravelSeconds);
    BossInkCastStaggerSeconds = tryParseJsonFloat(json, "boss_ink_cast_stagger_seconds", BossInkCastStaggerSeconds);
    ShieldBlockHalfAngleDeg = tryParseJsonFloat(json, "shield_block_half_angle_deg", ShieldBlockHalfAngleDeg);
    // No fallback is passed here, although the interval below has one.
    DashSmokeEnabled = parseJsonBool(json, "dash_smoke_enabled");
    DashSmokeInterval = tryParseJsonFloat(json, "dash_smoke_interval", DashSmokeInterval);
    MergeCooldown = tryParseJsonFloat(json, "merge_cooldown", MergeCooldown);
}

// Names are tried before numbers, and text that is neither gives the fallback instead of an error.
MovePathType BlockData::parseMovePathType(const JsonValue& json, std::string_view key, MovePathType fallback)
{
    using namespace foundation::StringHelper;
    // Trimming and lower-casing once lets " ZIGZAG " match "ZigZag".
    const std::string text = ToLower(Trim(parseJsonString(json, key)));
    for (std::size_t i = 0; i < MovePathTypeNames.size(); ++i) {
        if (text == ToLower(MovePathTypeNames[i])) {
            // The index is the enum value, so MovePathTypeNames must stay in the order of
            // MovePathType, counted from 0 without gaps. "zigzag" matches at index 1 and becomes
            // ZigZag.
            return static_cast<MovePathType>(i);
        }
    }
    // Reached only when no name matched: "2" becomes Straight, while "wave" does not parse and
    // yields the fallback.
    const std::optional<int> number = TryParse<int>(text);
    return number ? static_cast<MovePathType>(*number) : fallback;
}

} // namespace data
