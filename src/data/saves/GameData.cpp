#include "data/saves/GameData.h"

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace data {

namespace {
/// A turn a frame would take days to reach it.
constexpr int MostSpawnTurns = 1 << 24;
/// Far more than an enemy is worth, and far from what the run's sum could overflow at.
constexpr int MostBlockScore = 1 << 16;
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
    if (json.Source()) {
        Score = std::clamp(Score, 0, MostBlockScore);
    }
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
        const auto unknown = std::ranges::remove_if(
            Blocks, [](const Block& block) { return static_cast<std::size_t>(block.Type) >= BlockTypeNames.size(); });
        if (!unknown.empty()) {
            engine::Log::Warning("[GameData] {} enemies of no known kind are left out", unknown.size());
            Blocks.erase(unknown.begin(), unknown.end());
        }
    }
}

} // namespace data
