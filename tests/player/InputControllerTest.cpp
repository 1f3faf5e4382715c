/*
 * Checks how touches and shakes become gestures. The fixture subscribes to the input controller's
 * events and adds one letter for each to Heard, so a test can compare the number and the order of
 * gestures in one string; a flick keeps its direction instead.
 */
#include "engine/input/Input.h"
#include "foundation/TimeScaler.h"
#include "support/PlayerTest.h"

using namespace engine;

namespace {

/// Writes each gesture down as a letter.
class GestureTest : public PlayerTest {
protected:
    GestureTest()
    {
        player::InputController& input = Player.InputController;
        input.OnTaped.Subscribe(&input, [this] { Heard += 't'; });
        input.OnDoubleTouched.Subscribe(&input, [this] { Heard += 'd'; });
        input.OnCircled.Subscribe(&input, [this] { Heard += 'c'; });
        input.OnShaked.Subscribe(&input, [this] { Heard += 's'; });
        input.OnFlicked.Subscribe(&input, [this](Vec2 direction) { Flick = direction; });
    }

    void GoRound(float radius)
    {
        // Quarter turns, clockwise, that end straight up, where the circle test puts its finger
        // down.
        for (const float degrees : {0.0f, -90.0f, 180.0f, 90.0f}) {
            MoveTo(Direction(degrees) * radius);
        }
    }

    std::string Heard;
    Vec2 Flick{};
};

TEST_F(GestureTest, ASecondTouchWithinHalfASecondIsADoubleTouch)
{
    for (const float gap : {0.4f, 0.1f, 0.6f, 0.0f}) {
        Press({});
        Release();
        Wait(gap);
    }
    // The second touch comes 0.4 after the first and makes a pair. The third follows after 0.1 but
    // starts anew, as the pair is used up, and the fourth comes too late at 0.6.
    EXPECT_EQ(Heard, "tdtt");
    EXPECT_EQ(Flick, Vec2{});
}

TEST_F(GestureTest, AnyMovementIsAFlick)
{
    Press({1.0f, 1.0f});
    MoveTo({1.0f, 1.02f});
    Release();
    // The movement was only 0.02 long, yet the direction arrives with length one.
    EXPECT_EQ(Flick, Vec2(0.0f, 1.0f));
}

TEST_F(GestureTest, EachWideEnoughTurnIsACircle)
{
    Press({0.0f, 2.0f});
    GoRound(2.0f);
    GoRound(2.0f);
    EXPECT_EQ(Heard, "tcc");
    // The turns of radius 2 are now smaller than the circle asked for, so the next one adds no
    // letter.
    Player.InputController.UpdateCircleRadius(3.5f);
    GoRound(2.0f);
    EXPECT_EQ(Heard, "tcc");
}

TEST_F(GestureTest, NothingIsHeardInAPausedGame)
{
    int pause = foundation::TimeScaler::Register(0.0f);
    Input::FeedShake(true);
    Tap({});
    EXPECT_EQ(Heard, "");
    foundation::TimeScaler::Unregister(pause);
    Frames(3);
    // The shake is still switched on and is heard once in each of the three frames, while the tap
    // made during the pause is lost.
    EXPECT_EQ(Heard, "sss");
}

} // namespace
