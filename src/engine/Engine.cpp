/*
 * Runs the frames of the game and keeps the state of its exit. The scene, the tasks and the other
 * services are reached through Shared and released when an engine starts and ends. A tick loads
 * and starts objects, delivers input, takes the fixed steps that are due, and then updates,
 * animates, destroys and lays out, so each stage sees the results of those before it.
 */
#include "engine/Engine.h"

#include "engine/animation/TweenRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

#include <cstdlib>

namespace engine {

namespace {

struct Exit {
    std::optional<int> code;
    std::string failure;
};

} // namespace

Engine::Engine(TimeSource& time)
{
    // Whatever was used before there was an engine is not this engine's.
    detail::ReleaseShared();
    Time::use(time);
    Shared<detail::TaskScheduler>();
    Shared<Scene>();
}

Engine::~Engine()
{
    // Objects are destroyed while the shared services still exist, since they may use them on the
    // way out.
    Shared<Scene>().destroyEverything();
    detail::ReleaseShared();
}

void Engine::Tick()
{
    auto& scene = Shared<Scene>();
    auto& tasks = Shared<detail::TaskScheduler>();

    Time::beginFrame();
    scene.runLoads();
    scene.startPending();

    Input::beginFrame();
    ui::Pointer::Dispatch();

    // A tick may take no fixed step or several, depending on the time that has passed.
    while (Time::takeFixedStep()) {
        scene.fixedUpdate();
        StepPhysics();
    }

    scene.update();
    tasks.ResumeDue();
    Shared<detail::TweenRunner>().Advance();
    scene.animate();
    scene.lateUpdate();
    tasks.ResumeEndOfFrame();
    scene.runDestruction();
    ui::Layout::Settle();
}

void Engine::SetPaused(bool paused)
{
    // Only a real change goes on, so repeated calls do not notify the components twice.
    if (std::exchange(_paused, paused) == paused) {
        return;
    }
    if (paused) {
        // A finger or shake held now may end while no frames run, so both are dropped.
        Input::FeedCancel();
        Input::FeedShake(false);
    }
    Shared<Scene>().pause(paused);
}

void Engine::Quit()
{
    SetPaused(true);
    Shared<Scene>().quit();
}

void Engine::RequestQuit()
{
    // Keeps a code that is already set, so a quit after a failure still exits as a failure.
    Shared<Exit>().code = RequestedExit().value_or(EXIT_SUCCESS);
}

void Engine::Fail(std::string_view reason)
{
    Log::Write(LogLevel::Error, reason);
    // A failure replaces an earlier successful code, but only the first reason is kept.
    Shared<Exit>().code = EXIT_FAILURE;
    if (Shared<Exit>().failure.empty()) {
        Shared<Exit>().failure = reason;
    }
}

std::optional<int> Engine::RequestedExit()
{
    return Shared<Exit>().code;
}

const std::string& Engine::Failure()
{
    return Shared<Exit>().failure;
}

} // namespace engine
