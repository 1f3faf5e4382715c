/*
 * Feeds small pieces of JSON to the table records and checks defaults, accepted spellings and
 * refusals, then the arithmetic of upgrades that is built on those records. A record is
 * constructed straight from a decoded object and throws a format error for a member it cannot
 * accept. The last test goes through files, where the error must also say which table is at fault.
 */
#include "data/json/GenericsJSONParser.h"
#include "data/quests/QuestData.h"
#include "data/tables/DataService.h"
#include "data/tables/TableFile.h"
#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "platform/TemporaryFolder.h"
#include "support/EngineTest.h"

#include <fstream>
#include <limits>

namespace data {
namespace {

using testing::HasSubstr;

template <class Record>
Record read(const std::string& members)
{
    return Record(GenericsJSONParser::JsonDecode("{" + members + "}"));
}

TEST(TableRecords, BlockRowsFallBackToTheirDefaults)
{
    const std::string required = R"("block_speed": 1, "width": 1.5, "height": 1.5, )";
    const auto row =
        read<BlockData>(required + R"("zigzag_path_type": "zigzag", "boss_path_type": "loop", "minion_count": 0)");
    EXPECT_EQ(row.ZigZagPathType, MovePathType::ZigZag);
    EXPECT_EQ(row.BossPathType, MovePathType::Sine);
    EXPECT_EQ(row.MinionCount, 0);
    EXPECT_EQ(row.PushCooldown, 5.0f);
    EXPECT_EQ(read<BlockData>(required + R"("boss_path_type": 2)").BossPathType, MovePathType::Straight);
}

TEST(TableRecords, BlockRowsAreFoundByTheirNamesInAnyOrder)
{
    const std::string required = R"("block_speed": 1, "width": 1.5, "height": 1.5)";
    BlockConfig config;
    for (const char* name : {"salmon_nigiri", "uni", "onigiri"}) {
        config.BlockDatas.push_back(read<BlockData>(fmt::format(R"("name": "{}", {})", name, required)));
    }
    // The rows are compared by address, which works only because the vector no longer grows once
    // the lookups begin.
    ASSERT_NE(config.Row("salmon_nigiri"), nullptr);
    EXPECT_EQ(config.Row("salmon_nigiri"), &config.BlockDatas.front());
    EXPECT_EQ(config.Row("onigiri"), &config.BlockDatas.back());
    EXPECT_EQ(config.Row("tamago"), nullptr);
}

TEST(TableRecords, NotificationsTakeOnlyExactTimesAndWholeDays)
{
    // 07:30 is 7 * 60 + 30 = 450 minutes, and whatever is not exact falls back to midnight.
    // "-1:30" and "07:3x" have the right length and a colon in the right place, so the digits
    // themselves must be checked.
    const std::pair<std::string, int> cases[] = {{"07:30", 450}, {"7:30", 0}, {"24:10", 0}, {"-1:30", 0}, {"07:3x", 0}};
    for (const auto& [text, minutes] : cases) {
        const auto row = read<LocalNotification>("\"hh_mm\": \"" + text + "\"");
        EXPECT_EQ(row.Hour * 60 + row.Minute, minutes) << text;
    }
    // A bad time is forgiven, but one bad day refuses the whole row.
    EXPECT_THROW(read<LocalNotification>(R"("days_of_week": ["1", "x"])"), FormatError);
}

TEST(TableRecords, QuestsNameTheirKindsOrNumberThem)
{
    const std::string members =
        R"("Description": "Beat {0} of {1}", "QuestType": 1, "ActionType": "Freeze", "ConditionType": "None", )";
    const auto quest = read<QuestData>(members + R"("TargetType": "Spiral_Run")");
    EXPECT_EQ(quest.QuestType, QuestType::MultiGame);
    EXPECT_EQ(quest.ActionType, ActionType::Freeze);
    EXPECT_EQ(quest.TargetType, TargetType::Spiral_Run);
    // With one number both placeholders show it. A second number fills the second placeholder.
    EXPECT_EQ(quest.Describe(12), "Beat 12 of 12");
    EXPECT_EQ(quest.Describe(4, 5), "Beat 4 of 5");
    // Names of kinds are compared with their case, and an unknown one is an error rather than a
    // default.
    EXPECT_THROW(read<QuestData>(members + R"("TargetType": "spiral_run")"), FormatError);
}

TEST(TableRecords, UpgradesGrowFromTheSecondLevel)
{
    const auto katana =
        read<Katana>(R"("price_per_level": 25, "damage": 8, "damage_increase_per_level": 2, "rank": 1)");
    // Every level after the first adds half the price step: 25 + 12.5 = 37.5 gives 38, and 25 + 3
    // * 12.5 = 62.5 gives 62, because halves round to the even number.
    EXPECT_EQ(DataService::GetUpgradeCost(&katana, 1), 25);
    EXPECT_EQ(DataService::GetUpgradeCost(&katana, 2), 38);
    EXPECT_EQ(DataService::GetUpgradeCost(&katana, 4), 62);
    EXPECT_EQ(DataService::GetUpgradeCost(nullptr, 4), 0);
    // The price step times the levels gained is a product of 32 bits, which wraps for a level that play never reaches.
    EXPECT_EQ(DataService::GetUpgradeCost(&katana, std::numeric_limits<int>::max()), 1 << 30);
    // Level 0 counts like level 1, without any gain. Level 3 has gained twice: 8 + 2 * 2 = 12.
    EXPECT_EQ(DataService::GetKatanaDamageAtLevel(&katana, 0), 8.0f);
    EXPECT_EQ(DataService::GetKatanaDamageAtLevel(&katana, 3), 12.0f);
    const auto shuriken = read<Shuriken>(R"("damage": 1, "size": 1, "fire_rate": 1, "speed": 1, "rotate_speed": 1,
                                            "bounces": 3, "bounce_per_level": 2)");
    EXPECT_EQ(DataService::GetShurikenBouncesAtLevel(&shuriken, 0), 3);
    // Three gains of 2 on top of 3 give 9. At the highest int the sum 3 + 2 * (2^31 - 2) is 2^32 -
    // 1, which wraps to -1.
    EXPECT_EQ(DataService::GetShurikenBouncesAtLevel(&shuriken, 4), 9);
    EXPECT_EQ(DataService::GetShurikenBouncesAtLevel(&shuriken, std::numeric_limits<int>::max()), -1);
}

TEST(TableRecords, APowerUpHasAPriceAndLevelsForEachRank)
{
    const std::string lists = R"("level": [5, 5], "multiplier": [1.2, 1.3], "basecoin": [100, 200], )";
    const std::string rest = R"("id": "pw004", "poweradditionperlevel": 0.5)";
    EXPECT_EQ(read<PowerUp>(lists + R"("rank": 2, )" + rest).Rank, 2);
    // The lists hold two entries each, so 2 is the only rank that fits. The message must name the
    // row even when the rank itself cannot be read.
    for (const char* rank : {"0", "-1", "3", "\"x\""}) {
        EXPECT_THAT([&] { read<PowerUp>(lists + "\"rank\": " + rank + ", " + rest); },
                    testing::ThrowsMessage<FormatError>(HasSubstr("pw004")))
            << rank;
    }
}

using TableFileTest = EngineTest;

TEST_F(TableFileTest, ABadTableNamesItsFileAndMember)
{
    const platform::TemporaryFolder folder;
    engine::Resources::SetRoot(folder.Path());
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before they are read.
    std::ofstream(folder.Path() / "Cut.json") << R"({"list": [)";
    std::ofstream(folder.Path() / "Short.json") << R"({"list": [{"damage": 1, "rank": 1}]})";

    // One case for each stage of reading: no file, text that ends too early, and a row that lacks
    // a member. The second word is what the message must contain besides the file's name.
    const std::pair<std::string, std::string> cases[] = {
        {"Absent", "missing"}, {"Cut", "JSON"}, {"Short", "damage_increase_per_level"}};
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { TableFile::ReadRows<Katana>(bad.first); },
                    testing::ThrowsMessage<engine::ResourceError>(AllOf(HasSubstr(bad.first), HasSubstr(bad.second))));
    }
}

} // namespace
} // namespace data
