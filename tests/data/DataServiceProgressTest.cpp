/*
 * Checks how the tables and the player's profile act on each other: the values of a power-up
 * follow its stored rank, and items that have left the tables are taken back and paid for at the
 * next start. The tests change the profile, restart where the boot has to react, and read the
 * outcome from both services.
 */
#include "support/DataTest.h"

namespace data {
namespace {

using DataServiceProgress = DataTest;

TEST_F(DataServiceProgress, APowerUpGrowsThroughAllItsRanks)
{
    const PowerUp& bomb = *Tables().GetPowerUpDataByID("pw004");
    const float firstSize = Tables().PowerUpConfig().BombConfig.Size;
    // A new player stands at level 0, one step below the values of the table.
    EXPECT_EQ(Tables().GetBombDamage(), 19.0f);
    // The first upgrade reaches the values of the table itself, and the price then comes from the
    // first entry of the rank lists, rounded to whole coins.
    Profile().UpgradePowerUp(bomb.Id, 0);
    EXPECT_EQ(Tables().GetPriceUpgradePowerUp(bomb.Id),
              engine::RoundToInt(bomb.BaseCoindEachRank[0] * bomb.MultiplierEachRank[0]));

    // Goes one step past the last rank, as the profile allows.
    for (int gained = 0; Profile().CurrentBombRank() <= bomb.Rank; ++gained) {
        EXPECT_FLOAT_EQ(Tables().GetBombSize(), firstSize + bomb.PowerAdditionPerLevel * gained);
        EXPECT_EQ(Tables().GetBombDamage(), 20.0f + gained);
        Profile().UpgradePowerUp(bomb.Id, 0);
        ASSERT_GT(Tables().GetPriceUpgradePowerUp(bomb.Id), 0);
    }
    // Freeze was never upgraded, so it still stands one step below its table value.
    EXPECT_FLOAT_EQ(Tables().GetFreezeDuration(),
                    Tables().PowerUpConfig().FreezeConfig.Duration - Tables().FreezeDurationAdditionPerLevel());
}

TEST_F(DataServiceProgress, RetiredItemsAreRefundedOnce)
{
    // A second service, loaded on its own, still knows the two items that the fixture's tables
    // lack, and so gives the prices that make up the refund.
    DataService complete;
    Await(complete.Init());
    const int refund = complete.GetCharacterDataById("chr008").Price + complete.GetKatanaDataById("ktn006")->Price;
    // A withdrawal equips the first rows, which the boot's seeding grants to every player.
    Profile().AddCharacter(Tables().Characters().front().Id);
    Profile().AddKatana(Tables().Katanas().front().Id);
    const int coins = Profile().Coin();
    EXPECT_EQ(Tables().GetKatanaDataById("ktn006"), nullptr);
    EXPECT_EQ(Tables().TotalCoinBack(), 0);

    Profile().AddCharacter("chr008");
    Profile().AddKatana("ktn006");
    Profile().SetCurrentCharacter("chr008");
    Profile().SetCurrentKatana("ktn006");
    // The first restart reports the refund and the second reports 0, while the balance stays the
    // same: taking the items out of the profile is what stops a second payment.
    for (const int refunded : {refund, 0}) {
        Restart();
        EXPECT_EQ(Tables().TotalCoinBack(), refunded);
        EXPECT_EQ(Profile().Coin(), coins + refund);
        EXPECT_FALSE(Profile().HasCharacter("chr008") || Profile().HasKatana("ktn006"));
        EXPECT_EQ(Profile().CurrentCharacterId(), "chr001");
        EXPECT_EQ(Profile().CurrentKatanaId(), "ktn001");
    }
}

TEST_F(DataServiceProgress, AWithdrawalEquipsTheFirstRowThatThePlayerOwns)
{
    const int coins = Profile().Coin();
    RestartWith([](ProfileData& profile) {
        // The player owns only withdrawn items, apart from ktn003, so the choice has to fall on
        // that katana and not simply on the first row of the table.
        profile.Characters = {"chr008"};
        profile.CurrentCharacter = "chr008";
        profile.Katanas = {"ktn006", "ktn003"};
        profile.CurrentKatana = "ktn006";
    });
    EXPECT_GT(Profile().Coin(), coins);
    EXPECT_FALSE(Profile().HasCharacter("chr008") || Profile().HasKatana("ktn006"));
    EXPECT_EQ(Profile().CurrentKatanaId(), "ktn003");
}

} // namespace
} // namespace data
