#include "engine/core/Task.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
// A wait of a whole number of frames must not take one more because of rounding.
constexpr double DeadlineTolerance = 1e-5;
} // namespace

Wait NextFrame()
{
    return Wait({});
}

Wait EndOfFrame()
{
    return Wait({.endOfFrame = true});
}

Wait Seconds(float seconds, Clock clock)
{
    return Wait({.clock = clock, .deadline = Time::Precise(clock) + seconds - DeadlineTolerance});
}

Wait RealSeconds(float seconds)
{
    return Seconds(seconds, Clock::Real);
}

namespace detail {

void TaskState::Run()
{
    _running = true;
    _waiting = false;
    while (!_ended && !_waiting) {
        _next.resume();
    }
    _running = false;
    if (_ended) {
        destroyFrames();
    }
}

void TaskState::Stop()
{
    _ended = true;
    if (!_running) {
        destroyFrames();
    }
}

bool TaskState::IsDue()
{
    if (_ended || _condition.endOfFrame) {
        return !_ended;
    }
    if (Time::Frame() == _waitFrame || Time::Precise(_condition.clock) < _condition.deadline) {
        return false;
    }
    try {
        return !_condition.predicate || (_condition.predicate() && !_ended);
    } catch (...) {
        Log::Unhandled(std::current_exception());
        Stop();
        return false;
    }
}

void TaskState::Return(std::coroutine_handle<> caller, const std::exception_ptr& exception)
{
    _next = caller;
    _ended = _ended || !caller;
    if (_ended && exception) {
        Log::Unhandled(exception);
    }
}

void TaskState::Suspend(std::coroutine_handle<> frame, WaitCondition condition)
{
    _next = frame;
    _waiting = true;
    _waitFrame = Time::Frame();
    _condition = std::move(condition);
    auto& scheduler = Shared<TaskScheduler>();
    (_condition.endOfFrame ? scheduler._waitingForEndOfFrame : scheduler._waiting)
        .push_back({_condition.deadline, _condition.clock, shared_from_this()});
}

void TaskState::destroyFrames()
{
    if (_root) {
        std::exchange(_root, nullptr).destroy();
    }
}

void TaskScheduler::resume(Queue& queue)
{
    // Tasks that wait again join the end of the queue, behind those looked at here. Those that wait on are closed up
    // in the same walk; one stopped after its turn is let go of at the next look at it, once its deadline has passed.
    const std::size_t count = queue.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (Time::Precise(queue[i].clock) < queue[i].deadline) {
            std::swap(queue[kept++], queue[i]);
        } else if (queue[i].task->IsDue()) {
            const std::shared_ptr<TaskState> task = std::move(queue[i].task);
            task->Run();
        } else if (queue[i].task->IsAlive()) {
            std::swap(queue[kept++], queue[i]);
        }
    }
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(kept), queue.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace detail

} // namespace engine
