#include "data/saves/GameData.h"
#include "data/saves/JsonService.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <tuple>

namespace data {
namespace {

TEST(GameDataTest, ADamagedSnapshotsNegativeScoreReadsAsNone)
{
    const std::pair<const char*, int> cases[] = {{"-2147483648", 0}, {"-5", 0}, {"0", 0}, {"2147483647", 2147483647}};
    for (const auto& [stored, score] : cases) {
        const auto snapshot =
            JsonService::ToObject<GameData>(std::string(R"({"HasSaved":true,"Score":)") + stored + "}");
        EXPECT_EQ(snapshot.Score, score) << stored;
    }
}

} // namespace
} // namespace data
