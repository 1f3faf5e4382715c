/*
 * Checks which spawn points a wave recipe picks, on twelve points laid out like a clock so that a
 * point's index is its hour. Each recipe is parsed from JSON, given a root angle and compared with
 * the expected hours. The last test samples the randomly picked root.
 */
#include "chapter/waves/WaveSpawnSelector.h"

#include "chapter/waves/WaveConfig.h"
#include "engine/core/JsonRecord.h"
#include "support/EngineTest.h"

using chapter::WaveSpawnSelector;

namespace {

using WaveSpawnSelectorTest = EngineTest;

WaveSpawnSelector clockFace()
{
    std::vector<engine::Vec2> points;
    for (int hour = 0; hour < 12; ++hour) {
        // Hour 0 lies at 90 degrees and each hour turns 30 clockwise, so hour 3 is at 0 degrees
        // and hour 6 at -90.
        points.push_back(engine::Direction(90.0f - 30.0f * static_cast<float>(hour)) * 10.0f);
    }
    WaveSpawnSelector selector;
    selector.Configure(points, {});
    return selector;
}

TEST_F(WaveSpawnSelectorTest, RecipesChooseTheirPointsOnAClockFace)
{
    // Roots count clockwise from hour 0. With four free nodes, 20 is nearer to hour 1 (30) than to
    // hour 0, and quarter turns add 4, 7 and 10. A line snaps to a quarter: 45 still centres on
    // hour 0, 46 already on hour 3.
    const std::tuple<const char*, float, WaveSpawnSelector::Points> cases[] = {
        {R"({"harmony": "Complementary", "spawners_per_node": 1})", 0, {0, 6}},
        {R"({"harmony": "Tetradic", "spawners_per_node": 1})", 0, {0, 3, 6}},
        {R"({"harmony": "Free", "nodes": 4, "spawners_per_node": 1})", 20, {1, 4, 7, 10}},
        {R"({"harmony": "boss", "formation": "star"})", 10, {0, 1}},
        {R"({"sides": [3]})", 0, {3}},
        {R"({"nodes": 0})", 0, {}},
        {R"({"formation": "Cross"})", 77, {0, 1, 11, 5, 6, 7}},
        {R"({"formation": "line"})", 45, {0, 1, 11}},
        {R"({"formation": "line"})", 46, {2, 3, 4}},
        {R"({"formation": "fan", "nodes": 2})", 100, {3, 4, 2, 5}},
        {R"({"formation": "pincer", "spawners_per_node": 1})", 270, {9, 3}},
        {R"({"formation": "surround"})", 50, {0, 4, 8}},
    };
    for (const auto& [json, root, points] : cases) {
        const auto recipe = engine::FromJson<chapter::WaveRecipe>(engine::Json::Parse(json));
        EXPECT_EQ(clockFace().Select(recipe, root), points) << json;
    }
    EXPECT_EQ(clockFace().NearestToClock(15, {}), 3);
    EXPECT_EQ(clockFace().NearestToClock(-1, {}), 11);
    // Built from no sides, the filter admits no point, hence -1; the bare {} above restricts
    // nothing.
    EXPECT_EQ(clockFace().NearestToClock(1, clockFace().BuildEligibleFromSides({})), -1);
}

TEST_F(WaveSpawnSelectorTest, ANewRootTurnsAwayFromTheLast)
{
    for (int i = 0; i < 200; ++i) {
        // The difference wraps through 0: a root of 15 would be only 25 away from 350 and fail.
        EXPECT_GT(std::abs(engine::DeltaAngle(350, WaveSpawnSelector::PickRoot(350))), 30);
    }
}

} // namespace
