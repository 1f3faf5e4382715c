/*
 * Draws coin rewards through ChooseCoinReward and compares them with the coin bags in the tables.
 * The draws depend on the bag id and pool kept in the profile and on a preference for the welcome
 * bag, so their order within a test matters.
 */
#include "hub/legacy/shop/GiftBags.h"
#include "foundation/C.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"

namespace {

using hub::legacy::ChooseCoinReward;
using testing::UnorderedElementsAreArray;

class GiftBagsTest : public GameTest {
protected:
    // Joins the rewards of all bags from index `first` on; 1 leaves out the welcome bag.
    static std::vector<int> RewardsOfBags(std::size_t first)
    {
        std::vector<int> rewards;
        for (std::size_t i = first; i < Tables().CoinBags().size(); ++i) {
            const std::vector<int>& bag = Tables().CoinBags()[i].CoinRewards;
            rewards.insert(rewards.end(), bag.begin(), bag.end());
        }
        return rewards;
    }

    // Every draw moves the profile's bag state on, so two calls in a row continue one sequence.
    static std::vector<int> Draw(std::size_t count)
    {
        std::vector<int> drawn;
        while (drawn.size() < count) {
            drawn.push_back(ChooseCoinReward());
        }
        return drawn;
    }
};

TEST_F(GiftBagsTest, TheWelcomeBagPaysInOrderAndTheOthersAreDrawnWithoutReplacement)
{
    const std::vector<int>& first = Tables().CoinBags().front().CoinRewards;
    EXPECT_EQ(Draw(first.size()), first);

    const std::vector<int> others = RewardsOfBags(1);
    // The second cycle shows that the bags fill again once emptied, without the welcome bag.
    // Amounts that occur twice must be drawn twice, as the matcher ignores order but not count.
    for (int cycle = 0; cycle < 2; ++cycle) {
        EXPECT_THAT(Draw(others.size()), UnorderedElementsAreArray(others)) << "cycle " << cycle;
        EXPECT_EQ(Profile().GetChosenBagId(), -1);
        EXPECT_TRUE(Profile().GetBagPool().empty());
    }
}

TEST_F(GiftBagsTest, AProfileThatLostItsBagsStillPays)
{
    // The preferences remember the welcome bag, and the new profile holds bag 0 with nothing in it.
    platform::Preferences::SetInt(C::PlayerPrefKeys::FirstShopWatchAds, 1);
    // These two checks confirm the starting state, so that the draw below really begins from an
    // empty bag 0.
    ASSERT_EQ(Profile().GetChosenBagId(), 0);
    ASSERT_TRUE(Profile().GetCoinRewards().empty());

    const std::vector<int> others = RewardsOfBags(1);
    EXPECT_THAT(others, testing::Contains(ChooseCoinReward()));
    EXPECT_NE(Profile().GetChosenBagId(), 0);
}

} // namespace
