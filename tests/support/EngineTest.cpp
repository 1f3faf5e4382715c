/*
 * Drives an engine frame by frame on a virtual clock and feeds it input. Every wait comes down to
 * Frames, which advances the clock and then ticks, so a test's seconds are counted in frames. The
 * log listener keeps each line for Logged and turns unexpected errors into failures.
 */
#include "support/EngineTest.h"

#include "engine/input/Input.h"
#include "engine/ui/Query.h"

#include <cstdlib>

using engine::Input;
using engine::LogLevel;

namespace {
constexpr int FramesPerSecond = 60;
}

EngineTest::EngineTest()
    : _listener([this](LogLevel level, std::string_view line) {
          _lines.emplace_back(line);
          // An allowed error matches as a substring anywhere in the line.
          const auto allows = [&](const std::string& part) { return line.find(part) != line.npos; };
          if (level == LogLevel::Error && std::ranges::none_of(_allowedErrors, allows)) {
              ADD_FAILURE() << "Logged error: " << line;
          }
      })
{
    engine::Log::PrintFrom(std::getenv("HESTRAL_TEST_LOG") ? LogLevel::Info : LogLevel::Error);
    RestartEngine();
}

// Members are destroyed in reverse order, so the engine ends while the listener and its lists
// still exist, and errors logged on the way down still count.
EngineTest::~EngineTest() = default;

void EngineTest::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        Clock.Advance(1.0 / FramesPerSecond);
        Engine->Tick();
    }
}

void EngineTest::Wait(float seconds)
{
    Frames(engine::RoundToInt(seconds * FramesPerSecond));
}

bool EngineTest::WaitUntil(const std::function<bool()>& condition, float timeout)
{
    // The condition is tested before each frame and once after the last: a timeout of 2 seconds
    // means up to 120 frames and 121 tests. One that already holds costs no frame.
    for (int left = engine::RoundToInt(timeout * FramesPerSecond); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        Frames();
    }
    return true;
}

void EngineTest::Await(engine::Task<> task)
{
    engine::TaskGroup group;
    group.Start(std::move(task));
    EXPECT_TRUE(WaitUntil([&] { return !group.IsRunning(); })) << "The task did not end";
}

void EngineTest::Tap(engine::Vec2 position)
{
    Input::FeedDown(position);
    Input::FeedUp();
    Frames(2);
}

void EngineTest::TapControl(std::string_view name, int times)
{
    const auto control = engine::ui::FindControl(name);
    // Leaves only this method; the calling test goes on.
    ASSERT_TRUE(control) << name;
    for (int tap = 0; tap < times; ++tap) {
        Tap(control->point);
    }
}

void EngineTest::Drag(engine::Vec2 from, engine::Vec2 to, int frames)
{
    Input::FeedDown(from);
    Frames();
    // Starts at 1 because the press already stands at `from`; the last step lands on `to`.
    for (int i = 1; i <= frames; ++i) {
        Input::FeedMove(engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Frames();
    }
    Input::FeedUp();
    Frames();
}

int EngineTest::Logged(std::string_view part) const
{
    return static_cast<int>(std::ranges::count_if(_lines, [&](auto& line) { return line.find(part) != line.npos; }));
}
