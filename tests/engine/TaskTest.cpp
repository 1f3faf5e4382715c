/*
 * Checks when coroutine tasks start, wake, finish and get stopped, on routines and tasks owned by
 * a component and on a free-standing group. The tasks write marks into one shared string as they
 * begin, go on and unwind, so a single comparison covers both what ran and in which order. Frames
 * are stepped by hand, which makes the exact frame of each wake-up testable.
 */
#include "engine/core/ScopeExit.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Runner : Component {};

/// Starts a task from its first update.
struct Starter : Component {
    explicit Starter(std::function<Task<>()> make) : Make(std::move(make)) {}
    // The maker is emptied before its task starts, so later updates start nothing more.
    void Update() override
    {
        if (Make) {
            StartRoutine(std::exchange(Make, nullptr)());
        }
    }
    std::function<Task<>()> Make;
};

class TaskTest : public EngineTest {
protected:
    // The engine is stopped here because tasks still waiting write to Trace as they unwind, and
    // Trace is gone by the time the base class destructor runs.
    ~TaskTest() override { StopEngine(); }

    // Marks "<" at the start, ">" after the wait and "~" on leaving. A task stopped while waiting
    // therefore shows "<r~r" without ">r". Both parameters are taken by value, so they live in the
    // coroutine frame across the wait.
    Task<> noteAround(engine::Wait wait, std::string name)
    {
        const ScopeExit cleanup([&] { Trace += "~" + name; });
        Trace += "<" + name;
        co_await wait;
        Trace += ">" + name;
    }

    // Waits a frame before it answers or throws, so the outcome has to travel through a suspended
    // awaiter.
    Task<int> answerLater(bool fail)
    {
        co_await NextFrame();
        if (fail) {
            throw std::runtime_error("no answer");
        }
        co_return 42;
    }

    Task<> ask(bool fail) { Trace += std::to_string(co_await answerLater(fail)); }

    // The action stops the very task that runs it. Code up to the next wait still runs, hence "ran
    // on", but "<late" must not appear.
    Task<> sabotage(std::function<void()> action)
    {
        const ScopeExit cleanup([&] { Trace += "~"; });
        co_await NextFrame();
        action();
        Trace += "ran on";
        co_await noteAround(NextFrame(), "late");
    }

    std::string Trace;
    Object& Host = Object::Create("Host");
    Runner& Owner = Host.Add<Runner>();
};

TEST_F(TaskTest, RunsToItsFirstWaitAndLeavesNoHandleIfThatIsItsEnd)
{
    // The condition already holds, so the task runs through within the call and the handle has
    // nothing left to report.
    EXPECT_FALSE(Owner.StartRoutine(noteAround(Until([] { return true; }), "a")).IsRunning());
    EXPECT_TRUE(Owner.StartRoutine(noteAround(NextFrame(), "b")).IsRunning());
    EXPECT_EQ(Trace, "<a>a~a<b");
}

TEST_F(TaskTest, OnlyGameSecondsStandStillAtTimeScaleZero)
{
    Time::SetScale(0.0f);
    const TaskHandle game = Owner.StartRoutine(noteAround(Seconds(0.5f), "g"));
    const TaskHandle real = Owner.StartRoutine(noteAround(RealSeconds(0.5f), "r"));
    const TaskHandle frame = Owner.StartRoutine(noteAround(NextFrame(), "f"));
    // At 60 frames a second, half a real second takes 30 frames: still running after 29, over
    // after one more.
    Frames(29);
    EXPECT_FALSE(frame.IsRunning());
    EXPECT_TRUE(real.IsRunning());
    Frames(1);
    EXPECT_FALSE(real.IsRunning());
    Time::SetScale(2.0f);
    // At double speed half a game second takes 15 frames, none of the earlier ones having counted
    // at scale zero.
    Frames(14);
    EXPECT_TRUE(game.IsRunning());
    Frames(1);
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(TaskTest, TasksThatWakeInOneFrameGoOnInTheOrderInWhichTheyBeganToWait)
{
    // All four wake at half a second, in the 30th frame, although the later sleepers' deadlines come a little earlier.
    Owner.StartRoutine(noteAround(Seconds(0.5f), "game"));
    Owner.StartRoutine(noteAround(Until([] { return Time::Now() >= 0.49f; }), "until"));
    Frames(20);
    Owner.StartRoutine(noteAround(RealSeconds(0.16f), "real"));
    Owner.StartRoutine(noteAround(Seconds(0.16f), "short"));
    Frames(9);
    // Drops the starting marks, so that only the order of waking is compared.
    Trace.clear();
    Frames(1);
    EXPECT_EQ(Trace, ">game~game>until~until>real~real>short~short");
}

TEST_F(TaskTest, AConditionMayStartTasksThatWait)
{
    // Enough for the list of those that wait a frame to grow while it is walked.
    constexpr int Started = 256;
    int looks = 0;
    Owner.StartRoutine(noteAround(Until([&] {
                                      // The first look happens as the routine starts and must
                                      // fail, or the task would never wait. The second, a frame
                                      // later, starts the others from inside the walk.
                                      if (looks++ == 0) {
                                          return false;
                                      }
                                      for (int i = 0; i < Started; ++i) {
                                          Owner.StartRoutine(noteAround(NextFrame(), ""));
                                      }
                                      return true;
                                  }),
                                  "a"));
    Frames(1);
    // The new tasks have begun but none has gone on, although they were added during the walk;
    // they wake together in the next frame.
    EXPECT_EQ(Trace, "<a" + std::string(Started, '<') + ">a~a");
    Trace.clear();
    Frames(1);
    std::string woken;
    for (int i = 0; i < Started; ++i) {
        woken += ">~";
    }
    EXPECT_EQ(Trace, woken);
}

TEST_F(TaskTest, NoWaitGoesOnInTheFrameInWhichItBegan)
{
    // Started from an update, in the middle of a frame, with a wait of no length: it still may not
    // go on before the next frame.
    Host.Add<Starter>([this] { return noteAround(Seconds(0.0f), "update"); });
    Frames(1);
    EXPECT_EQ(Trace, "<update");
    Frames(1);
    EXPECT_EQ(Trace, "<update>update~update");
}

TEST_F(TaskTest, AResultOrAnExceptionReachesTheAwaiterAndAnExceptionEndsOnlyItsTask)
{
    AllowError("no answer");
    Owner.StartTask(ask(true));
    Owner.StartTask(ask(false));
    Frames();
    EXPECT_EQ(Trace, "42");
    EXPECT_EQ(Logged("no answer"), 1);
}

TEST_F(TaskTest, DeactivationStopsRoutinesAndDestructionStopsTasks)
{
    Owner.StartRoutine(noteAround(Seconds(9.0f), "r"));
    Owner.StartTask(noteAround(Seconds(9.0f), "t"));
    Host.SetActive(false);
    // No frame has passed yet, so the routine was unwound inside SetActive. The task survives that
    // and ends only with its owner.
    EXPECT_EQ(Trace, "<r<t~r");
    Host.Destroy();
    Frames();
    EXPECT_EQ(Trace, "<r<t~r~t");
}

TEST_F(TaskTest, ATaskThatEndsItselfRunsOnToItsNextWait)
{
    // Captured by reference and filled in once StartRoutine returns. That is early enough, because
    // the action runs only after the task's first wait.
    TaskHandle self;
    auto group = std::make_unique<TaskGroup>();
    self = Owner.StartRoutine(sabotage([&] { self.Stop(); }));
    Owner.StartRoutine(sabotage([&] { Host.SetActive(false); }));
    group->Start(sabotage([&] { group.reset(); }));
    // More frames than the tasks need, so a task that wrongly survived would leave further marks.
    Frames(3);
    EXPECT_EQ(Trace, "ran on~ran on~ran on~");
}

} // namespace
