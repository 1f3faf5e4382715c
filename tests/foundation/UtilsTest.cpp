/*
 * Checks the small helpers on their own: random choice, angles and curves, CSV reading, the bounds
 * of the field and stored times. The tests share no state and mostly probe the edges, where a
 * helper must clamp, skip or throw.
 */
#include "engine/core/Error.h"
#include "foundation/utils/CSVReader.h"
#include "foundation/utils/MathHelper.h"
#include "foundation/utils/PlayfieldBounds.h"
#include "foundation/utils/PrioritisedRandomGenerator.h"
#include "foundation/utils/RandomHelper.h"
#include "foundation/utils/StoredTime.h"
#include "support/EngineTest.h"

namespace foundation {
namespace {

using engine::Vec2;
using Utils = EngineTest;

TEST_F(Utils, ChoicesFollowTheirWeights)
{
    constexpr int Draws = 4000;
    const std::vector weights{1.0f, 0.0f, 3.0f};
    PrioritisedRandomGenerator<int> bag({{0, 1}, {1, 0}, {2, 3}});
    std::array<int, 3> weighted{};
    std::array<int, 3> bagged{};
    std::array<int, 2> weightless{};
    for (int i = 0; i < Draws; ++i) {
        ++weighted.at(RandomHelper::WeightedChoice(weights));
        ++bagged.at(bag.GetRandom());
        ++weightless.at(RandomHelper::WeightedChoice(std::vector{0.0f, 0.0f}));
    }
    for (const auto& counts : {weighted, bagged}) {
        // One part in four of 4000 draws is 1000. The margin of 150 is more than four standard
        // deviations, here and for the even split below.
        EXPECT_NEAR(counts[0], Draws / 4, 150);
        EXPECT_EQ(counts[1], 0);
    }
    EXPECT_NEAR(weightless[0], Draws / 2, 150);
}

TEST_F(Utils, ImpossibleDrawsAreErrors)
{
    EXPECT_EQ(XRandom::Range(3, 3), 3);
    EXPECT_THROW(XRandom::Range(3, 2), std::out_of_range);
    EXPECT_THROW(RandomHelper::Choice(std::vector<int>()), std::out_of_range);
    EXPECT_THROW(RandomHelper::WeightedChoice({}), engine::InvalidOperation);
}

TEST_F(Utils, AnglesAreSigned)
{
    EXPECT_FLOAT_EQ(MathHelper::AngleTo({1, 0}, {0, 2}), 90.0f);
    EXPECT_FLOAT_EQ(MathHelper::AngleTo({1, 0}, {0, -1}), -90.0f);
    // A plain atan2 gives -180 for a y of -0; a half turn must come out positive.
    EXPECT_FLOAT_EQ(MathHelper::AngleTo({1, 0}, {-1, -0.0f}), 180.0f);
    EXPECT_EQ(MathHelper::AngleTo({0, 0}, {-1, -1}), 0.0f);
}

TEST_F(Utils, AnArcBulgesToTheChosenSide)
{
    const Vec2 start{1, 1};
    const Vec2 end{5, 1};
    // The chord's middle is (3, 1), and 45 degrees over half its length of 4 puts the control
    // point 2 below. The curve's middle is then halfway there, at (3, 0).
    const Vec2 control = MathHelper::GetBezierControlPoint(start, end, 45.0f, 0.5f, false);
    EXPECT_LT(engine::Distance(control, {3, -1}), 1e-4f);
    EXPECT_LT(engine::Distance(MathHelper::GetPositionWithBezier(start, control, end, 0.5f), {3, 0}), 1e-4f);
    // The parameter is held to 1, where the slope is 2 * (end - control) = (4, 4); at an unclamped
    // 7 it would be (4, 52).
    EXPECT_LT(engine::Distance(MathHelper::DerivativeBezier(start, control, end, 7.0f), {4, 4}), 1e-4f);
}

TEST_F(Utils, CsvFieldsBecomeNumbersWhereTheyCan)
{
    EXPECT_TRUE(CSVReader::Read("Country,Clicks").empty());
    const std::vector<CSVReader::Row> expected{{{"Country", "US"}, {"Clicks", 1}, {"Value", 1.5f}},
                                               {{"Country", "Nan"}}};
    // Quotes and the backslash go, a field beyond the header is dropped, and a row whose first
    // field is empty is skipped. A short row holds only the fields it has, and "Nan" stays text.
    EXPECT_EQ(CSVReader::Read("Country,Clicks,Value\r\n\"U\\S\",1,1.5,extra\n\r,2,3\rNan\n"), expected);
}

TEST_F(Utils, TheFieldEndsNearTheEdgeOfTheView)
{
    EXPECT_LT(engine::Distance(PlayfieldBounds::Clamp({20, -20}), {5.56875f, -9.9f}), 1e-4f);
    EXPECT_FALSE(PlayfieldBounds::IsOutside({8.6f, -15.3f}));
    // A point counts as outside only well beyond where Clamp stops it, at 5.56875 across.
    EXPECT_TRUE(PlayfieldBounds::IsOutside({8.7f, 0}));
}

TEST_F(Utils, AStoredMomentBeyondTheLongestWaitCountsAsNow)
{
    using engine::DateTime;
    using engine::TimeSpan;
    const DateTime now(2026, 12, 30, 11, 0);
    const DateTime weekAhead = now.AddDays(StoredTime::LongestWaitDays);
    EXPECT_EQ(StoredTime::Seen(weekAhead, now), weekAhead);
    // The limit itself is still accepted; one second more is not.
    EXPECT_EQ(StoredTime::Seen(weekAhead.AddSeconds(1), now), now);
    EXPECT_EQ(StoredTime::Seen(DateTime::MinValue(), now), DateTime::MinValue());

    DateTime stored(2037, 6, 1);
    EXPECT_TRUE(StoredTime::Mend(stored, now));
    EXPECT_EQ(stored, now);
    // The result tells whether the value was changed, so a mended one gives false.
    EXPECT_FALSE(StoredTime::Mend(stored, now));
    std::int64_t seconds = std::numeric_limits<std::int64_t>::max();
    EXPECT_TRUE(StoredTime::Mend(seconds, 1'800'000'000));
    EXPECT_EQ(seconds, 1'800'000'000);
    // Subtracting the present from this value would overflow; it must simply count as past.
    seconds = std::numeric_limits<std::int64_t>::min();
    EXPECT_FALSE(StoredTime::Mend(seconds, 1'800'000'000));

    const std::pair<TimeSpan, std::string_view> countdowns[] = {
        {TimeSpan::FromSeconds(7199.5), "01:59:59"},
        {TimeSpan::FromDays(5) + TimeSpan::FromSeconds(596), "5d 00:09:56"},
        {TimeSpan::FromDays(1), "1d 00:00:00"},
        {TimeSpan::FromSeconds(-3), "00:00:00"},
    };
    // Part seconds are cut off, not rounded, and a time already over shows as zero.
    for (const auto& [left, shown] : countdowns) {
        EXPECT_EQ(StoredTime::Countdown(left), shown);
    }
}

} // namespace
} // namespace foundation
