/*
 * Plays one sample clip through the clip player, the animator and the video player. Most tests let
 * frames or seconds pass and then read the object's rotation or the player's state to tell how far
 * the clip has come. The frame counts rest on sixty frames to the second.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ClipTest : public EngineTest {
protected:
    // Linear over one second, so the angle tells the time: 10 + 40 * 0.5 = 30 halfway.
    Clip Turn(std::string name) { return Clip(name, 1).Rotation(Thing, {{0, 10, Ease::Linear}, {1, 50}}); }

    Object& Thing = Object::Create("Thing");
};

TEST_F(ClipTest, PlayingMakesTheCallsAndSamplingDoesNot)
{
    // The player is given the real clock, so it must run on while game time is stopped.
    Time::SetScale(0);
    int ends = 0;
    auto& player = Thing.Add<ClipPlayer>(engine::Clock::Real);
    player.Add(Turn("Turn")).AtEnd([&] { ++ends; });
    player.Sample("Turn", 1);
    Frames(5);
    EXPECT_EQ(Thing.LocalRotation(), 50);
    EXPECT_EQ(ends, 0);

    player.SetSpeed("Turn", 2);
    player.Play("Turn");
    // At double speed 15 frames cover half the clip, and 15 more end it. The last 15 show that the
    // end is called only once.
    Frames(15);
    EXPECT_NEAR(Thing.LocalRotation(), 30, 1e-2);
    Frames(15);
    EXPECT_FALSE(player.IsPlaying());
    Frames(15);
    EXPECT_EQ(ends, 1);
}

TEST_F(ClipTest, ACallMayStartAnotherClip)
{
    auto& player = Thing.Add<ClipPlayer>();
    // Both calls are due at the same moment; once the first has started another clip, the second
    // must no longer run.
    player.Add(Turn("First")).At(0.5f, [&] { player.Play("Second"); }).At(0.5f, [] { FAIL(); });
    player.Add(Turn("Second")).Looping();
    player.Play("First");
    // 30 frames reach the call at 0.5; 75 more are 1.25 rounds of the looping clip, hence 0.25.
    Frames(30 + 75);
    EXPECT_NEAR(player.NormalizedTime(), 0.25f, 1e-3);
}

TEST_F(ClipTest, AnAnimatorFollowsFlagsTriggersAndClipEnds)
{
    auto& animator = Thing.Add<Animator>();
    animator.AddState(Clip("Idle"));
    animator.AddState(Turn("Bump"));
    animator.AddState(Turn("Ready")).Looping();
    animator.AddTransition({.to = "Ready", .when = {{"ready"}}});
    animator.AddTransition({.from = "Ready", .to = "Idle", .when = {{"ready", false}}});
    animator.AddTransition({.from = "Idle", .to = "Bump", .when = {{"onAdd"}}});
    animator.AddTransition({.from = "Bump", .to = "Idle", .atEnd = true});

    animator.SetTrigger("onAdd");
    // The bump lasts one second: at 0.9 it still plays, at 1.1 its end has led back to Idle.
    Wait(0.9f);
    EXPECT_EQ(animator.State(), "Bump");
    Wait(0.2f);
    EXPECT_EQ(animator.State(), "Idle");
    animator.SetBool("ready", true);
    Frames(30);
    EXPECT_NEAR(Thing.LocalRotation(), 30, 1e-2);
    animator.SetBool("ready", false);
    Frames();
    EXPECT_EQ(animator.State(), "Idle");
}

TEST_F(ClipTest, AVideoIsPreparedWhileHiddenAndThenPlaysToItsEnd)
{
    auto& video = Thing.Add<VideoPlayer>([&](Object&) { return Turn("Film"); });
    Thing.SetActive(false);
    // Called while the object is inactive, and preparation must finish before it is shown again.
    video.Prepare();
    ASSERT_TRUE(WaitUntil([&] { return video.IsPrepared(); }));
    Thing.SetActive(true);
    video.Play();
    Wait(0.9f);
    EXPECT_TRUE(video.IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(video.IsPlaying());
}

} // namespace
