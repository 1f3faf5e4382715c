/*
 * Checks that registered factors multiply into the engine's time scale, and that an id stays good
 * when others are released.
 */
#include "foundation/TimeScaler.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

using engine::Time;
using foundation::TimeScaler;

using TimeScalerTest = EngineTest;

TEST_F(TimeScalerTest, FactorsMultiplyAndIdsSurviveEarlierReleases)
{
    int pause = TimeScaler::Register(0.0f);
    int slow = TimeScaler::Register(0.5f);
    int slower = TimeScaler::Register(0.5f);
    EXPECT_TRUE(TimeScaler::IsPaused());

    TimeScaler::Unregister(pause);
    // The first call has set the id to 0, so repeating it must not release another factor.
    TimeScaler::Unregister(pause);
    EXPECT_EQ(pause, 0);
    EXPECT_EQ(Time::Scale(), 0.25f);

    // 4 times the remaining 0.5 gives 2.
    TimeScaler::Change(slow, 4.0f);
    EXPECT_EQ(Time::Scale(), 2.0f);

    TimeScaler::Unregister(slow);
    TimeScaler::Unregister(slower);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_THROW(TimeScaler::Change(1, 0.0f), std::out_of_range);
    EXPECT_EQ(TimeScaler::Register(0.0001f), 1);
    EXPECT_FALSE(TimeScaler::IsPaused());
}
