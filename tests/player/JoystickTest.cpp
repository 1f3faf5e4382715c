/*
 * Drives the player's stick with simulated touches and compares the aim that comes out. The
 * fixture holds the stick and the place where it stood at the start; a test presses, moves and
 * releases, then reads the shared Aim. An ignored touch leaves Aim as it was, so the value carries
 * over from one touch to the next, and Down is what it holds before the first accepted one.
 */
#include "engine/render/CanvasGroup.h"
#include "foundation/TimeScaler.h"
#include "kit/Kit.h"
#include "player/MouseController.h"
#include "support/PlayerTest.h"

using namespace engine;
using data::JoystickType;

namespace {

constexpr Vec2 Down{0.0f, -1.0f};
constexpr Vec2 Right{1.0f, 0.0f};
// Unit length, as 0.36 + 0.64 = 1, and the direction of (3, 4), whose length is 5.
constexpr Vec2 Slant{0.6f, 0.8f};

MATCHER_P(IsAt, expected, "")
{
    return Distance(arg, expected) < 0.001f;
}

class JoystickTest : public PlayerTest {
protected:
    Vec2 Centre() const { return Stick.GetObject().Position(); }
    float Alpha() const { return Stick.GetObject().Get<CanvasGroup>().Alpha(); }

    player::Joystick& Stick = Player.Joystick;
    // Calls Centre(), which reads Stick, so it has to stay below Stick: members are initialised in
    // the order of their declaration.
    const Vec2 Home = Centre();
};

TEST_F(JoystickTest, BasicAimsFromHomeAndKeepsItsAimAtTheCentre)
{
    Press(Home + Slant * 5.0f);
    EXPECT_THAT(Aim, IsAt(Slant));
    MoveTo(Home + Right);
    // The exact centre gives no direction, so the aim of the move before has to last.
    MoveTo(Home);
    EXPECT_THAT(Aim, IsAt(Right));
    EXPECT_THAT(Centre(), IsAt(Home));
}

TEST_F(JoystickTest, FloatingStylesComeToTheFingerAndSomeFollowIt)
{
    for (const JoystickType type : {JoystickType::TOUCH, JoystickType::DRAG, JoystickType::HIDDEN}) {
        SCOPED_TRACE(static_cast<int>(type));
        Stick.SetTypeJoystick(type);
        EXPECT_EQ(Profile().GetTypeJoystick(), type);
        EXPECT_EQ(Alpha(), type == JoystickType::HIDDEN ? 0.0f : 1.0f);
        Wait(1.0f);

        // Later passes start with the Right that the one before left; the reset shows that this
        // press moves the stick without aiming.
        Aim = Down;
        Press({-4.0f, -6.0f});
        EXPECT_THAT(Aim, IsAt(Down));
        EXPECT_THAT(Stick.GetObject().FindChild("Knob")->Position(), IsAt(Vec2(-4.0f, -6.0f)));
        const Vec2 centre = Centre();
        MoveTo(centre + Slant * 11.0f);
        EXPECT_THAT(Aim, IsAt(Slant));
        Wait(0.3f);
        // With the finger 11 units out, a stick that follows shifts its centre by more than 8;
        // TOUCH does not.
        EXPECT_EQ(Distance(Centre(), centre) > 8.0f, type != JoystickType::TOUCH);
        Release();

        Press(Centre() + Right);
        EXPECT_THAT(Aim, IsAt(Right));
        Release();
    }
}

TEST_F(JoystickTest, TapAimsFromTheCharacter)
{
    Stick.SetTypeJoystick(JoystickType::TAP);
    Press({3.0f, 4.0f});
    EXPECT_THAT(Aim, IsAt(Slant));
    MoveTo({2.0f, 0.0f});
    // The aim is measured from the origin here, so this point has no direction and Right stays.
    MoveTo({});
    EXPECT_THAT(Aim, IsAt(Right));
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(JoystickTest, ATouchOnAButtonDoesNotAim)
{
    kit::Button(kit::ScreenCanvas(Object::Create("Hud")), "Pause", kit::Primary, {.anchor = Vec2(0.5f)});
    Frames(2);
    for (const JoystickType type : {JoystickType::BASIC, JoystickType::TAP}) {
        Stick.SetTypeJoystick(type);
        // Off the origin, so under TAP this touch would change the aim if the button did not take
        // it.
        Press({0.2f, 0.1f});
        MoveTo({0.3f, 0.1f});
        Release();
        EXPECT_THAT(Aim, IsAt(Down));
    }
}

TEST_F(JoystickTest, TakesNoInputFromHidingUntilItIsBack)
{
    Stick.Hide();
    AimAt(Right);
    Stick.Show();
    // Show() has been called, but the stick takes input again only after the wait below.
    AimAt(Right);
    EXPECT_THAT(Aim, IsAt(Down));
    Wait(1.0f);
    EXPECT_TRUE(Stick.GetObject().IsActiveSelf());
    AimAt(Right);
    EXPECT_THAT(Aim, IsAt(Right));
}

TEST_F(JoystickTest, AReleaseLostInAPauseDoesNotSwallowTheNextTouch)
{
    Press(Home + Slant);
    int pause = foundation::TimeScaler::Register(0.0f);
    // Lifted while time stands still; the stick must not go on waiting for this finger.
    Release();
    foundation::TimeScaler::Unregister(pause);
    AimAt(Right);
    EXPECT_THAT(Aim, IsAt(Right));
}

TEST_F(JoystickTest, TheMouseAidAimsAtThePointerBetweenDrags)
{
    Object::Create("Mouse").Add<player::MouseController>().Init(Player.Gun, Stick);
    Press({3.0f, 4.0f});
    Release();
    Frames();
    EXPECT_THAT(Aim, IsAt(Slant));
}

} // namespace
