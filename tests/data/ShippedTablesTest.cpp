/*
 * Loads the game's own tables and checks the agreements between them that no single table can
 * show: ids that must exist elsewhere, lists that must have equal lengths, pictures that must be
 * on disk. The fixture loads everything once per test, and its helpers gather the item ids as they
 * check the catalogues. The milestone test relies on that set, so it runs the catalogue check
 * first. The quests are read again straight from their files, tier by tier.
 */
#include "data/quests/QuestData.h"
#include "data/quests/QuestTier.h"
#include "data/tables/DataService.h"
#include "data/tables/TableFile.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "foundation/C.h"
#include "support/EngineTest.h"

#include <set>

namespace data {
namespace {

using namespace testing;

/// Loads the tables that the game ships and checks what their readers take for granted.
class ShippedTables : public EngineTest {
protected:
    // The load has to finish here, since the tests use the tables without waiting.
    ShippedTables() { Await(Tables.Init()); }

    /// The highest count of unlocked kinds, and so the length of every list that grows with it.
    std::size_t UnlockStages() const { return Tables.BlockConfig().ScoreToUnlockNewBlock.size() - 1; }

    static void ExpectPicture(const std::string& name)
    {
        EXPECT_TRUE(engine::Resources::Exists("art/" + name + ".svg")) << name;
    }

    // Works for any kind of item that has the members used below. The scoped trace adds the item's
    // id to a failure, which would otherwise name only a line.
    template <class Item>
    void CheckCatalogue(const std::vector<Item>& items)
    {
        for (const Item& item : items) {
            SCOPED_TRACE(item.Id);
            // The set is shared by all four catalogues, so an id must be unique across characters,
            // katanas, shurikens and backgrounds together.
            EXPECT_TRUE(ItemIds.insert(item.Id).second);
            EXPECT_FALSE(item.Name.empty() || item.Description.empty());
            ExpectPicture(item.ImagePath);
            // Whatever costs nothing is granted to every player, and the first row is what a withdrawal equips.
            EXPECT_TRUE(&item == &items.front() ? item.Price == 0 : item.Price > 0);
            // An item with levels to gain needs a price for them, or its upgrades would cost
            // nothing.
            EXPECT_TRUE(item.Level <= 0 || item.PricePerLevel > 0);
        }
    }

    void CheckCatalogues()
    {
        CheckCatalogue(Tables.Characters());
        CheckCatalogue(Tables.Katanas());
        CheckCatalogue(Tables.Shurikens());
        CheckCatalogue(Tables.Backgrounds());
    }

    // A prize with gold needs one multiplier for each unlock stage. A prize without gold must hold
    // a positive amount of the other reward named by the caller. A negative number from the lookup
    // means that the prize lacks that reward.
    void CheckPrize(const RewardList& prize, const char* withoutGold) const
    {
        SCOPED_TRACE(prize.ID);
        // Ids and amounts pair up by position, so a difference in length ends the check of this
        // prize.
        ASSERT_EQ(prize.RewardID.size(), prize.RewardNumber.size());
        if (prize.GetRewardNumberByRewardID("gold") >= 0) {
            EXPECT_EQ(prize.RewardMulti.size(), UnlockStages());
        } else {
            EXPECT_GT(prize.GetRewardNumberByRewardID(withoutGold), 0);
        }
    }

    DataService Tables;
    std::set<std::string, std::less<>> ItemIds;
};

TEST_F(ShippedTables, ItemsHavePicturesAndOnlyTheFirstAreFree)
{
    CheckCatalogues();
    for (const Background& background : Tables.Backgrounds()) {
        ExpectPicture(background.BackgroundImagePath);
    }
    for (const ShopItem& pack : Tables.ShopItems()) {
        ExpectPicture(pack.ImagePath);
        // Checks both directions: a free pack gives no coins, and a pack on sale gives some.
        EXPECT_EQ(pack.Type == ProductType::Free, pack.Coin == 0);
    }
    for (const PowerUp& powerUp : Tables.PowerUps()) {
        ExpectPicture(powerUp.ImagePath);
        // Each of these lists holds one entry for every rank.
        EXPECT_THAT(powerUp.LevelEachRank, SizeIs(powerUp.Rank));
        EXPECT_THAT(powerUp.MultiplierEachRank, SizeIs(powerUp.Rank));
        EXPECT_THAT(powerUp.BaseCoindEachRank, SizeIs(powerUp.Rank));
        EXPECT_GT(powerUp.PowerAdditionPerLevel, 0.0f);
    }
}

TEST_F(ShippedTables, TheDemoStoreListsEveryPackOnSaleUnderItsName)
{
    CheckCatalogues();
    const engine::Json listing = engine::Json::Load("Store/DemoListing.json");
    for (const ShopItem& pack : Tables.ShopItems()) {
        if (pack.Type != ProductType::Free) {
            const engine::Json* title = listing.Find(pack.BundleId);
            // The title is used on the next line, so a missing one has to stop the test here.
            ASSERT_NE(title, nullptr) << pack.BundleId;
            EXPECT_EQ(title->AsString(), pack.Name);
        }
    }
}

TEST_F(ShippedTables, MilestonesHandOutEveryItemWhosePriceIsHidden)
{
    CheckCatalogues();
    // Starts with the items that a player gets without any milestone. The views point into strings
    // owned by the tables or by constants, which outlive this set.
    std::set<std::string_view> granted{"ktn001", "bg000", C::GameConfig::Tutorial::RewardedId[1]};
    const auto& sets = Tables.RewardMilestone().MilestoneData;
    for (const MilestoneData& set : sets) {
        SCOPED_TRACE(set.Id);
        // Exactly the last set carries "max" in its id: a set further up with it fails, and so
        // does a last one without it.
        EXPECT_EQ(set.Id.find("max") != std::string::npos, &set == &sets.back());
        // The declared total and the four list lengths go into one array, so a single check holds
        // them all to the length of the first set's scores. Every set therefore has the same
        // number of milestones.
        EXPECT_THAT(
            (std::array<std::size_t, 5>{std::size_t(set.TotalMileStone), set.ScoreMilestone.size(), set.RewardId.size(),
                                        set.RewardNum.size(), set.MultiplyRewardCoin.size()}),
            Each(sets.front().ScoreMilestone.size()));
        EXPECT_TRUE(std::ranges::is_sorted(set.ScoreMilestone));
        for (const std::string& id : set.RewardId) {
            // Gold is the only reward that is not an item from the catalogues.
            EXPECT_TRUE(id == "gold" || ItemIds.contains(id)) << id;
            granted.insert(id);
        }
    }
    namespace Dojo = C::GameConfig::Dojo;
    // An item whose price is hidden has to be handed out, or the player could never learn how to
    // get it. An item hidden altogether must not be handed out, as the last two checks demand.
    EXPECT_THAT(granted, IsSupersetOf(Dojo::HidePriceItem::ShurikensIdHidden));
    EXPECT_THAT(granted, IsSupersetOf(Dojo::HidePriceItem::CharactersIdHidden));
    EXPECT_THAT(granted, IsSupersetOf(Dojo::HidePriceItem::KatanasIdHidden));
    EXPECT_THAT(granted, IsSupersetOf(Dojo::HidePriceItem::BackgroundIdHidden));
    EXPECT_THAT(granted, Each(Not(AnyOfArray(Dojo::HideItem::CharactersIdHidden))));
    EXPECT_THAT(granted, Each(Not(AnyOfArray(Dojo::HideItem::KatanasIdHidden))));
}

TEST_F(ShippedTables, EveryPrizePaysAtEveryStage)
{
    for (const DailyRewardData& day : Tables.DailyRewards()) {
        // The id is compared as text, so it has to be spelled as the tables spell it.
        CheckPrize(day, "stamia");
    }
    for (const EndGameRewardData& prize : Tables.EndGameRewards()) {
        CheckPrize(prize, "multi");
    }
    EXPECT_GE(Tables.TotalGameOver(), Tables.TotalGameOverHaveReward());
    // Compares addresses, so id 0 has to lead to the first row itself and not to an equal one.
    EXPECT_EQ(&Tables.GetCoinBagById(0), &Tables.CoinBags().front());
    EXPECT_GT(Tables.CoinBags().size(), 1u);
}

TEST_F(ShippedTables, QuestsFitTheirTierAndEveryLevel)
{
    const StartupQuestPackage& first = Tables.StartupQuestPackage();
    // Ties together, for each tier, its file and the quests that a new player starts with.
    for (const auto& [tier, path, firstIds] :
         {std::tuple(QuestTier::Easy, C::ResourcePaths::QuestEasy, first.QuestEasy),
          std::tuple(QuestTier::Medium, C::ResourcePaths::QuestMedium, first.QuestMedium),
          std::tuple(QuestTier::Hard, C::ResourcePaths::QuestHard, first.QuestHard)}) {
        std::set<std::string> ids;
        for (const QuestData& quest : TableFile::ReadRows<QuestData>(path)) {
            SCOPED_TRACE(quest.ID);
            EXPECT_TRUE(ids.insert(quest.ID).second);
            // The tier is worked out from the id alone, so a quest put in the wrong file shows up
            // here.
            EXPECT_EQ(QuestTierOf(quest.ID), tier);
            EXPECT_EQ(quest.HaveCondition, quest.ConditionType != ConditionType::None);
            // The target has to appear in the text, which fails for a description without a
            // placeholder.
            EXPECT_THAT(quest.Describe(123), HasSubstr("123"));
            // Targets, prizes and stamina are looked up by unlock stage, so each list needs an
            // entry for every stage.
            EXPECT_THAT((std::array{quest.TargetScore, quest.Prize, quest.Stamina}), Each(SizeIs(UnlockStages())));
        }
        EXPECT_THAT(ids, IsSupersetOf(firstIds));
    }
}

TEST_F(ShippedTables, EveryReminderHasItsDaysATimeAndTexts)
{
    // Without this check an empty table would pass, since the loop below would never run.
    ASSERT_THAT(Tables.LocalNotificationsData(), Not(IsEmpty()));
    for (const LocalNotification& reminder : Tables.LocalNotificationsData()) {
        // Each also accepts an empty list, so emptiness has to be ruled out separately.
        EXPECT_THAT(reminder.DaysOfWeek, AllOf(Not(IsEmpty()), Each(AllOf(Ge(1), Le(7)))));
        // A time written other than as "HH:mm" reads as midnight, which no reminder is meant for.
        EXPECT_NE(reminder.Hour * 60 + reminder.Minute, 0);
        EXPECT_THAT(reminder.Contents, AllOf(Not(IsEmpty()), Each(Not(IsEmpty()))));
    }
}

} // namespace
} // namespace data
