/*
 * Starts tweens on objects, steps the engine by frames or seconds and compares positions, scales
 * and callback counts with values worked out by hand. The fixture gives the tests one target and a
 * counting callback, so a callback that ran twice or not at all shows in the count. Sixty frames
 * make one second, which is how the frame counts below relate to durations. Several cases end an
 * owner, a target or the tween itself halfway, to pin down which callbacks still run.
 */
#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return Thing.Position().x; }

    Object& Thing = Object::Create("Thing");
    int Calls = 0;
    std::function<void()> Count = [this] { ++Calls; };
};

TEST(Ease, EveryCurveRunsWithoutAJumpFromStartToEnd)
{
    // Stepping through the curves by number needs their enumerators to be consecutive.
    // Neighbouring samples are 1/2000 apart and may differ by 0.04 at most, so a break in a curve
    // fails while a steep stretch passes.
    for (auto ease = Ease::InSine; ease <= Ease::InOutBounce; ease = Ease(int(ease) + 1)) {
        for (int step = 0; step < 2000; ++step) {
            ASSERT_NEAR(Eased(ease, float(step) / 2000), Eased(ease, float(step + 1) / 2000), 0.04f) << int(ease);
        }
    }
    EXPECT_EQ(ParseEase("InOutBack"), Ease::InOutBack);
    EXPECT_EQ(ParseEase("Back"), std::nullopt);
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsOnTime)
{
    const Tween move = tween::MoveX(Thing, 10, 0.5f).SetDelay(0.5f).OnComplete(Count);
    Frames(10);
    // Moved while the delay still runs: the tween must read its start value when the delay ends,
    // giving 2 and not 0.
    Thing.SetPosition({2, 7});
    Frames(35);
    // After 45 frames, 0.25 of the 0.5 seconds have passed. The default ease is then three
    // quarters of the way: 2 + 0.75 * 8 = 8.
    EXPECT_NEAR(X(), 8, 1e-3);
    Frames(15);
    EXPECT_EQ(Thing.Position(), Vec2(10, 7));
    EXPECT_EQ(Calls, 1);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, OnlyRealTimeTweensMoveInAPausedGame)
{
    Time::SetScale(0);
    Thing.SetActive(false);
    tween::MoveX(Thing, 1, 0.1f);
    tween::MoveY(Thing, 1, 0.1f).OnRealTime();
    tween::Scale(Thing, 2, 0.1f).OnRealTime().Pause();
    Wait(0.2f);
    // X stands still because game time does. Y arrives although its target is inactive, and the
    // scale keeps its value because that tween was paused.
    EXPECT_EQ(Thing.Position(), Vec2(0, 1));
    EXPECT_EQ(Thing.LocalScale().x, 1);
}

TEST_F(TweenTest, LoopsRestartReturnOrAddUp)
{
    for (const auto& [type, expected] :
         {std::pair{LoopType::Restart, 1}, {LoopType::Yoyo, 3}, {LoopType::Incremental, 5}}) {
        Thing.SetPosition({});
        tween::MoveX(Thing, 4, 1).SetEase(Ease::Linear).SetLoops(Tween::Endless, type);
        // 75 frames are 1.25 loops of a move from 0 to 4. A restart is at 1, a return at 4 - 1 =
        // 3, and adding up gives 4 + 1 = 5.
        Frames(75);
        // An endless tween has no end to jump to, so completing it must leave the value alone. It
        // takes the Kill below to stop it before the next type is tried.
        tween::Complete(Thing);
        EXPECT_NEAR(X(), expected, 1e-3);
        tween::Kill(Thing);
    }
}

TEST_F(TweenTest, NeverTouchesATargetThatWasRecycledOrDestroyed)
{
    Object& doomed = Object::Create("Doomed");
    tween::MoveX(doomed, 1, 0.1f).OnComplete(Count);
    tween::DelayedCall(Thing, 0, [&] { doomed.Destroy(); });
    Object& pooled = Object::Create("Pooled");
    // The inner tween's target is about to start a new life, and the outer callback is tied to the
    // object destroyed above, so neither may count.
    tween::Sequence(Thing).Append(tween::MoveX(pooled, 1, 0.1f).OnComplete(Count)).OnComplete(&doomed, Count);
    pooled.SetRecycled(true);
    pooled.SetRecycled(false);
    Wait(0.2f);
    EXPECT_EQ(pooled.Position().x, 0);
    EXPECT_EQ(Calls, 0);
}

TEST_F(TweenTest, IsKilledByIdWithOrWithoutFinishing)
{
    const Owner id;
    tween::MoveX(Thing, 1, 1).SetId(id).OnComplete(Count);
    tween::MoveY(Thing, 1, 1).OnComplete(Count);
    // Finishing puts X at 1 and runs its callback. The plain Kill below leaves Y where it was, at
    // 0, and runs none.
    tween::Kill(id, Finish::Yes);
    EXPECT_TRUE(tween::IsTweening(Thing));
    tween::Kill(Thing);
    Wait(2);
    EXPECT_EQ(Thing.Position(), Vec2(1, 0));
    EXPECT_EQ(Calls, 1);
}

TEST_F(TweenTest, AreKilledByOwnerInTheOrderOfStartingWhenTheirIdCameLater)
{
    std::string order;
    Object& other = Object::Create("Other");
    const Tween early = tween::MoveX(other, 1, 1).OnComplete([&] { order += "early "; });
    tween::MoveY(Thing, 1, 1).OnComplete([&] { order += "own "; });
    // The tween moves another object and joins this owner by id alone. Given twice, the id must
    // not list it twice, and its place follows its start, before "own".
    early.SetId(Thing);
    early.SetId(Thing);
    tween::Complete(Thing);
    EXPECT_EQ(order, "early own ");
    EXPECT_FALSE(tween::IsTweening(Thing));

    // A tween of an ended owner is not one of the owner that took its memory.
    auto doomed = std::make_unique<Owner>();
    tween::DelayedCall(*doomed, 1, Count);
    const Owner* address = doomed.get();
    doomed.reset();
    auto successor = std::make_unique<Owner>();
    // The allocator may or may not hand out the same address again, so the check applies just when
    // it does.
    if (successor.get() == address) {
        EXPECT_FALSE(tween::IsTweening(*successor));
    }
    Wait(2);
    EXPECT_EQ(Calls, 0);
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrow)
{
    AllowError("slipped");
    tween::DelayedCall(Thing, 0, [] { throw std::runtime_error("slipped"); });
    tween::DelayedCall(Thing, 0, [&] {
        // Ends all tweens of the target from inside one of their callbacks. The move's callback
        // runs here and gives the first count, though an earlier call of this frame threw.
        tween::Kill(Thing, Finish::Yes);
        for (int i = 0; i < 100; ++i) {
            tween::DelayedCall(Thing, 0, Count);
        }
    });
    tween::MoveX(Thing, 1, 9).OnComplete(Count);
    Frames();
    EXPECT_EQ(Calls, 1);
    // Calls started during an update wait for the next one, so the hundred arrive here: 1 + 100.
    Frames();
    EXPECT_EQ(Calls, 101);
}

TEST_F(TweenTest, ALoopingSequencePlaysItsPartsInOrderEachTime)
{
    std::vector<Vec2> seen;
    const auto look = [&] { seen.push_back(Thing.Position()); };
    const Tween sequence = tween::Sequence(Thing)
                               .AppendCallback(look)
                               .Append(tween::MoveX(Thing, 1, 0.11f))
                               .Join(tween::MoveY(Thing, 2, 0.05f))
                               .AppendCallback(look)
                               .AppendInterval(0.1f)
                               .Append(tween::MoveX(Thing, 5, 0.1f))
                               .SetLoops(2);
    // The tween is a parameter, which is copied into the coroutine's frame, so the coroutine needs
    // nothing from the lambda object.
    Await([](Tween awaited) -> Task<> { co_await awaited.Finished(); }(sequence));
    EXPECT_THAT(seen, testing::ElementsAre(Vec2(0, 0), Vec2(1, 2), Vec2(0, 0), Vec2(1, 2)));
    EXPECT_EQ(X(), 5);
}

TEST_F(TweenTest, PunchesComeBackAndJumpsArc)
{
    tween::PunchScale(Thing, {0.5f, 0.5f}, 0.25f);
    tween::Jump(Thing, {6, 0}, 2, 1, 0.5f);
    // The punch lasts 15 frames and is at its full 0.5 after five. The jump lasts 30, so at frame
    // 15 it is halfway along, x = 3, and at its height of 2.
    Frames(5);
    EXPECT_NEAR(Thing.LocalScale().x, 1.5f, 1e-3);
    Frames(10);
    EXPECT_EQ(Thing.LocalScale(), Vec2(1, 1));
    EXPECT_NEAR(Distance(Thing.Position(), {3, 2}), 0, 1e-3);
    Frames(15);
    EXPECT_EQ(Thing.Position(), Vec2(6, 0));
}

} // namespace
