#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/TaskGroup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

/// A fresh engine on a virtual clock of 60 frames a second. A logged error fails the test unless it was allowed.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void Frames(int count = 1);
    /// Lets real seconds pass.
    void Wait(float seconds);
    /// Runs frames until the condition holds; false if it still does not after that many real seconds.
    bool WaitUntil(const std::function<bool()>& condition, float timeout = 30.0f);
    /// Runs frames until the task has ended.
    void Await(engine::Task<> task);
    /// Presses and releases the finger, in canvas space.
    void Tap(engine::Vec2 position);
    /// Taps the reachable control with that caption or object name, `times` over; fails the test when there is none.
    void TapControl(std::string_view name, int times = 1);
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);

    void AllowError(std::string part) { _allowedErrors.push_back(std::move(part)); }
    /// How many log lines so far contain the text.
    int Logged(std::string_view part) const;

    /// Ends the engine, and with it every object and service. A fixture whose members they use calls this first.
    void StopEngine() { Engine.reset(); }
    /// A new engine, as after a restart of the game.
    void RestartEngine() { Engine.emplace(Clock); }

private:
    std::vector<std::string> _allowedErrors;
    std::vector<std::string> _lines;
    engine::LogListener _listener;

protected:
    engine::VirtualTimeSource Clock;
    std::optional<engine::Engine> Engine;
};
