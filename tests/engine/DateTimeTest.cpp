/*
 * Checks the current time in different zones, arithmetic up to the calendar's ends, and strict
 * parsing. The expected values rest on the fixture's clock starting at noon UTC on 6 January 2025.
 */
#include "engine/core/DateTime.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using DateTimeTest = EngineTest;

TEST_F(DateTimeTest, NowFollowsTheTimeSourceAndItsZone)
{
    // 12 hours and 30 minutes behind UTC, noon on the 6th is 23:30 on the 5th, so Today is a day
    // earlier than in UTC.
    Clock.SetUtcOffsetSeconds(-(12 * 3600 + 30 * 60));
    Clock.Advance(0.25);
    EXPECT_EQ(DateTime::Now().ToIso(), "2025-01-05T23:30:00.25-12:30");
    EXPECT_EQ(DateTime::Today(), DateTime(2025, 1, 5));
    EXPECT_EQ(DateTime::Today().DayOfWeek(), Weekday::Sunday);
    EXPECT_EQ(DateTime::FromUnixSeconds(DateTime::UnixNow()).ToString(), "01/06/2025 12:00:00");
    EXPECT_EQ(DateTime::ParseIso("2025-01-06T12:00:00.25Z"), DateTime::Now());

    const DateTime saved = DateTime::Now();
    const std::string text = saved.ToIso();
    // The saved text carries its own offset, so it must give the same moment in another zone.
    Clock.SetUtcOffsetSeconds(3600);
    EXPECT_EQ(DateTime::ParseIso(text), saved);
}

TEST_F(DateTimeTest, ArithmeticSpansTheWholeCalendarAndStopsAtItsEnds)
{
    EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00");
    EXPECT_EQ((DateTime(1970, 1, 1) - DateTime()).Days(), 719'162);
    EXPECT_EQ(DateTime(2024, 2, 28, 23).AddHours(1.5).ToString("yyyyMMdd HH:mm"), "20240229 00:30");
    // Results beyond either end of the calendar stop at that end.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).ToString(), "12/31/9999 23:59:59");

    // 3725 is 3600 + 2 * 60 + 5, and each part takes the minus sign.
    const TimeSpan span = TimeSpan::FromSeconds(-3725);
    EXPECT_EQ(std::tuple(span.Hours(), span.Minutes(), span.Seconds()), std::tuple(-1, -2, -5));
}

TEST_F(DateTimeTest, ParsingIsExact)
{
    EXPECT_EQ(DateTime::Parse("19:05", "HH:mm"), DateTime(1, 1, 1, 19, 5));
    // In turn: empty, a digit short, 30 February, year zero, unpadded, and a digit too many.
    for (const char* text : {"", "2025016", "20250230", "00000101", "2025-1-6", "202501066"}) {
        EXPECT_FALSE(DateTime::Parse(text, "yyyyMMdd")) << text;
    }
    for (const char* text : {"2025-01-06", "2025-01-06T24:00:00", "2025-01-06T12:00:00.", "2025-01-06T12:00:00+1"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

} // namespace
