/*
 * Checks when a delayed save reaches its Save callback, with a counter in place of the disk.
 * Writes counts attempts, failed ones included, and DiskWorks is the result handed back.
 */
#include "data/saves/DelaySaver.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

namespace {

class DelaySaverTest : public EngineTest {
protected:
    DelaySaverTest()
    {
        Saver.Save = [this] {
            ++Writes;
            return DiskWorks;
        };
    }

    data::DelaySaver& Saver = engine::Object::Create("Saver").Add<data::DelaySaver>();
    int Writes = 0;
    bool DiskWorks = true;
};

TEST_F(DelaySaverTest, RequestsShareOneWriteThirtyGameSecondsAfterTheFirst)
{
    Saver.DelaySave();
    Wait(20.0f);
    Saver.DelaySave();
    // At scale 0 game time stands still, so these 60 seconds add nothing: 20 + 9.9 falls short of
    // 30, and 0.2 more passes it.
    engine::Time::SetScale(0.0f);
    Wait(60.0f);
    engine::Time::SetScale(1.0f);
    Wait(9.9f);
    EXPECT_EQ(Writes, 0);
    Wait(0.2f);
    EXPECT_EQ(Writes, 1);
    Wait(60.0f);
    EXPECT_EQ(Writes, 1);
}

TEST_F(DelaySaverTest, PausingAndQuittingWriteOnlyWhatIsPending)
{
    Saver.DelaySave();
    Engine->SetPaused(true);
    EXPECT_EQ(Writes, 1);
    Engine->SetPaused(false);
    Engine->SetPaused(true);
    EXPECT_EQ(Writes, 1);

    Saver.DelaySave();
    Engine->Quit();
    EXPECT_EQ(Writes, 2);
}

TEST_F(DelaySaverTest, AFailedSaveStaysPending)
{
    DiskWorks = false;
    Saver.DelaySave();
    Wait(31.0f);
    DiskWorks = true;
    // Ninety seconds hold several periods of 30, yet one retry succeeds and ends the request.
    Wait(90.0f);
    EXPECT_EQ(Writes, 2);
}

} // namespace
