#include "data/saves/GameData.h"

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "foundation/C.h"

#include <algorithm>
#include <iterator>

namespace data {

namespace {
/// A turn a frame would take days to reach it.
constexpr int MostSpawnTurns = 1 << 24;
/// Far more than an enemy is worth, and far from what the run's sum could overflow at.
constexpr int MostBlockScore = 1 << 16;
using C::GameConfig::MostScore;
/// Far beyond the drops of any run, which count on from here, as the gun's level does with each upgrade.
constexpr int MostDrops = 1'000'000;

/// What no run reaches, a damaged snapshot can hold; the run counts on from it.
void keepInReach(std::string_view what, int& value, int least, int most)
{
    if (const int reachable = std::clamp(value, least, most); reachable != value) {
        engine::Log::Warning("[GameData] {} {} is out of reach; it becomes {}", what, value, reachable);
        value = reachable;
    }
}
/// Far more than a field holds: the heaviest fights keep some hundreds of enemies and shurikens on it.
constexpr std::size_t MostOnTheField = 1000;
/// The items of the two droppers: each drops one at a time, half a minute apart.
constexpr std::size_t MostItems = 100;

/// What no field holds is cut, with a line, so that restoring it stays short.
template <class List>
void keepFirst(std::string_view what, List& list, std::size_t most)
{
    if (list.size() > most) {
        engine::Log::Warning("[GameData] The snapshot holds {} {}, more than a field can; the first {} are kept",
                             list.size(), what, most);
        list.erase(std::next(list.begin(), static_cast<std::ptrdiff_t>(most)), list.end());
    }
}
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
    if (json.Source()) {
        keepInReach("The power-ups' counter", CurrentCounter, 0, MostDrops);
        keepFirst("power-ups", ActivePowerUpItems, MostItems);
    }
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
    if (json.Source()) {
        keepInReach("The gun upgrades' counter", N, 0, MostDrops);
        keepFirst("gun upgrades", ActiveUpgradeGun, MostItems);
    }
}

void GameData::Gun::Members(engine::JsonMembers& json)
{
    json("FireRate", FireRate);
    json("Level", Level);
    json("FireRateBeforeActiveMask", FireRateBeforeActiveMask);
    if (json.Source()) {
        keepInReach("The gun's level", Level, 0, MostDrops);
    }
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
    // Each comes out again when the enemy dies.
    if (json.Source()) {
        keepInReach("The shurikens in a gummy bear", TrappedShuriken, 0, static_cast<int>(MostOnTheField));
    }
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
    if (json.Source()) {
        keepInReach("A quest's score", score, 0, MostScore);
    }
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
        keepInReach("The score", Score, 0, MostScore);
        keepInReach("The coins collected", TotalCoinCollectedInGame, 0, MostScore);
        LevelSpawnBlock = std::clamp(LevelSpawnBlock, 0, MostSpawnTurns);
        const auto unknown = std::ranges::remove_if(
            Blocks, [](const Block& block) { return static_cast<std::size_t>(block.Type) >= BlockTypeCount; });
        if (!unknown.empty()) {
            engine::Log::Warning("[GameData] {} enemies of no known kind are left out", unknown.size());
            Blocks.erase(unknown.begin(), unknown.end());
        }
        keepFirst("enemies", Blocks, MostOnTheField);
        keepFirst("shurikens", Balls, MostOnTheField);
        if (ProgressOneGameQuest) {
            keepFirst("quests' progress", *ProgressOneGameQuest, MostItems);
        }
    }
}

} // namespace data
