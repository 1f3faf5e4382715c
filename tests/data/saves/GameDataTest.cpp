/*
 * Reads damaged JSON snapshots through JsonService::ToObject and checks that what comes out is
 * bounded: numbers are clamped, lists are cut and blocks of unknown type are dropped. No text here
 * makes the read itself fail, so a snapshot with a few absurd values still yields an object to
 * play on with.
 */
#include "data/saves/GameData.h"
#include "data/saves/JsonService.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <tuple>

namespace data {
namespace {

TEST(GameDataTest, ADamagedSnapshotsNegativeScoreReadsAsNone)
{
    // The last two rows test the cap from both sides: 1073741824 is 1 << 30 itself and passes
    // unchanged, while 2147483584 lies above it and is cut down to it.
    const std::pair<const char*, int> cases[] = {
        {"-2147483648", 0}, {"-5", 0}, {"0", 0}, {"1073741824", 1 << 30}, {"2147483584", 1 << 30}};
    for (const auto& [stored, score] : cases) {
        const auto snapshot =
            JsonService::ToObject<GameData>(std::string(R"({"HasSaved":true,"Score":)") + stored + "}");
        EXPECT_EQ(snapshot.Score, score) << stored;
    }
}

TEST(GameDataTest, ADamagedSnapshotsCountersAreKeptToWhatARunReaches)
{
    const auto snapshot = JsonService::ToObject<GameData>(R"({"TotalCoinCollectedInGame": 2147483647,
        "PowerUpSpanwer": {"CurrentCounter": 2147483647}, "UpgradeGunSpanwer": {"N": -2147483648},
        "GunData": {"Level": 2147483647}, "ProgressOneGameQuest": [{"ID": "Easy1", "score": 2147483647}],
        "Blocks": [{"Type": 10, "AbsorbData": {"TrappedShuriken": 2147483647}}]})");
    EXPECT_EQ(snapshot.TotalCoinCollectedInGame, 1 << 30);
    // Limits differ by field: counters and the gun level stop at a million, trapped shurikens at
    // 1000, and a negative N rises to 0.
    EXPECT_EQ(snapshot.PowerUpSpanwer.CurrentCounter, 1'000'000);
    EXPECT_EQ(snapshot.UpgradeGunSpanwer.N, 0);
    EXPECT_EQ(snapshot.GunData.Level, 1'000'000);
    EXPECT_EQ(snapshot.ProgressOneGameQuest->front().score, 1 << 30);
    EXPECT_EQ(snapshot.Blocks.front().AbsorbData->TrappedShuriken, 1000);
}

TEST(GameDataTest, ASnapshotHoldsNoMoreThanAFieldCan)
{
    std::string blocks;
    std::string balls;
    std::string items;
    // Five entries more than the 1000 that blocks and balls may hold. Health numbers the blocks
    // from 0, so a last kept Health of 999 shows that the first thousand stayed and the tail was
    // cut.
    for (int i = 0; i < 1005; ++i) {
        blocks += fmt::format(R"({}{{"Type": 1, "Health": {}}})", i == 0 ? "" : ",", i);
        balls += fmt::format(R"({}{{"Position": {{"x": {}}}}})", i == 0 ? "" : ",", i);
        items += fmt::format(R"({}{{"Type": 5, "Health": {}}})", i == 0 ? "" : ",", i + 1);
    }
    // Doubled braces are fmt's escape for a literal brace. The lists go in as arguments, whose own
    // braces are not read as format.
    const auto snapshot = JsonService::ToObject<GameData>(
        fmt::format(R"({{"Blocks": [{}], "Balls": [{}], "PowerUpSpanwer": {{"ActivePowerUpItems": [{}]}},)"
                    R"("UpgradeGunSpanwer": {{"ActiveUpgradeGun": [{}]}}}})",
                    blocks, balls, items, items));
    EXPECT_EQ(snapshot.Blocks.size(), 1000u);
    EXPECT_EQ(snapshot.Blocks.back().Health, 999);
    EXPECT_EQ(snapshot.Balls.size(), 1000u);
    EXPECT_EQ(snapshot.PowerUpSpanwer.ActivePowerUpItems.size(), 100u);
    EXPECT_EQ(snapshot.UpgradeGunSpanwer.ActiveUpgradeGun.size(), 100u);
}

TEST(GameDataTest, ADamagedSnapshotsEnemiesAreKnownKindsOnTheField)
{
    const auto snapshot = JsonService::ToObject<GameData>(R"({"Blocks": [
        {"Type": 99}, {"Type": -1}, {"Type": 20},
        {"Type": 19, "Score": 2147483647, "Position": {"x": 3.4e38, "y": -3.4e38, "z": 1}, "Target": {"x": 2, "y": 3}}
    ], "Balls": [{"Position": {"x": -1e30, "y": 5}, "Director": {"x": 1e30, "y": 0}}]})");
    // Of the types 99, -1, 20 and 19 just the last is a known kind; the other blocks are left out
    // rather than turned into some default.
    ASSERT_EQ(snapshot.Blocks.size(), 1u);
    const GameData::Block& kept = snapshot.Blocks.front();
    EXPECT_EQ(kept.Type, BlockType{19});
    EXPECT_EQ(kept.Score, 1 << 16);
    EXPECT_EQ(kept.Position.x, SerializedDistanceLimit);
    EXPECT_EQ(kept.Position.y, -SerializedDistanceLimit);
    EXPECT_EQ(kept.Target.y, 3.0f);
    EXPECT_EQ(snapshot.Balls.front().Position.x, -SerializedDistanceLimit);
    EXPECT_EQ(snapshot.Balls.front().Director.x, SerializedDistanceLimit);
}

} // namespace
} // namespace data
