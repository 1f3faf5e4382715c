#include "data/saves/GameData.h"

#include "engine/core/JsonRecord.h"

#include <algorithm>

namespace data {

namespace {
/// A turn a frame would take days to reach it.
constexpr int MostSpawnTurns = 1 << 24;
} // namespace

void GameData::PowerUp::Members(engine::JsonMembers& json)
{
    json("Type", Type);
    json("Position", Position);
    json("Health", Health);
}

void GameData::PowerUpSpawner::Members(engine::JsonMembers& json)
{
    json("CoolDownInSeconds", CoolDownInSeconds);
    json("CurrentCounter", CurrentCounter);
    json("ActivePowerUpItems", ActivePowerUpItems);
}

void GameData::UpgradeGun::Members(engine::JsonMembers& json)
{
    json("Position", Position);
    json("Health", Health);
    json("Amount", Amount);
}

void GameData::UpgradeGunSpawner::Members(engine::JsonMembers& json)
{
    json("CoolDownInSeconds", CoolDownInSeconds);
    json("N", N);
    json("ActiveUpgradeGun", ActiveUpgradeGun);
}

void GameData::Gun::Members(engine::JsonMembers& json)
{
    json("FireRate", FireRate);
    json("Level", Level);
    json("FireRateBeforeActiveMask", FireRateBeforeActiveMask);
}

void GameData::Ball::Members(engine::JsonMembers& json)
{
    json("Position", Position);
    json("Director", Director);
}

void GameData::BlockAbsorb::Members(engine::JsonMembers& json)
{
    json("TrappedShuriken", TrappedShuriken);
    json("Damage", Damage);
    json("Speed", Speed);
}

void GameData::BlockInvisible::Members(engine::JsonMembers& json)
{
    json("StartPosition", StartPosition);
    json("InvisibleInSeconds", InvisibleInSeconds);
    json("PercentInvisible", PercentInvisible);
    json("HasInvisible", HasInvisible);
}

void GameData::BlockSplit::Members(engine::JsonMembers& json)
{
    json("StartPosition", StartPosition);
    json("HasSplit", HasSplit);
    json("IsTriggerSplit", IsTriggerSplit);
}

void GameData::BlockTeleport::Members(engine::JsonMembers& json)
{
    json("StartPosition", StartPosition);
    json("HasTeleport", HasTeleport);
    json("IsTriggerTeleport", IsTriggerTeleport);
}

void GameData::Block::Members(engine::JsonMembers& json)
{
    json("Type", Type);
    json("Health", Health);
    json("Score", Score);
    json("WaveId", WaveId);
    json("Target", Target);
    json("Position", Position);
    json("HasCoin", HasCoin);
    json("AbsorbData", AbsorbData);
    json("InvisibleData", InvisibleData);
    json("SplitData", SplitData);
    json("TeleportData", TeleportData);
}

void GameData::ProgressQuest::Members(engine::JsonMembers& json)
{
    json("ID", ID);
    json("score", score);
}

void GameData::Members(engine::JsonMembers& json)
{
    json("GameMode", GameMode);
    json("LevelSpawnBlock", LevelSpawnBlock);
    json("CanDoOMC", CanDoOMC);
    json("HasSaved", HasSaved);
    json("IsBreakBestScore", IsBreakBestScore);
    json("Score", Score);
    json("Energy", Energy);
    json("GameState", GameState);
    json("TotalCoinCollectedInGame", TotalCoinCollectedInGame);
    json("PowerUpSpanwer", PowerUpSpanwer);
    json("UpgradeGunSpanwer", UpgradeGunSpanwer);
    json("Balls", Balls);
    json("GunData", GunData);
    json("IsFromTutorial", IsFromTutorial);
    json("Blocks", Blocks);
    json("ProgressOneGameQuest", ProgressOneGameQuest);
    json("IndexCurrentReward", IndexCurrentReward);
    json("IsActiveFireRateMask", IsActiveFireRateMask);
    json("CurrentCountDownActiveMask", CurrentCountDownActiveMask);
    // What no run reaches, a damaged snapshot can hold: the timeline has no place for a negative score, and the
    // spawners count on from their turn.
    if (json.Source()) {
        Score = std::max(Score, 0);
        LevelSpawnBlock = std::clamp(LevelSpawnBlock, 0, MostSpawnTurns);
    }
}

} // namespace data
