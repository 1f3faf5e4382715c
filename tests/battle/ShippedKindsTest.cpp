/*
 * Checks the tables the game ships against the enemy kinds the code lists. The fixture loads the
 * tables in its constructor, and CheckGameMode reads whichever mode the data service holds when it
 * is called, so a test switches the mode first and then runs the same checks again. Names tie the
 * tables and the code together, which is why a renamed kind, row or figure file shows up here. The
 * parade levels get further checks, against the ring's points and the files on disk.
 */
#include "battle/blocks/BlockKinds.h"
#include "data/tables/BlockType.h"
#include "data/tables/DataService.h"
#include "engine/core/Resources.h"
#include "foundation/C.h"
#include "support/EngineTest.h"

namespace battle {
namespace {

using namespace testing;
using namespace data;

// Parade point ids run from 0 to 37, the same 38 points that the ring's four sides share out.
constexpr int SpawnPoints = 38;

/// Loads the tables that the game ships and checks them against the kinds of enemy that the field knows.
class ShippedKinds : public EngineTest {
protected:
    ShippedKinds() { Await(Tables.Init()); }

    /// The highest count of unlocked kinds, and so the length of every list that grows with it.
    std::size_t UnlockStages() const { return Tables.BlockConfig().ScoreToUnlockNewBlock.size() - 1; }

    void CheckGameMode() const
    {
        const BlockConfig& blocks = Tables.BlockConfig();
        // A row for each kind, found by its name, and no other.
        EXPECT_EQ(blocks.BlockDatas.size(), BlockOrder().size() + 1);
        for (const BlockKind& kind : BlockKinds()) {
            const BlockData* row = blocks.Row(kind.TableName);
            // Stops the check here, since the next line reads through the pointer.
            ASSERT_NE(row, nullptr) << kind.TableName;
            EXPECT_GT(row->BlockSpeed, 0.0f) << kind.TableName;
        }
        EXPECT_LE(blocks.TotalEnemies, 8);
        EXPECT_TRUE(std::ranges::is_sorted(blocks.ScoreToUnlockNewBlock));
        EXPECT_THAT(blocks.MultiplierScoreUnlock, SizeIs(UnlockStages() + 1));
        EXPECT_THAT(blocks.DropCointAmountPerMonster, SizeIs(UnlockStages() + 1));

        const auto& sets = Tables.RewardMilestone().MilestoneData;
        ASSERT_THAT(sets, SizeIs(UnlockStages()));
        for (std::size_t set = 0; set + 1 < sets.size(); ++set) {
            // Set 0 must end at the unlock score with index 2, set 1 at index 3, and so on. The
            // last set is left out of the loop because its index would lie one past the end of the
            // scores.
            EXPECT_EQ(sets[set].ScoreMilestone.back(), blocks.ScoreToUnlockNewBlock[set + 2]);
        }
        checkTimeline();
    }

    DataService Tables;

private:
    void checkTimeline() const
    {
        const Timeline& timeline = Tables.Timeline();
        // The ranges must join without gap or overlap, starting at score 1: after one that ends at
        // 50 the next starts at 51. When the loop is done, nextScore is one past the last range.
        int nextScore = 1;
        for (const LevelRange& range : timeline.LevelRanges) {
            EXPECT_EQ(range.StartAt, nextScore);
            nextScore = range.EndAt + 1;
            EXPECT_GT(range.TimeToNextWave, 0.0f);
            ASSERT_THAT(range.BlockWeights, SizeIs(UnlockStages()));
            for (std::size_t row = 0; row < range.BlockWeights.size(); ++row) {
                const std::vector<float>& weights = range.BlockWeights[row];
                // Row 0 may weigh the first two kinds, row 1 the first three, and so on. The rest
                // must be zero, and a row needs at least row + 2 weights for this slice to be
                // valid.
                EXPECT_THAT(std::vector(weights.begin() + row + 2, weights.end()), Each(0.0f))
                    << "a locked kind spawns";
            }
        }
        EXPECT_GE(timeline.EndLoopAt, 1);
        EXPECT_LE(timeline.StartLoopAt + timeline.EndLoopAt, nextScore);
    }
};

TEST_F(ShippedKinds, EveryKindOfBlockHasAnIdAndAFigure)
{
    std::vector<std::string_view> kinds;
    for (const Enemy& enemy : Tables.Enemies()) {
        kinds.push_back(enemy.EnumName);
        EXPECT_TRUE(engine::Resources::Exists("art/enemies/" + enemy.Id + ".svg")) << enemy.Id;
    }
    std::vector<std::string_view> names;
    for (const BlockKind& kind : BlockKinds()) {
        names.push_back(kind.Name);
    }
    // The lists must match in both directions and in number, so a missing, surplus or doubled name
    // fails, while the order is free.
    EXPECT_THAT(kinds, UnorderedElementsAreArray(names));
}

TEST_F(ShippedKinds, EveryGameModeIsComplete)
{
    CheckGameMode();
    // Kept as a number, because the same accessor is read again after the mode has changed.
    const float normalSpeed = Tables.BlockConfig().BlockDatas[0].BlockSpeed;

    Await(Tables.InitGameModeX2Speed());
    CheckGameMode();
    EXPECT_GT(Tables.BlockConfig().BlockDatas[0].BlockSpeed, normalSpeed);

    Await(Tables.InitGameModeParade());
    CheckGameMode();
    std::vector<std::string> names;
    for (const ParadeEnemies& level : Tables.ParadeEnemies()) {
        names.push_back(level.FileNameLevel);
        EXPECT_THAT(level.ListEnemiesInPoint, Not(IsEmpty()));
        for (const ListEnemiesInPoint& group : level.ListEnemiesInPoint) {
            EXPECT_THAT(group.IdPoint, AllOf(Ge(0), Lt(SpawnPoints)));
            EXPECT_THAT(group.ListEnemiesInfo,
                        Each(Field(&EnemyInfo::Id, AllOf(Ge(0), Le(int(BlockType::Gummybear))))));
        }
    }
    // A level without its file fails, and so does a file without its level.
    EXPECT_THAT(names, UnorderedElementsAreArray(engine::Resources::List(C::ResourcePaths::ParadeEnemies, ".json")));
}

} // namespace
} // namespace battle
